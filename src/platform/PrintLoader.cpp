/*
 * Loads the print plugin from the plugin folder on first use and hands each print to it.
 */
#include "platform/PrintLoader.h"

#include <QDir>

#include "platform/PrintPlugin.h"

PrintLoader::PrintLoader(QString pluginFolder) : pluginFolder_(std::move(pluginFolder)) { }

Printing::Outcome PrintLoader::print(const GridSheet& sheet, QWidget* owner)
{
    PrintPlugin* const printer = plugin();
    return printer ? printer->print(sheet, owner) : Outcome::Unavailable;
}

PrintPlugin* PrintLoader::plugin()
{
    // Set before loading, so a plugin that fails to load is not tried again and print answers
    // Unavailable.
    if (!tried_) {
        tried_ = true;
        loader_.setFileName(QDir(pluginFolder_).absoluteFilePath(QLatin1String(pluginName)));
        plugin_ = qobject_cast<PrintPlugin*>(loader_.instance());
    }
    return plugin_;
}
