#pragma once

#include <QString>

class QWidget;

// Shows the program's help file in a help window of the program.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens `file`, a path as the program forms it (AppPath & "\help.chm"), at `topic`, a page
    // of the help file ("questionnaire.htm"), in a help window that belongs to `owner` and goes
    // with it. An empty topic, or one the file does not hold, opens the file's default topic. A
    // file that is missing or damaged shows nothing: the result is false and the caller goes on.
    virtual bool showTopic(const QString& file, const QString& topic, QWidget* owner) = 0;

    // The same at the help file's default topic.
    bool showHelp(const QString& file, QWidget* owner) { return showTopic(file, QString(), owner); }
};
