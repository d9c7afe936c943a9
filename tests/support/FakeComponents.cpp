/*
 * Fake browsers, media players and movies record what they were asked and keep the state a real
 * player would report. The player calls its position handler after Open, Stop, seek and advance,
 * but finish calls the end-of-stream handler instead.
 */
#include "support/FakeComponents.h"

void FakeBrowser::navigate(const QString& target)
{
    if (beforeNavigate_) {
        beforeNavigate_(target);
    }
    navigations << target;
}

Browser* FakeBrowsers::create(QWidget* parent)
{
    if (!available) {
        return nullptr;
    }
    // A non-null parent owns it under Qt's rules; made keeps only pointers for tests to inspect.
    made << new FakeBrowser(parent);
    return made.last();
}

void FakeMediaPlayer::Open(const QString& path)
{
    opened << path;
    // A fresh stream plays only if auto-start is on, and has no duration until advance gives one.
    playing_ = autoStart_;
    paused_ = false;
    position_ = 0;
    duration_ = 0;
    tell();
}

void FakeMediaPlayer::Stop()
{
    ++stops;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    tell();
}

void FakeMediaPlayer::pause()
{
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void FakeMediaPlayer::resume()
{
    if (paused_) {
        paused_ = false;
        playing_ = true;
    }
}

void FakeMediaPlayer::seek(qint64 position)
{
    seeks << position;
    // Clamped to 0..duration: right after Open the duration is 0, so any seek lands at 0; with a
    // duration of 1000, seek(1500) gives 1000.
    position_ = qBound(qint64(0), position, duration_);
    tell();
}

void FakeMediaPlayer::finish(int result)
{
    playing_ = false;
    paused_ = false;
    position_ = duration_;
    if (endOfStream_) {
        endOfStream_(result);
    }
}

void FakeMediaPlayer::advance(qint64 position, qint64 duration)
{
    position_ = position;
    duration_ = duration;
    tell();
}

void FakeMediaPlayer::tell()
{
    if (positionChanged_) {
        positionChanged_(position_, duration_);
    }
}

void FakeMovie::setMovie(const QString& path)
{
    set << path;
    playing_ = playable.contains(path);
}

Movie* FakeMediaPlayers::createMovie(QWidget* parent)
{
    if (!available) {
        return nullptr;
    }
    movies << new FakeMovie(parent);
    // The list is copied when the movie is made, so a later change to playableMovies does not
    // reach movies already made.
    movies.last()->playable = playableMovies;
    return movies.last();
}

FakeMediaPlayers::~FakeMediaPlayers()
{
    delete background_;
}

MediaPlayer* FakeMediaPlayers::create(QWidget* parent)
{
    if (!available) {
        return nullptr;
    }
    made << new FakeMediaPlayer(parent);
    return made.last();
}

MediaPlayer* FakeMediaPlayers::background()
{
    if (!background_ && available) {
        // Made on first use with no parent and deleted by the destructor; once made, it is
        // returned even after available turns false.
        background_ = new FakeMediaPlayer(nullptr);
    }
    return background_;
}
