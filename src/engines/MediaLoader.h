#pragma once

#include <memory>

#include <QPluginLoader>
#include <QString>
#include <QWidget>

#include "core/CourseFiles.h"
#include "engines/MediaPlayer.h"
#include "engines/MediaPlugin.h"

// Finds the media plugin in the program folder and makes players from it, on first request
// only. A plugin that is missing or refuses is remembered, and every request then gives nothing:
// the screens go on without sound.
class MediaLoader : public MediaPlayers {
public:
    static constexpr auto kPluginName = "pravanta_media";

    MediaLoader(QString pluginFolder, CourseFiles files);
    ~MediaLoader() override;
    MediaLoader(const MediaLoader&) = delete;
    MediaLoader& operator=(const MediaLoader&) = delete;

    MediaPlayer* create(QWidget* parent) override;
    MediaPlayer* background() override;
    MediaPlayer* backgroundIfMade() override { return background_; }
    Movie* createMovie(QWidget* parent) override;

private:
    MediaPlugin* plugin();
    MediaPlugin::MediaLocator locator() const;

    QString pluginFolder_;
    CourseFiles files_;
    QPluginLoader loader_;
    bool tried_ = false;
    MediaPlugin* plugin_ = nullptr;
    MediaPlayer* background_ = nullptr;
    std::unique_ptr<QWidget> backgroundWidget_;
};
