#include "PlayerWidget.h"

#include <cmath>

#include <QLoggingCategory>
#include <QTimer>
#include <QVideoFrame>

#include "PictureArea.h"

// What the player is told and what it answers, for finding a stalled item:
// QT_LOGGING_RULES="pravanta.media.debug=true".
Q_LOGGING_CATEGORY(mediaLog, "pravanta.media", QtWarningMsg)

namespace {

// Qt's linear volume (0 to 1) for a volume in hundredths of a decibel: 0 is full, -10000 silent.
float linearVolume(int volume)
{
    if (volume >= 0) {
        return 1.0f;
    }
    if (volume <= -10000) {
        return 0.0f;
    }
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

} // namespace

PlayerWidget::PlayerWidget(MediaPlugin::MediaLocator locate, QWidget* parent)
    : QWidget(parent), locate_(std::move(locate)), audio_(new QAudioOutput(this)),
      sink_(new QVideoSink(this))
{
    audio_->setVolume(linearVolume(volume_));
    makePlayer();
    progressTimer_.setInterval(1000);
    connect(&progressTimer_, &QTimer::timeout, this, &PlayerWidget::checkProgress);
    // Queued: the sink announces a new size while it still holds its own lock, and asking it for
    // the size from inside that announcement would wait forever.
    connect(
        sink_, &QVideoSink::videoSizeChanged, this, &PlayerWidget::fitVideo, Qt::QueuedConnection);
    // Pictures arrive from the player's own thread and are painted on this one.
    connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        picture_ = frame.toImage();
        update();
    });
}

void PlayerWidget::makePlayer()
{
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(audio_);
    player_->setVideoOutput(sink_);
    connect(
        player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            qCDebug(mediaLog) << "status" << status << "at" << player_->position() << "of"
                              << player_->duration();
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
                progressTimer_.stop();
            }
            if (status == QMediaPlayer::EndOfMedia) {
                ended(kPlayed);
            } else if (status == QMediaPlayer::InvalidMedia) {
                spent_ = true;
                if (toPlay_) {
                    // Damaged, or of a form no codec reads: it will never end by itself.
                    qCWarning(mediaLog) << "cannot play" << current_;
                    ended(kUnplayable);
                }
            }
        });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
        [](QMediaPlayer::PlaybackState state) { qCDebug(mediaLog) << "state" << state; });
    connect(player_, &QMediaPlayer::errorOccurred, this,
        [](QMediaPlayer::Error error, const QString& text) {
            qCDebug(mediaLog) << "error" << error << text;
        });
    connect(player_, &QMediaPlayer::positionChanged, this, &PlayerWidget::tellPosition);
    connect(player_, &QMediaPlayer::durationChanged, this, &PlayerWidget::tellPosition);
}

void PlayerWidget::renewPlayer()
{
    QMediaPlayer* spent = player_;
    disconnect(spent, nullptr, this, nullptr);
    spent->stop();
    spent->setVideoOutput(nullptr);
    spent->setAudioOutput(nullptr);
    spent->deleteLater();
    spent_ = false;
    makePlayer();
}

PlayerWidget::~PlayerWidget()
{
    // The player may still report as it winds down; nothing of this widget may hear it.
    disconnect(player_, nullptr, this, nullptr);
    disconnect(sink_, nullptr, this, nullptr);
    player_->stop();
    // Before the video sink goes, since the player draws into it.
    delete player_;
}

void PlayerWidget::Open(const QString& path)
{
    // A path that names no course file leaves the player empty: it plays nothing.
    replace(locate_(path), autoStart_);
}

void PlayerWidget::Stop()
{
    replace(std::nullopt, false);
}

