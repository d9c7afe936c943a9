#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "reminders/BackgroundReminders.h"

namespace {
// The program with its windows is a library beside this executable: the background reminders
// never load it, nor the graphical libraries it stands on.
int runWindows(int argc, char* argv[])
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString path = folder + QStringLiteral("/" PRAVANTA_WINDOW_LIBRARY);
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "pravanta: cannot start: %s is missing\n", qPrintable(path));
        return 1;
    }
    QLibrary window(path);
    using WindowMain = int (*)(int, char**);
    const auto windowMain = reinterpret_cast<WindowMain>(window.resolve("pravantaWindowMain"));
    if (windowMain == nullptr) {
        std::fprintf(stderr, "pravanta: cannot start: %s\n", qPrintable(window.errorString()));
        return 1;
    }
    return windowMain(argc, argv);
}
} // namespace

int main(int argc, char* argv[])
{
    if (wantsReminders(argc, argv)) {
        return runReminders(argc, argv);
    }
    return runWindows(argc, argv);
}
