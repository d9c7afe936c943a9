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
