#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

// What a help plugin offers. The help window shows its pages with the web engine, which costs
// start-up time and memory merely by being linked, so it is loaded when help is first asked for.
class HelpPlugin {
public:
    virtual ~HelpPlugin() = default;

    // Shows the help file `chmFile` (a real file) at its default topic in a help window of
    // `owner`, replacing what that window showed. False, with nothing shown, when the file cannot
    // be read or has no default topic that it holds.
    virtual bool showHelp(const QString& chmFile, QWidget* owner) = 0;
};

#define HelpPlugin_iid "org.pravanta.HelpPlugin/1.0"
Q_DECLARE_INTERFACE(HelpPlugin, HelpPlugin_iid)