void PlayerWidget::replace(std::optional<QUrl> file, bool start)
{
    ++generation_;
    // Halting a video in mid-picture keeps the video sink waiting for this thread for 300 ms.
    // Paused first, the picture in hand is shown on the way back to the event loop, and the
    // media is replaced a moment later at no cost.
    const bool videoPlaying =
        player_->playbackState() == QMediaPlayer::PlayingState && player_->hasVideo();
    if (replacing_ || videoPlaying) {
        replacing_ = true;
        player_->pause();
        QTimer::singleShot(kVideoSettleMs, this, [this, file, start, generation = generation_] {
            if (generation == generation_) {
                replacing_ = false;
                load(file, start);
            }
        });
        return;
    }
    load(file, start);
}

void PlayerWidget::load(const std::optional<QUrl>& file, bool start)
{
    qCDebug(mediaLog) << "load" << (file ? file->toString() : QStringLiteral("nothing"))
                      << (start ? "and play" : "");
    progressTimer_.stop();
    toPlay_ = file && start;
    if (spent_) {
        renewPlayer();
    }
    if (!file) {
        player_->stop();
        return;
    }
    current_ = *file;
    player_->setSource(*file);
    if (!start) {
        return;
    }
    if (file->isEmpty()) {
        // No such course file: there is nothing to wait for.
        ended(kUnplayable);
        return;
    }
    player_->play();
    stallWatch_.restart();
    progressTimer_.start();
}

void PlayerWidget::checkProgress()
{
    const bool playing = !replacing_ && player_->playbackState() == QMediaPlayer::PlayingState;
    const qint64 position = player_->position();
    const StallWatch::Action action = stallWatch_.tick(playing, position, player_->duration());
    switch (action) {
    case StallWatch::Action::Wait:
        return;
    case StallWatch::Action::Reopen:
        qCWarning(mediaLog) << "stuck at" << position << "ms; opening" << current_ << "again";
        player_->stop();
        player_->setSource(QUrl());
        player_->setSource(current_);
        player_->setPosition(position);
        player_->play();
        return;
    case StallWatch::Action::Ended:
    case StallWatch::Action::GiveUp:
        qCWarning(mediaLog) << "stuck at" << position << "ms; passing on from" << current_;
        progressTimer_.stop();
        player_->stop();
        ended(action == StallWatch::Action::Ended ? kPlayed : kUnplayable);
        return;
    }
}

void PlayerWidget::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitVideo();
}

void PlayerWidget::fitVideo()
{
    const QSize size = sink_->videoSize();
    if (autoSize_ && size.isValid() && !size.isEmpty()) {
        resize(size);
    }
}

void PlayerWidget::paintEvent(QPaintEvent*)
{
    paintPicture(*this, picture_);
}

void PlayerWidget::setVolume(int volume)
{
    volume_ = volume;
    audio_->setVolume(linearVolume(volume));
}

void PlayerWidget::pause()
{
    if (!replacing_ && player_->playbackState() == QMediaPlayer::PlayingState) {
        player_->pause();
    }
}

void PlayerWidget::resume()
{
    if (!replacing_ && player_->playbackState() == QMediaPlayer::PausedState) {
        player_->play();
    }
}

bool PlayerWidget::paused() const
{
    return !replacing_ && player_->playbackState() == QMediaPlayer::PausedState;
}

qint64 PlayerWidget::position() const
{
    return replacing_ ? 0 : player_->position();
}

qint64 PlayerWidget::duration() const
{
    return replacing_ ? 0 : player_->duration();
}

void PlayerWidget::seek(qint64 position)
{
    if (!replacing_ && player_->isSeekable()) {
        player_->setPosition(qBound(qint64(0), position, player_->duration()));
    }
}

void PlayerWidget::tellPosition()
{
    if (positionChanged_ && !replacing_) {
        const PositionChanged handler = positionChanged_;
        handler(player_->position(), player_->duration());
    }
}

void PlayerWidget::ended(int result)
{
    toPlay_ = false;
    // Reported from the event loop, not from inside the player's own notification (nor from
    // inside Open): the handler usually opens the next file at once.
    QMetaObject::invokeMethod(
        this,
        [this, result, generation = generation_] {
            if (generation == generation_ && endOfStream_) {
                const EndOfStream handler = endOfStream_;
                handler(result);
            }
        },
        Qt::QueuedConnection);
}
