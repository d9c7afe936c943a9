#pragma once

#include <functional>

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include "engines/Browser.h"

class QWidget;

// What a browser plugin offers: a factory for browsers. The browser that shows web pages needs a
// web engine that costs start-up time and memory merely by being linked, so it is built as a
// separate library and loaded on first use (see BrowserLoader).
//
// Qt's plugin mechanism is used rather than a bare exported function: the loader reads the
// plugin's metadata before running any of its code and refuses a library built against an
// incompatible Qt, and the interface id below refuses a plugin written for another version of
// this interface.
class BrowserPlugin {
public:
    // Turns a navigation target into the address to load: the file URL of a course file or the
    // web address; an empty QUrl when the target names nothing that may be shown.
    using PageLocator = std::function<QUrl(const QString& target)>;

    virtual ~BrowserPlugin() = default;

    // A new browser whose widget belongs to `parent`; nullptr when the plugin cannot make one.
    virtual Browser* create(PageLocator locate, QWidget* parent) = 0;
};

#define BrowserPlugin_iid "org.pravanta.BrowserPlugin/1.0"
Q_DECLARE_INTERFACE(BrowserPlugin, BrowserPlugin_iid)
