#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

// What a help plugin offers. The help window shows its pages with the web engine, which costs
// start-up time and memory merely by being linked, so it is loaded when help is first asked for.
class HelpPlugin {
public:
    virtual ~HelpPlugin() = default;

    // Shows the help file `chmFile` (a real file) at `topic`, a page it holds, or at its default
    // topic when `topic` is empty or not in the file, in a help window of `owner`, replacing what
    // that window showed. False, with nothing shown, when the file cannot be read or holds
    // neither page.
    virtual bool showHelp(const QString& chmFile, const QString& topic, QWidget* owner) = 0;
};

#define HelpPlugin_iid "org.pravanta.HelpPlugin/1.1"
Q_DECLARE_INTERFACE(HelpPlugin, HelpPlugin_iid)
