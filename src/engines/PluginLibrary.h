#pragma once

#include <QPluginLoader>
#include <QString>

// Plugins are libraries in the program folder, loaded on first use and kept for the rest of the
// run (their widgets may live anywhere on the screens).

// Points `loader` at the plugin `name` in `folder` and returns the library's root object, or
// null when it cannot be loaded.
QObject* openPluginLibrary(QPluginLoader& loader, const QString& folder, const char* name);

// Says on standard error why the plugin `name` in `folder` cannot be used.
void reportUnusablePlugin(const QString& folder, const char* name, const QString& reason);

// The plugin `name` as `Interface`, or null. A plugin that does not load, or loads but does not
// offer `Interface`, is reported with the loader's reason, so a broken install says why. Callers
// load once per run and remember the outcome, so each failure is reported once.
template <typename Interface>
Interface* loadPlugin(QPluginLoader& loader, const QString& folder, const char* name)
{
    QObject* const root = openPluginLibrary(loader, folder, name);
    auto* const plugin = qobject_cast<Interface*>(root);
    if (!plugin) {
        reportUnusablePlugin(folder, name,
            root
                ? QStringLiteral("%1 is not the plugin this program expects").arg(loader.fileName())
                : loader.errorString());
    }
    return plugin;
}
