/*
 * Plays a MovieDecoder's pictures on a single-shot precise timer, measured against an elapsed-time
 * clock, and plays its sound through a QMediaPlayer reading the WAV from a temporary file.
 * setMovie() clears the previous movie, opens the new one, starts the sound and the clock and then
 * calls play(). play() shows the pictures that are due and rearms the timer for the next one. The
 * player's status signals clear soundPlaying_, which decides how long play() waits after the last
 * picture.
 */
#include "MovieWidget.h"

#include <QAudioOutput>
#include <QDir>

#include "PictureArea.h"

namespace {

// How long the pictures wait for a sound that has not reported its end, past the movie's length.
constexpr qint64 kSoundGraceMs = 2000;

} // namespace

MovieWidget::MovieWidget(MediaPlugin::MediaLocator locate, QWidget* parent)
    : QWidget(parent), locate_(std::move(locate))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MovieWidget::play);
}

// Disconnected first so that nothing the player reports while stopping reaches this widget's
// handlers.
MovieWidget::~MovieWidget()
{
    if (sound_) {
        sound_->disconnect(this);
    }
    stopSound();
}

void MovieWidget::setMovie(const QString& path)
{
    timer_.stop();
    stopSound();
    playing_ = false;
    picture_ = QImage();
    decoder_.reset();
    update();

    const QUrl file = locate_(path);
    if (file.isLocalFile()) {
        decoder_ = MovieDecoder::open(file.toLocalFile());
    }
    // A path that is not a local file, or a file that does not open, leaves the widget black and
    // not playing.
    if (!decoder_) {
        return;
    }
    morePictures_ = true;
    playing_ = true;
    startSound();
    clock_.start();
    play();
}

void MovieWidget::startSound()
{
    if (decoder_->wav().isEmpty()) {
        return;
    }
    // QTemporaryFile fills in the X's; the file goes away when soundFile_ is reset.
    soundFile_ = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("pravanta-movie-XXXXXX.wav")));
    if (!soundFile_->open() || soundFile_->write(decoder_->wav()) != decoder_->wav().size() ||
        !soundFile_->flush()) {
        soundFile_.reset();
        return; // the pictures play without their sound
    }
    if (!sound_) {
        sound_ = new QMediaPlayer(this);
        sound_->setAudioOutput(new QAudioOutput(sound_));
        connect(sound_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
                    soundPlaying_ = false;
                }
            });
        connect(sound_, &QMediaPlayer::errorOccurred, this, [this] { soundPlaying_ = false; });
    }
    soundPlaying_ = true;
    sound_->setSource(QUrl::fromLocalFile(soundFile_->fileName()));
    sound_->play();
}

void MovieWidget::stopSound()
{
    soundPlaying_ = false;
    if (sound_) {
        sound_->stop();
        sound_->setSource(QUrl());
    }
    soundFile_.reset();
}

void MovieWidget::play()
{
    const qint64 now = clock_.elapsed();
    // Pictures whose time has come; when the machine falls behind, the late ones are passed
    // over and only the last of them is shown.
    bool due = false;
    while (morePictures_ && decoder_->frameTimeMs() <= now) {
        due = true;
        picture_ = decoder_->frameImage();
        morePictures_ = decoder_->nextFrame();
    }
    if (due) {
        update();
    }
    if (morePictures_) {
        timer_.start(int(qMax<qint64>(0, decoder_->frameTimeMs() - now)));
        return;
    }
    const qint64 length = decoder_->durationMs();
    // Example: a length of 10000 ms at 9000 ms waits 1000 ms more. After that, the timer checks
    // every 50 ms, for up to 2000 ms, while the sound has not reported its end.
    if (now < length) {
        timer_.start(int(length - now));
    } else if (soundPlaying_ && now < length + kSoundGraceMs) {
        timer_.start(50);
    } else {
        playing_ = false;
        stopSound();
    }
}

void MovieWidget::paintEvent(QPaintEvent*)
{
    paintPicture(*this, picture_);
}
