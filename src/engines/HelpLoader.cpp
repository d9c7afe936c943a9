/*
 * Checks that the help file exists before loading the help plugin, which is tried once per run;
 * after a failed load every request returns false.
 */
#include "engines/HelpLoader.h"

#include <QFileInfo>

#include "engines/HelpPlugin.h"
#include "engines/PluginLibrary.h"

HelpLoader::HelpLoader(QString pluginFolder, CourseFiles files)
    : pluginFolder_(std::move(pluginFolder)), files_(std::move(files))
{
}

bool HelpLoader::showTopic(const QString& file, const QString& topic, QWidget* owner)
{
    // A missing file costs no plugin load.
    const std::optional<QString> chm = files_.resolve(file);
    if (!chm || !QFileInfo(*chm).isFile()) {
        return false;
    }
    HelpPlugin* const viewer = plugin();
    return viewer && viewer->showHelp(*chm, topic, owner);
}

HelpPlugin* HelpLoader::plugin()
{
    // tried_ stops a failed load from being retried or reported again.
    if (!tried_) {
        tried_ = true;
        plugin_ = loadPlugin<HelpPlugin>(loader_, pluginFolder_, kPluginName);
    }
    return plugin_;
}
