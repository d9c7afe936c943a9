#include "platform/BrowserLoader.h"

#include <QDir>

#include "platform/Browser.h"
#include "platform/BrowserPlugin.h"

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
        loader_.setFileName(QDir(pluginFolder_).absoluteFilePath(QLatin1String(pluginName)));
        // The library stays loaded for the rest of the run: its browsers' widgets may live
        // anywhere on the screens.
        plugin_ = qobject_cast<BrowserPlugin*>(loader_.instance());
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
    if (const std::optional<QString> file = files.resolve(target)) {
        return QUrl::fromLocalFile(*file);
    }
    return {};
}
