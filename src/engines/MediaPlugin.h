#pragma once

#include <functional>

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include "engines/MediaPlayer.h"

class QWidget;

// What a media plugin offers: a factory for players. The media libraries are loaded with the
// plugin on first use, so the login screen never waits for them.
class MediaPlugin {
public:
    // Turns a course path into the file to play; an empty QUrl when it names no course file.
    using MediaLocator = std::function<QUrl(const QString& path)>;

    virtual ~MediaPlugin() = default;

    // A new player whose widget belongs to `parent` (none: a player that shows nothing); the
    // player lives as long as its widget. nullptr when the plugin cannot make one.
    virtual MediaPlayer* create(MediaLocator locate, QWidget* parent) = 0;
    // A new movie, owned by its widget as a player is; nullptr when the plugin cannot make one.
    virtual Movie* createMovie(MediaLocator locate, QWidget* parent) = 0;
};

#define MediaPlugin_iid "org.pravanta.MediaPlugin/1.0"
Q_DECLARE_INTERFACE(MediaPlugin, MediaPlugin_iid)
