/*
 * Loads the browser plugin once, on the first request, and gives each browser it makes a function
 * that maps navigation targets to URLs through pageAddress().
 */
#include "engines/BrowserLoader.h"

#include "engines/Browser.h"
#include "engines/BrowserPlugin.h"
#include "engines/PluginLibrary.h"

BrowserLoader::BrowserLoader(QString pluginFolder, CourseFiles files)
    : pluginFolder_(std::move(pluginFolder)), files_(std::move(files))
{
}

Browser* BrowserLoader::create(QWidget* parent)
{
    BrowserPlugin* const factory = plugin();
    if (!factory) {
        return nullptr;
    }
    // The browser may outlive this loader, so it gets its own copy of the course folder.
    return factory->create(
        [files = files_](const QString& target) { return pageAddress(files, target); }, parent);
}

BrowserPlugin* BrowserLoader::plugin()
{
    if (!tried_) {
        tried_ = true;
        // A failed load leaves plugin_ null with tried_ set, so later calls return nullptr without
        // trying again.
        plugin_ = loadPlugin<BrowserPlugin>(loader_, pluginFolder_, kPluginName);
    }
    return plugin_;
}

QUrl BrowserLoader::pageAddress(const CourseFiles& files, const QString& target)
{
    if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        const QUrl address(QString(target).replace(u'\\', u'/'));
        return address.isValid() ? address : QUrl();
    }
    // Every other target is a course path; one the course files cannot resolve gives an empty
    // QUrl.
    if (const std::optional<QString> file = files.resolve(target)) {
        return QUrl::fromLocalFile(*file);
    }
    return {};
}
