// Run from an installed program folder (copied there by the install test, reached through the
// launcher link): finds the course and the plugins exactly as the program does, from its own
// folder, and says what it could not find. Exit status 0 when everything was found.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

#include "app/CoursePath.h"
#include "core/CourseFiles.h"
#include "engines/ApplicationStart.h"
#include "engines/BrowserLoader.h"
#include "engines/BrowserPlugin.h"
#include "engines/HelpLoader.h"
#include "engines/HelpPlugin.h"
#include "engines/MediaLoader.h"
#include "engines/MediaPlugin.h"
#include "engines/PrintLoader.h"
#include "engines/PrintPlugin.h"
#include "medical/RuleTable.h"

namespace {
int failures = 0;

void report(bool ok, const QString& what)
{
    std::printf("%s %s\n", ok ? "found" : "MISSING", qPrintable(what));
    failures += ok ? 0 : 1;
}

template <typename Interface> void probePlugin(const QString& folder, const char* name)
{
    QPluginLoader loader(QDir(folder).absoluteFilePath(QLatin1String(name)));
    QObject* const instance = loader.instance();
    const bool ok = instance && qobject_cast<Interface*>(instance);
    report(ok,
        QStringLiteral("plugin %1 %2")
            .arg(QLatin1String(name), ok ? loader.fileName() : loader.errorString()));
}
} // namespace

int main(int argc, char* argv[])
{
    prepareApplication();
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const CourseFiles files(appPathFrom(folder));
    std::printf("program folder %s\n", qPrintable(folder));

    RuleTable rules;
    report(LoadRuleTable(rules, files) &&
            rules.text(RuleTable::kColumns - 1, RuleTable::kTechniques - 1).has_value(),
        QStringLiteral("whole rule table"));
    for (const char* path : {"\\Courses\\index.htm", "\\help.chm"}) {
        report(files.resolve(QLatin1String(path)).has_value(), QLatin1String(path));
    }

    probePlugin<BrowserPlugin>(folder, BrowserLoader::kPluginName);
    probePlugin<MediaPlugin>(folder, MediaLoader::kPluginName);
    probePlugin<PrintPlugin>(folder, PrintLoader::kPluginName);
    probePlugin<HelpPlugin>(folder, HelpLoader::kPluginName);
    // The program's windows: the library the program loads unless it starts for reminders.
    QLibrary window(QDir(folder).absoluteFilePath(QStringLiteral(PRAVANTA_WINDOW_LIBRARY)));
    report(window.resolve("pravantaWindowMain") != nullptr,
        QStringLiteral("window library %1").arg(window.errorString()));
    return failures == 0 ? 0 : 1;
}
