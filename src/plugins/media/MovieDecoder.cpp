/*
 * Opens a movie with FFmpeg's libraries and reads all of its packets in one pass inside open().
 * Sound packets are decoded straight away by SoundCollector, converted to 16-bit PCM and wrapped
 * in a WAV header. Picture packets are cloned and kept. Afterwards nextFrame() feeds the kept
 * packets to the video decoder one at a time, flushing it once when they run out, and
 * receiveFrame() gives each decoded picture its time; frameImage() then converts the current
 * picture to RGB32. The deleter structs let unique_ptr release each FFmpeg object with its
 * matching call, so every early return in open() frees what was made.
 */
#include "MovieDecoder.h"

#include <optional>

#include <QFile>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Each deleter takes the pointer by value and passes its address, because these FFmpeg free
// functions take a pointer to the pointer.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

// Gives nullptr when no decoder exists for the stream's codec or its parameters cannot be copied
// or opened; on those failures the unique_ptr frees the half-made context.
Codec openDecoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        return nullptr;
    }
    Codec context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return context;
}

// Turns decoded sound of any sample format into interleaved 16-bit samples, mono or stereo.
class SoundCollector {
public:
    explicit SoundCollector(AVCodecContext* codec) : codec_(codec) { }

    // Drains every frame the decoder has ready after each packet; a nullptr packet puts the
    // decoder into draining mode, which wav() uses at the end.
    void add(AVPacket* packet)
    {
        if (avcodec_send_packet(codec_, packet) < 0) {
            return; // a damaged block of sound is left out
        }
        while (avcodec_receive_frame(codec_, frame_.get()) == 0) {
            convert(frame_.get());
        }
    }

    // Meant to run once, after the last packet: it flushes the decoder and then the resampler
    // before writing the 44-byte header. For 22050 Hz stereo the byte rate is 22050*2*2 = 88200
    // and the block size at offset 32 is 4.
    QByteArray wav()
    {
        add(nullptr);
        if (resampler_) {
            // What the resampler still holds.
            convert(nullptr);
        }
        if (pcm_.isEmpty()) {
            return {};
        }
        QByteArray header(44, '\0');
        char* h = header.data();
        const quint32 bytesPerSecond = quint32(rate_) * quint32(channels_) * 2;
        memcpy(h, "RIFF", 4);
        // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes
        // plus the samples.
        qToLittleEndian<quint32>(quint32(36 + pcm_.size()), h + 4);
        memcpy(h + 8, "WAVEfmt ", 8);
        qToLittleEndian<quint32>(16, h + 16);
        qToLittleEndian<quint16>(1, h + 20); // PCM
        qToLittleEndian<quint16>(quint16(channels_), h + 22);
        qToLittleEndian<quint32>(quint32(rate_), h + 24);
        qToLittleEndian<quint32>(bytesPerSecond, h + 28);
        qToLittleEndian<quint16>(quint16(channels_ * 2), h + 32);
        qToLittleEndian<quint16>(16, h + 34);
        memcpy(h + 36, "data", 4);
        qToLittleEndian<quint32>(quint32(pcm_.size()), h + 40);
        return header + pcm_;
    }

