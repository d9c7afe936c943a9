#pragma once

#include <QPluginLoader>
#include <QString>
#include <QUrl>

#include "core/CourseFiles.h"
#include "engines/Browser.h"

class BrowserPlugin;
class QWidget;

// Finds the browser plugin in the program folder and makes browsers from it. The plugin is
// loaded on the first request only; a plugin that is missing or refuses is remembered, and every
// request then gives nothing, so the screens go on without a browser.
class BrowserLoader : public Browsers {
public:
    // The plugin's file name without the system's prefix and suffix ("libpravanta_browser.so").
    static constexpr auto kPluginName = "pravanta_browser";

    // Browsers show course files from `files`; the plugin is looked for in `pluginFolder`.
    BrowserLoader(QString pluginFolder, CourseFiles files);

    BrowserLoader(const BrowserLoader&) = delete;
    BrowserLoader& operator=(const BrowserLoader&) = delete;

    // A new browser whose widget belongs to `parent`, or nullptr.
    Browser* create(QWidget* parent) override;

    // What a browser loads for a navigation target: an http or https address as given (the
    // program joins course paths with backslashes onto web addresses, so those become slashes),
    // else the file URL of the course file it names; an empty QUrl for anything else.
    static QUrl pageAddress(const CourseFiles& files, const QString& target);

private:
    BrowserPlugin* plugin();

    QString pluginFolder_;
    CourseFiles files_;
    QPluginLoader loader_;
    bool tried_ = false;
    BrowserPlugin* plugin_ = nullptr;
};
