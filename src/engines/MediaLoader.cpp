#include "engines/MediaLoader.h"

#include "engines/PluginLibrary.h"

MediaLoader::MediaLoader(QString pluginFolder, CourseFiles files)
    : pluginFolder_(std::move(pluginFolder)), files_(std::move(files))
{
}

MediaLoader::~MediaLoader() = default;

MediaPlayer* MediaLoader::create(QWidget* parent)
{
    MediaPlugin* const factory = plugin();
    if (!factory) {
        return nullptr;
    }
    return factory->create(locator(), parent);
}

Movie* MediaLoader::createMovie(QWidget* parent)
{
    MediaPlugin* const factory = plugin();
    return factory ? factory->createMovie(locator(), parent) : nullptr;
}

MediaPlugin::MediaLocator MediaLoader::locator() const
{
    // Players may outlive this loader, so each gets its own copy of the course folder.
    return [files = files_](const QString& path) {
        const std::optional<QString> file = files.resolve(path);
        return file ? QUrl::fromLocalFile(*file) : QUrl();
    };
}

MediaPlayer* MediaLoader::background()
{
    if (!background_ && plugin()) {
        // The background player shows nothing; its widget stays hidden and lives with the loader.
        background_ = create(nullptr);
        if (background_) {
            backgroundWidget_.reset(background_->widget());
        }
    }
    return background_;
}

MediaPlugin* MediaLoader::plugin()
{
    if (!tried_) {
        tried_ = true;
        plugin_ = loadPlugin<MediaPlugin>(loader_, pluginFolder_, kPluginName);
    }
    return plugin_;
}
