#pragma once

#include <QPluginLoader>
#include <QString>

#include "core/CourseFiles.h"
#include "engines/HelpViewer.h"

class HelpPlugin;

// Finds the help plugin in the program folder when help is first asked for. A plugin that is
// missing or refuses is remembered, and help then shows nothing for the rest of the run.
class HelpLoader : public HelpViewer {
public:
    static constexpr auto kPluginName = "pravanta_help";

    // The help file is found through `files` (it lies in the program folder); the plugin is
    // looked for in `pluginFolder`.
    HelpLoader(QString pluginFolder, CourseFiles files);
    HelpLoader(const HelpLoader&) = delete;
    HelpLoader& operator=(const HelpLoader&) = delete;

    bool showTopic(const QString& file, const QString& topic, QWidget* owner) override;

private:
    HelpPlugin* plugin();

    QString pluginFolder_;
    CourseFiles files_;
    QPluginLoader loader_;
    bool tried_ = false;
    HelpPlugin* plugin_ = nullptr;
};
