#pragma once

#include <QString>
#include <QStringList>

// What the program is asked on its command line, read the way Linux programs read theirs:
// `--reminders` (the background reminders), `--user NAME` or `--user=NAME` (that user chosen on
// the login screen), `--play HEADING` with `--user` (that session of the catalogue played for that
// user at once), `--program PATH` or `--program=PATH` (the program a reminder's action
// starts), `-h` or `--help`, `-v` or `--version`. An option may be written with one dash, as
// Qt's own are. An option's value is taken as it is, even when it looks like an option itself;
// after `--`, nothing is an option. Qt's own options (`-platform NAME`, `-style NAME`,
// `-session ID`, ...) are let through for the window's application to take. Anything else is
// refused: an unknown option, an option without its value, a value given to an option that
// takes none, an argument that is no option's value, `--play` without `--user` or with
// `--reminders`.
struct CommandLine {
    bool reminders = false;
    QString user;
    QString program;
    // A session's heading, as the user gave it: checked against the catalogue before it is used.
    QString play;
    bool help = false;
    bool version = false;
    // Why the arguments were refused, one sentence ("Unknown option 'x'."); empty when they
    // were not.
    QString error;
};

// `arguments` as the system hands them over, the program's own path first.
CommandLine parseCommandLine(const QStringList& arguments);

// What `--help` prints: the usage line naming `programName`, what the program is, its options.
QString commandLineHelp(const QString& programName);

// The arguments that start the program with `userName` chosen, whatever the name holds.
QStringList userArguments(const QString& userName);
// The arguments that start the program playing `session` (a heading of the catalogue) for
// `userName`, whatever they hold.
QStringList playArguments(const QString& userName, const QString& session);
