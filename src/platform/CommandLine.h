#pragma once

#include <QString>
#include <QStringList>

// What the program is asked on its command line. Options come first: `--reminders` (the
// background reminders), `--user NAME` or `--user=NAME` (that user chosen on the login screen),
// `--program PATH` or `--program=PATH` (the program a reminder's action starts). An option's
// value is taken as it is, even when it looks like an option itself; after `--`, nothing is an
// option. Anything else is passed over.
struct CommandLine {
    bool reminders = false;
    QString user;
    QString program;
};

// `arguments` as QCoreApplication::arguments() gives them, the program's own path first.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments that start the program with `userName` chosen, whatever the name holds.
QStringList userArguments(const QString& userName);