    // Bytes divided by bytes per sample frame gives frames, then milliseconds: 88200 bytes of
    // stereo at 22050 Hz is 88200/4 = 22050 frames, *1000/22050 = 1000 ms.
    qint64 durationMs() const
    {
        return rate_ > 0 ? pcm_.size() / (2 * channels_) * 1000 / rate_ : 0;
    }

private:
    // The first frame's rate and layout fix the output for the whole sound, and frames that cannot
    // start the resampler are dropped. A nullptr frame drains what the resampler still holds. The
    // buffer grows to the bound swr_get_out_samples gives, then shrinks to what swr_convert wrote,
    // or to nothing on error.
    void convert(const AVFrame* frame)
    {
        if (frame && !resampler_ && !startResampler(frame)) {
            return;
        }
        const int inSamples = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resampler_.get(), inSamples);
        if (room <= 0) {
            return;
        }
        const qsizetype start = pcm_.size();
        pcm_.resize(start + qsizetype(room) * channels_ * 2);
        auto* out = reinterpret_cast<uint8_t*>(pcm_.data() + start);
        const int made = swr_convert(resampler_.get(), &out, room,
            frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inSamples);
        pcm_.resize(start + qsizetype(qMax(made, 0)) * channels_ * 2);
    }

    bool startResampler(const AVFrame* frame)
    {
        // Three or more channels are mixed down to stereo; mono stays mono.
        channels_ = frame->ch_layout.nb_channels >= 2 ? 2 : 1;
        rate_ = frame->sample_rate;
        AVChannelLayout out;
        av_channel_layout_default(&out, channels_);
        AVChannelLayout in{};
        SwrContext* context = nullptr;
        // A zero rate fails before anything is allocated; both layouts are released below whether
        // or not this succeeds.
        const bool made = rate_ > 0 && av_channel_layout_copy(&in, &frame->ch_layout) == 0 &&
            swr_alloc_set_opts2(&context, &out, AV_SAMPLE_FMT_S16, rate_, &in,
                AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) == 0;
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (!made) {
            swr_free(&context);
            return false;
        }
        // Stored before swr_init so that a failed init frees the context through reset.
        resampler_.reset(context);
        if (swr_init(context) < 0) {
            resampler_.reset();
            return false;
        }
        return true;
    }

    AVCodecContext* codec_;
    Frame frame_{av_frame_alloc()};
    Resampler resampler_;
    QByteArray pcm_;
    int channels_ = 1;
    int rate_ = 0;
};

} // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::open(const QString& file)
{
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, QFile::encodeName(file).constData(), nullptr, nullptr) < 0) {
        return nullptr;
    }
    Format format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) {
        return nullptr;
    }

    std::unique_ptr<MovieDecoder> movie(new MovieDecoder);
    const int videoIndex =
        av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex =
        av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // Either stream alone is enough; only when neither decoder opens is the file refused.
    Codec video = videoIndex >= 0 ? openDecoder(format->streams[videoIndex]) : nullptr;
    Codec audio = audioIndex >= 0 ? openDecoder(format->streams[audioIndex]) : nullptr;
    if (!video && !audio) {
        return nullptr;
    }
    if (video) {
        const AVStream* stream = format->streams[videoIndex];
        const AVRational rate =
            av_guess_frame_rate(format.get(), format->streams[videoIndex], nullptr);
        // A rate of 25/1 gives 1/25 = 0.04 s per picture; an unknown rate falls back to the same
        // 0.04 s.
        movie->frameSeconds_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 25;
        movie->timeBase_ = av_q2d(stream->time_base);
    }

    std::optional<SoundCollector> sound;
    if (audio) {
        sound.emplace(audio.get());
    }
    Packet packet(av_packet_alloc());
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (video && packet->stream_index == videoIndex) {
            // Cloned because `packet` is reused and unreferenced on every turn of the loop.
            movie->packets_.push_back(av_packet_clone(packet.get()));
        } else if (sound && packet->stream_index == audioIndex) {
            sound->add(packet.get());
        }
        av_packet_unref(packet.get());
    }
    if (sound) {
        movie->wav_ = sound->wav();
        movie->durationMs_ = sound->durationMs();
    }

    movie->video_ = video.release();
    movie->frame_ = av_frame_alloc();
    // The first picture tells whether the pictures decode at all; it is shown first.
    const bool pictures = movie->video_ && movie->nextFrame();
    if (!pictures && movie->wav_.isEmpty()) {
        return nullptr;
    }
    if (pictures) {
        // Count the pictures' length from the last packet's time, without decoding them all.
        const AVPacket* last = movie->packets_.back();
        // Example: pts 90000 in a time base of 1/90000 is 1000 ms, plus one 0.04 s picture gives
        // 1040 ms, kept only if longer than the sound. Without timestamps the count of packets is
        // used: 50 packets give 49*0.04 s = 1960 ms.
        const qint64 lastPts = last->pts != AV_NOPTS_VALUE ? last->pts : last->dts;
        const qint64 lastMs = lastPts != AV_NOPTS_VALUE
            ? qint64(lastPts * movie->timeBase_ * 1000)
            : qint64((movie->packets_.size() - 1) * movie->frameSeconds_ * 1000);
        movie->durationMs_ = qMax(movie->durationMs_, lastMs + qint64(movie->frameSeconds_ * 1000));
    }
    return movie;
}

MovieDecoder::~MovieDecoder()
{
    for (AVPacket* packet : packets_) {
        av_packet_free(&packet);
    }
    av_frame_free(&frame_);
    avcodec_free_context(&video_);
    sws_freeContext(scaler_);
}

// A packet that fails to send is passed over and the next one is tried. After the last packet, a
// single nullptr send, guarded by flushed_, releases the pictures the decoder still holds; false
// comes only when even that yields nothing.
bool MovieDecoder::nextFrame()
{
    if (!video_) {
        return false;
    }
    while (!receiveFrame()) {
        if (nextPacket_ < packets_.size()) {
            // A damaged picture is skipped; the next one may decode.
            avcodec_send_packet(video_, packets_[nextPacket_++]);
        } else if (!flushed_) {
            flushed_ = true;
            avcodec_send_packet(video_, nullptr);
        } else {
            return false;
        }
    }
    return true;
}

bool MovieDecoder::receiveFrame()
{
    if (avcodec_receive_frame(video_, frame_) != 0) {
        return false;
    }
    const qint64 pts = frame_->best_effort_timestamp;
    // A picture without a timestamp is placed by count: the eleventh picture at 0.04 s each is at
    // 10*40 = 400 ms.
    frameTimeMs_ = pts != AV_NOPTS_VALUE ? qint64(pts * timeBase_ * 1000)
                                         : qint64(framesSeen_ * frameSeconds_ * 1000);
    ++framesSeen_;
    return true;
}

QImage MovieDecoder::frameImage()
{
    const int width = frame_->width;
    const int height = frame_->height;
    if (width <= 0 || height <= 0) {
        return {};
    }
    // The cached context is reused while size and pixel format stay the same. Pictures keep their
    // size and only change to RGB32, written straight into the QImage's rows using its own stride.
    scaler_ = sws_getCachedContext(scaler_, width, height, AVPixelFormat(frame_->format), width,
        height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, height, planes, strides);
    return image;
}
