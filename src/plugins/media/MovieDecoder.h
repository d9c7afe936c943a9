#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Reads a movie file (the quick tour's SWF, or anything else FFmpeg's libraries read) in one
// pass when it is opened: its sound is decoded at once into a WAV image, its pictures are kept
// as packets and decoded one by one as the movie plays. The sound goes to a separate player, so
// a machine without a sound server still shows the pictures.
class MovieDecoder {
public:
    // nullptr when the file cannot be read or holds neither a picture nor sound that decodes.
    static std::unique_ptr<MovieDecoder> open(const QString& file);

    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // The sound as a complete WAV file (16-bit PCM); empty when the movie has none.
    const QByteArray& wav() const { return wav_; }
    // How long the movie lasts: its last picture's end or its sound's end, the later one.
    qint64 durationMs() const { return durationMs_; }

    // The next picture in order; false after the last. Its time comes from frameTimeMs().
    bool nextFrame();
    qint64 frameTimeMs() const { return frameTimeMs_; }
    QImage frameImage();

private:
    MovieDecoder() = default;

    bool receiveFrame();

    AVCodecContext* video_ = nullptr;
    std::vector<AVPacket*> packets_;
    std::size_t nextPacket_ = 0;
    bool flushed_ = false;
    AVFrame* frame_ = nullptr;
    SwsContext* scaler_ = nullptr;
    double frameSeconds_ = 0.0; // length of one picture
    double timeBase_ = 0.0;
    qint64 framesSeen_ = 0;
    qint64 frameTimeMs_ = 0;
    qint64 durationMs_ = 0;
    QByteArray wav_;
};
