#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "engines/Browser.h"
#include "engines/MediaPlayer.h"

// A browser that records where it was sent. Like the real one it tells the before-navigate
// handler first, with the target exactly as given.
class FakeBrowser : public QWidget, public Browser {
public:
    explicit FakeBrowser(QWidget* parent) : QWidget(parent) { }

    QWidget* widget() override { return this; }
    void navigate(const QString& target) override;
    void setOffline(bool offline) override { offline_ = offline; }
    void setBeforeNavigate(BeforeNavigate handler) override
    {
        beforeNavigate_ = std::move(handler);
    }

    bool offline() const { return offline_; }
    QStringList navigations;

private:
    BeforeNavigate beforeNavigate_;
    bool offline_ = true;
};

class FakeBrowsers : public Browsers {
public:
    Browser* create(QWidget* parent) override;

    bool available = true; // false: as when the browser plugin is missing
    QList<FakeBrowser*> made;
};

// A player that records what it was asked to do and ends a stream when the test says so.
class FakeMediaPlayer : public QWidget, public MediaPlayer {
public:
    explicit FakeMediaPlayer(QWidget* parent) : QWidget(parent) { }

    QWidget* widget() override { return this; }
    void Open(const QString& path) override;
    void Stop() override;
    void setAutoStart(bool autoStart) override { autoStart_ = autoStart; }
    void setAutoSize(bool autoSize) override { autoSize_ = autoSize; }
    void setVolume(int volume) override { volume_ = volume; }
    int volume() const override { return volume_; }
    void setEndOfStream(EndOfStream handler) override { endOfStream_ = std::move(handler); }
    void pause() override;
    void resume() override;
    bool paused() const override { return paused_; }
    qint64 position() const override { return position_; }
    qint64 duration() const override { return duration_; }
    void seek(qint64 position) override;
    void setPositionChanged(PositionChanged handler) override
    {
        positionChanged_ = std::move(handler);
    }

    // Plays the current media to its end.
    void finish(int result = 0);
    // As the media plays: moves to `position` of `duration` and tells the handler.
    void advance(qint64 position, qint64 duration);

    bool autoStart() const { return autoStart_; }
    bool autoSize() const { return autoSize_; }
    bool playing() const { return playing_; }
    QStringList opened;
    int stops = 0;
    QList<qint64> seeks;

private:
    void tell();

    EndOfStream endOfStream_;
    PositionChanged positionChanged_;
    bool autoStart_ = true;
    bool autoSize_ = true;
    bool playing_ = false;
    bool paused_ = false;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    int volume_ = 0;
};

// A movie that plays when its file is among the playable ones.
class FakeMovie : public QWidget, public Movie {
public:
    explicit FakeMovie(QWidget* parent) : QWidget(parent) { }

    QWidget* widget() override { return this; }
    void setMovie(const QString& path) override;
    bool isPlaying() const override { return playing_; }

    QStringList playable; // paths that play; any other path is missing
    QStringList set;

private:
    bool playing_ = false;
};

class FakeMediaPlayers : public MediaPlayers {
public:
    ~FakeMediaPlayers() override;

    MediaPlayer* create(QWidget* parent) override;
    MediaPlayer* background() override;
    MediaPlayer* backgroundIfMade() override { return background_; }
    Movie* createMovie(QWidget* parent) override;

    FakeMediaPlayer* backgroundPlayer() const { return background_; }

    bool available = true; // false: as when the media plugin is missing
    QStringList playableMovies; // given to every movie made
    QList<FakeMediaPlayer*> made;
    QList<FakeMovie*> movies;

private:
    FakeMediaPlayer* background_ = nullptr;
};
