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
    made << new FakeBrowser(parent);
    return made.last();
}

void FakeMediaPlayer::Open(const QString& path)
{
    opened << path;
    playing_ = autoStart_;
}

void FakeMediaPlayer::Stop()
{
    ++stops;
    playing_ = false;
}

void FakeMediaPlayer::finish(int result)
{
    playing_ = false;
    if (endOfStream_) {
        endOfStream_(result);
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
        background_ = new FakeMediaPlayer(nullptr);
    }
    return background_;
}
