/*
 * Reads the program's options from its argument list, and builds the argument that starts it with
 * one user chosen.
 */
#include "platform/CommandLine.h"

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Matches name=value, or name followed by its value; the second form advances at, and a name
    // last on the line gives an empty value.
    const auto valued = [&arguments](qsizetype& at, const QString& name, QString& value) {
        const QString& argument = arguments[at];
        if (argument.startsWith(name + u'=')) {
            value = argument.mid(name.size() + 1);
            return true;
        }
        if (argument == name) {
            value = at + 1 < arguments.size() ? arguments[++at] : QString();
            return true;
        }
        return false;
    };
    // Index 0 is the program's path. A repeated option replaces its earlier value.
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument == QLatin1String("--reminders")) {
            line.reminders = true;
        } else if (!valued(at, QStringLiteral("--user"), line.user)) {
            valued(at, QStringLiteral("--program"), line.program);
        }
    }
    return line;
}

QStringList userArguments(const QString& userName)
{
    // The = form keeps a name that starts with "--" as one value.
    return {QStringLiteral("--user=") + userName};
}
