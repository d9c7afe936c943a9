#include "core/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The options Qt's application takes for itself from the command line (QGuiApplication's,
// QApplication's and the X11 platform's), those with a value and those without. They are not
// the program's: they are let through, left out of the help, and the window's application
// takes them out of the arguments when it starts.
constexpr const char* kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    "display", "name", "visual", "geometry", "icon", "title", "qmljsdebugger"};
constexpr const char* kQtOptionsWithoutValue[] = {
    "reverse", "testability", "widgetcount", "nograb", "dograb"};

// The program's options in a parser, in the order the help lists them.
struct Options {
    Options()
    {
        parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP("CommandLine",
            "A coach for a personalised yoga practice for stress management.\n"
            "Without options it opens its windows.")));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({reminders, user, program, help, version});
        for (const char* name : kQtOptionsWithValue) {
            parser.addOption(qtOption(name, QStringLiteral("value")));
        }
        for (const char* name : kQtOptionsWithoutValue) {
            parser.addOption(qtOption(name, QString()));
        }
    }

    static QCommandLineOption qtOption(const char* name, const QString& valueName)
    {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }

    QCommandLineParser parser;
    const QCommandLineOption reminders{QStringLiteral("reminders"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
            "Runs the background reminders, without a window, until nobody wants reminding."))};
    const QCommandLineOption user{QStringLiteral("user"),
        translated(
            QT_TRANSLATE_NOOP("CommandLine", "Opens with that user chosen on the login screen.")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "name"))};
    const QCommandLineOption program{QStringLiteral("program"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
            "With --reminders: the program a reminder's action starts (this one by default).")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "path"))};
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Shows this help."))};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Shows the version."))};
};
} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Without even the program's own path there is nothing to read.
    if (arguments.isEmpty()) {
        return line;
    }
    Options options;
    QCommandLineParser& parser = options.parser;
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    if (const QStringList others = parser.positionalArguments(); !others.isEmpty()) {
        line.error = translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                         .arg(others.first());
        return line;
    }
    line.reminders = parser.isSet(options.reminders);
    line.user = parser.value(options.user);
    line.program = parser.value(options.program);
    line.help = parser.isSet(options.help);
    line.version = parser.isSet(options.version);
    return line;
}

QString commandLineHelp(const QString& programName)
{
    // The parser's own usage line names the running application, which the executable does not
    // make before it knows what it is asked: the line is written here.
    QString text = Options().parser.helpText();
    text.replace(0, text.indexOf(u'\n'),
        translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(programName));
    return text;
}

QStringList userArguments(const QString& userName)
{
    return {QStringLiteral("--user=") + userName};
}
