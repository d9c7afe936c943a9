#pragma once

#include <optional>

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoSink>
#include <QWidget>

#include "engines/MediaPlayer.h"
#include "engines/MediaPlugin.h"
#include "plugins/media/StallWatch.h"

// A course media player on Qt Multimedia: the widget shows the video, and the player lives as
// long as it. The widget paints each picture itself, smoothly scaled: Qt's own video widget
// scales without smoothing when it may not draw through OpenGL (see SoftwareDrawing.h).
class PlayerWidget : public QWidget, public MediaPlayer {
public:
    PlayerWidget(MediaPlugin::MediaLocator locate, QWidget* parent);
    ~PlayerWidget() override;

    QWidget* widget() override { return this; }
    void Open(const QString& path) override;
    void Stop() override;
    void setAutoStart(bool autoStart) override { autoStart_ = autoStart; }
    void setAutoSize(bool autoSize) override;
    void setVolume(int volume) override;
    int volume() const override { return volume_; }
    void setEndOfStream(EndOfStream handler) override { endOfStream_ = std::move(handler); }

    void pause() override;
    void resume() override;
    bool paused() const override;
    qint64 position() const override;
    qint64 duration() const override;
    void seek(qint64 position) override;
    void setPositionChanged(PositionChanged handler) override
    {
        positionChanged_ = std::move(handler);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How long a paused video is given to settle before it is replaced.
    static constexpr int kVideoSettleMs = 10;

    // Replaces the media with `file` (nothing: stops it), playing it when `start` is set.
    void replace(std::optional<QUrl> file, bool start);
    void load(const std::optional<QUrl>& file, bool start);
    // The Qt player, its outputs and what it reports.
    void makePlayer();
    // Qt's player may report on media it found invalid after it has been given other media: a
    // second error of the old file then marks the new one invalid too. Such a player is spent,
    // and the next media goes to a new one.
    void renewPlayer();
    // Reports the end of the file opened last: kPlayed or kUnplayable.
    void ended(int result);
    // Once a second while a file plays: a file stuck at its end has ended, one stuck short of it
    // is opened again where it stood, and one that will not move at all is given up.
    void checkProgress();
    void tellPosition();
    void fitVideo();

    MediaPlugin::MediaLocator locate_;
    // Children of the widget; the player goes first when the widget is destroyed.
    QAudioOutput* audio_;
    QVideoSink* sink_;
    QMediaPlayer* player_ = nullptr;
    // The video's latest picture; none while nothing has been shown.
    QImage picture_;
    EndOfStream endOfStream_;
    PositionChanged positionChanged_;
    // The file playing now, opened again when it gets stuck.
    QUrl current_;
    QTimer progressTimer_;
    StallWatch stallWatch_;
    // The file opened last was opened to play, and its end has not been reported yet.
    bool toPlay_ = false;
    // The player found its media invalid (see renewPlayer).
    bool spent_ = false;
    // Counts Open and Stop calls: an end of stream that was overtaken by one is not reported.
    quint64 generation_ = 0;
    // A video is being paused before it is replaced.
    bool replacing_ = false;
    bool autoStart_ = true;
    bool autoSize_ = true;
    int volume_ = 0;
};
