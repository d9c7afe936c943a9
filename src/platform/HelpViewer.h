#pragma once

#include <QString>

class QWidget;

// Shows the program's help file in a help window of the program.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens `file`, a path as the program forms it (AppPath & "\help.chm"), at the help file's
    // default topic in a help window that belongs to `owner` and goes with it. A file that is
    // missing or damaged shows nothing: the result is false and the caller goes on.
    virtual bool showHelp(const QString& file, QWidget* owner) = 0;
};
