/*
 * Hands printing to the print plugin, loaded on the first print and kept for the run; without it,
 * print returns Unavailable and shows no dialog.
 */
#include "engines/PrintLoader.h"

#include "engines/PluginLibrary.h"
#include "engines/PrintPlugin.h"

PrintLoader::PrintLoader(QString pluginFolder) : pluginFolder_(std::move(pluginFolder)) { }

Printing::Outcome PrintLoader::print(const GridContents& sheet, QWidget* owner)
{
    PrintPlugin* const printer = plugin();
    return printer ? printer->print(sheet, owner) : Outcome::Unavailable;
}

PrintPlugin* PrintLoader::plugin()
{
    if (!tried_) {
        tried_ = true;
        plugin_ = loadPlugin<PrintPlugin>(loader_, pluginFolder_, kPluginName);
    }
    return plugin_;
}
