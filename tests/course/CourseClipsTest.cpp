// The built course's clips as the program's media engine reads them: each lasts what the program
// table and the session catalogue promise, the posture videos move, and their cues are heard.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include "core/CourseFiles.h"
#include "playback/SessionCatalogue.h"

namespace {

const QString kAppPath = QStringLiteral(PRAVANTA_BINARY_DIR);

QString courseFile(const QString& coursePath)
{
    return CourseFiles(kAppPath).resolve(kAppPath + coursePath).value_or(QString());
}

// The length the media engine finds, in seconds; nothing when it cannot open the file. The player
// has a sound output, as the program's has: without one a file of sound alone cannot be played.
std::optional<double> engineSeconds(const QString& file)
{
    QMediaPlayer player;
    QAudioOutput audio;
    audio.setMuted(true);
    player.setAudioOutput(&audio);
    player.setSource(QUrl::fromLocalFile(file));
    const bool loaded = QTest::qWaitFor(
        [&] {
            return player.mediaStatus() == QMediaPlayer::LoadedMedia ||
                player.mediaStatus() == QMediaPlayer::InvalidMedia;
        },
        10'000);
    if (!loaded || player.mediaStatus() != QMediaPlayer::LoadedMedia ||
        !QTest::qWaitFor([&] { return player.duration() > 0; }, 5'000)) {
        return std::nullopt;
    }
    return player.duration() / 1000.0;
}

struct ProgramRow {
    const char* path;
    int seconds;
};

void PrintTo(const ProgramRow& row, std::ostream* os)
{
    *os << row.path;
}

class ProgramClip : public testing::TestWithParam<ProgramRow> { };

TEST_P(ProgramClip, LastsItsRowsTime)
{
    const QString file = courseFile(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(file.isEmpty()) << "not found: build the target 'course'";
    const std::optional<double> seconds = engineSeconds(file);
    ASSERT_TRUE(seconds.has_value()) << "the media engine cannot open " << file.toStdString();
    EXPECT_NEAR(*seconds, GetParam().seconds, 2.0);
}

// The program table's rows: each technique's media and the seconds its row gives it.
const ProgramRow kProgramRows[] = {
    {R"(\Courses\Course7\om_chanting\OM_Learn.wma)", 120},
    {R"(\Courses\Course7\yogasana\tadasana.avi)", 120},
    {R"(\Courses\Course7\yogasana\tiryaktadasana.avi)", 150},
    {R"(\Courses\Course7\yogasana\katichakrasana.avi)", 110},
    {R"(\Courses\Course7\yogasana\Hastapadasana.avi)", 110},
    {R"(\Courses\Course7\yogasana\janusanchalanaI.avi)", 180},
    {R"(\Courses\Course7\yogasana\janusanchalanaII.avi)", 150},
    {R"(\Courses\Course7\yogasana\janusanchalanaIII.avi)", 180},
    {R"(\Courses\Course7\yogasana\chakrasanaI.avi)", 120},
    {R"(\Courses\Course7\yogasana\chakrasanaII.avi)", 120},
    {R"(\Courses\Course7\yogasana\chakrasanaIII.avi)", 120},
    {R"(\Courses\Course7\yogasana\veerasana.avi)", 195},
    {R"(\Courses\Course7\yogasana\trikonasana.avi)", 195},
    {R"(\Courses\Course7\yogasana\vajrasana(chain).avi)", 510},
    {R"(\Courses\Course7\shavasana\Shavasana.avi)", 60},
};
INSTANTIATE_TEST_SUITE_P(Course, ProgramClip, testing::ValuesIn(kProgramRows),
    [](const testing::TestParamInfo<ProgramRow>& info) { return std::to_string(info.index); });

// Every session of the catalogue, its files played one after another, lasts the minutes its
// heading names, within a twentieth.
TEST(SessionClips, EverySessionLastsTheMinutesOfItsHeading)
{
    for (const PracticeSession& session : sessionCatalogue::all()) {
        double total = 0;
        for (const QString& path : session.files) {
            const QString file = courseFile(QStringLiteral("\\courses") + path);
            ASSERT_FALSE(file.isEmpty()) << path.toStdString();
            const std::optional<double> seconds = engineSeconds(file);
            ASSERT_TRUE(seconds.has_value()) << file.toStdString();
            total += *seconds;
        }
        EXPECT_NEAR(total, session.minutes * 60.0, session.minutes * 3.0)
            << session.heading.toStdString();
    }
}

// The picture the engine shows at `milliseconds`.
QImage frameAt(const QString& file, qint64 milliseconds)
{
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QImage image;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& frame) {
        if (frame.isValid() && frame.startTime() >= (milliseconds - 150) * 1000) {
            image = frame.toImage();
        }
    });
    player.setSource(QUrl::fromLocalFile(file));
    if (!QTest::qWaitFor(
            [&] { return player.mediaStatus() == QMediaPlayer::LoadedMedia; }, 10'000)) {
        return {};
    }
    player.setPosition(milliseconds);
    player.play();
    const bool shown = QTest::qWaitFor([&] { return !image.isNull(); }, 10'000);
    player.stop();
    return shown ? image : QImage();
}

// The share of the figure's part of the picture (under the title and the breath, over the cue)
// that differs clearly between two frames.
double changedShare(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    const int top = first.height() / 6;
    const int bottom = first.height() * 3 / 4;
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            if (std::abs(qGray(p) - qGray(q)) > 40) {
                ++changed;
            }
        }
    }
    return double(changed) / (first.width() * (bottom - top));
}

// The loudness of the sound between two moments, in dB below full scale.
double soundLevel(const QString& file, double from, double to)
{
    QAudioDecoder decoder;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(11025);
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(file));
    double sum = 0;
    qint64 count = 0;
    bool done = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        const qint16* samples = buffer.constData<qint16>();
        const double start = buffer.startTime() / 1e6;
        for (int i = 0; i < buffer.sampleCount(); ++i) {
            const double t = start + double(i) / format.sampleRate();
            if (t >= from && t < to) {
                sum += double(samples[i]) * samples[i];
                ++count;
            }
        }
        done = start > to;
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error),
        [&](QAudioDecoder::Error) { done = true; });
    decoder.start();
    const bool decoded = QTest::qWaitFor([&] { return done; }, 20'000);
    decoder.stop();
    if (!decoded || count == 0) {
        return -200;
    }
    return 10 * std::log10(sum / count / (32768.0 * 32768.0));
}

