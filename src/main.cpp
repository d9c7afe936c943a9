#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "core/CommandLine.h"
#include "core/Translation.h"
#include "reminders/BackgroundReminders.h"

namespace {
QString programFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The program with its windows is a library beside this executable: the background reminders
// never load it, nor the graphical libraries it stands on.
int runWindows(int argc, char* argv[], const CommandLine& command)
{
    const QString path = programFolder() + QStringLiteral("/" PRAVANTA_WINDOW_LIBRARY);
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "pravanta: cannot start: %s is missing\n", qPrintable(path));
        return 1;
    }
    QLibrary window(path);
    using WindowMain = int (*)(int, char**, const CommandLine&);
    const auto windowMain = reinterpret_cast<WindowMain>(window.resolve("pravantaWindowMain"));
    if (windowMain == nullptr) {
        std::fprintf(stderr, "pravanta: cannot start: %s\n", qPrintable(window.errorString()));
        return 1;
    }
    return windowMain(argc, argv, command);
}
} // namespace

// The command line is read here, once, before anything starts: help, the version and a line it
// cannot take are answered without a window, as other programs of the system answer them.
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine command = parseCommandLine(arguments);
    if (!command.error.isEmpty() || command.help) {
        // Answered in the desktop's language, which is read once an application exists.
        const QCoreApplication application(argc, argv);
        const Translation translation(programFolder());
        const CommandLine translated = parseCommandLine(arguments);
        if (!translated.error.isEmpty()) {
            std::fprintf(stderr, "pravanta: %s\n%s\n", qPrintable(translated.error),
                qPrintable(QCoreApplication::translate(
                    "CommandLine", "Try 'pravanta --help' for more information.")));
            return 2;
        }
        std::fputs(qPrintable(commandLineHelp(QStringLiteral("pravanta"))), stdout);
        return 0;
    }
    if (command.version) {
        std::puts("pravanta " PRAVANTA_VERSION);
        return 0;
    }
    if (command.reminders) {
        return runReminders(argc, argv, command);
    }
    return runWindows(argc, argv, command);
}
