/*
 * Opens plugin libraries by name from a folder, and says on standard error why one cannot be used.
 */
#include "engines/PluginLibrary.h"

#include <QDir>
#include <QtGlobal>

QObject* openPluginLibrary(QPluginLoader& loader, const QString& folder, const char* name)
{
    // A name without a suffix lets QPluginLoader try the platform's library suffixes.
    loader.setFileName(QDir(folder).absoluteFilePath(QLatin1String(name)));
    return loader.instance();
}

void reportUnusablePlugin(const QString& folder, const char* name, const QString& reason)
{
    qWarning("Pravanta: the plugin %s in %s cannot be used: %s", name,
        qUtf8Printable(QDir::toNativeSeparators(QDir(folder).absolutePath())),
        qUtf8Printable(reason));
}
