#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QImage>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

#include "MovieDecoder.h"
#include "engines/MediaPlayer.h"
#include "engines/MediaPlugin.h"

// The quick tour's movie: pictures decoded here and painted in time, sound through a Qt
// Multimedia player, which falls back to a silent output when the machine has no sound device or
// server. The movie lives as long as its widget.
class MovieWidget : public QWidget, public Movie {
public:
    MovieWidget(MediaPlugin::MediaLocator locate, QWidget* parent);
    ~MovieWidget() override;

    QWidget* widget() override { return this; }
    void setMovie(const QString& path) override;
    bool isPlaying() const override { return playing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startSound();
    void stopSound();
    void play();

    MediaPlugin::MediaLocator locate_;
    std::unique_ptr<MovieDecoder> decoder_;
    bool morePictures_ = false;
    QImage picture_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool playing_ = false;
    std::unique_ptr<QTemporaryFile> soundFile_;
    // The sound's player, a child made for the first movie with sound.
    QMediaPlayer* sound_ = nullptr;
    bool soundPlaying_ = false;
};