struct PostureCase {
    const char* path;
    qint64 stillAt; // ms: the figure stands or lies at rest
    qint64 movingAt; // ms: in the middle of the first movement
    double cueAt; // s: a step begins and its cue is spoken
};

void PrintTo(const PostureCase& c, std::ostream* os)
{
    *os << c.path;
}

class PostureVideo : public testing::TestWithParam<PostureCase> { };

TEST_P(PostureVideo, TheFigureMovesFromOneStepToTheNext)
{
    const QString file = courseFile(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(file.isEmpty());
    const QImage still = frameAt(file, GetParam().stillAt);
    const QImage moving = frameAt(file, GetParam().movingAt);
    ASSERT_FALSE(still.isNull());
    ASSERT_FALSE(moving.isNull());
    ASSERT_EQ(still.size(), moving.size());
    EXPECT_GT(changedShare(still, moving), 0.01);
    EXPECT_LT(changedShare(still, frameAt(file, GetParam().stillAt + 200)), 0.01);
}

TEST_P(PostureVideo, ItsCuesAreHeardWhenTheirStepsBegin)
{
    const QString file = courseFile(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(file.isEmpty());
    for (double cue : {0.0, GetParam().cueAt}) {
        EXPECT_GT(soundLevel(file, cue + 0.3, cue + 2.3), -40.0) << "the cue at " << cue << " s";
    }
}

// Moments taken from the posture tables (course/media/postures/).
const PostureCase kPostures[] = {
    {R"(\Courses\Course7\yogasana\tadasana.avi)", 2000, 8500, 6.0},
    {R"(\Courses\Course7\yogasana\janusanchalanaI.avi)", 3000, 10500, 8.0},
    {R"(\Courses\Course7\yogasana\vajrasana(chain).avi)", 3000, 53000, 50.0},
};
INSTANTIATE_TEST_SUITE_P(Course, PostureVideo, testing::ValuesIn(kPostures),
    [](const testing::TestParamInfo<PostureCase>& info) { return std::to_string(info.index); });

} // namespace
