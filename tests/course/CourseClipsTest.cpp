// The built course's clips as the program's media engine reads them: each lasts what the program
// table and the session catalogue promise, the posture videos move, and their cues are heard.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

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

// The mean square of the sound in each twentieth of a second between two moments, full scale 1.
std::vector<double> windowPowers(const QString& file, double from, double to)
{
    constexpr int windowsPerSecond = 20;
    QAudioDecoder decoder;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(11025);
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(file));
    const int windowSize = format.sampleRate() / windowsPerSecond;
    std::vector<double> sums(int((to - from) * windowsPerSecond));
    std::vector<int> counts(sums.size());
    bool done = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        const qint16* samples = buffer.constData<qint16>();
        const double start = buffer.startTime() / 1e6;
        for (int i = 0; i < buffer.sampleCount(); ++i) {
            const qint64 at = std::llround((start - from) * format.sampleRate()) + i;
            if (at >= 0 && at / windowSize < qint64(sums.size())) {
                sums[at / windowSize] += double(samples[i]) * samples[i];
                ++counts[at / windowSize];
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
    std::vector<double> powers;
    for (std::size_t w = 0; decoded && w < sums.size(); ++w) {
        if (counts[w] >= windowSize / 2) {
            powers.push_back(sums[w] / counts[w] / (32768.0 * 32768.0));
        }
    }
    return powers;
}

// The loudness of the sound between two moments, in dB below full scale.
double soundLevel(const QString& file, double from, double to)
{
    const std::vector<double> powers = windowPowers(file, from, to);
    if (powers.empty()) {
        return -200;
    }
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

// How much the loudness changes from one twentieth of a second to the next between two moments,
// in dB on average: speech rises and falls with every syllable, while a drone, even one fading
// in, and a silence change smoothly or not at all.
double levelChange(const QString& file, double from, double to)
{
    std::vector<double> levels;
    for (double power : windowPowers(file, from, to)) {
        levels.push_back(10 * std::log10(power + 1e-12));
    }
    if (levels.size() < 2) {
        return 0;
    }
    double change = 0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        change += std::abs(levels[i] - levels[i - 1]);
    }
    return change / (levels.size() - 1);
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

// Every guided session and every spoken clip of the course opens with its voice speaking, over
// the drone where there is one: not a silence, nor a drone alone.
class SpokenClip : public testing::TestWithParam<const char*> { };

TEST_P(SpokenClip, OpensWithTheVoiceSpeaking)
{
    const QString file = courseFile(QString::fromUtf8(GetParam()));
    ASSERT_FALSE(file.isEmpty()) << "not found: build the target 'course'";
    EXPECT_GT(soundLevel(file, 0.3, 2.3), -40.0);
    EXPECT_GT(levelChange(file, 0.3, 2.3), 1.5);
}

const char* const kSpokenClips[] = {
    R"(\Courses\Course7\om_chanting\OM_Learn.wma)",
    R"(\courses\course7\relaxation\relax_5min.wav)",
    R"(\courses\course7\om_chanting\OM_5min.wav)",
    R"(\courses\course7\pranayama\Deep_breathing.wav)",
    R"(\courses\course7\shavasana\shavasana_5min.wav)",
    R"(\courses\course7\pranayama\Quiet_breathing.wav)",
    R"(\courses\course7\meditation\Prana_Dharana.wav)",
    R"(\courses\course7\yoganidra\Yoga-Nidra.wav)",
    R"(\courses\course7\meditation\Om_Dharana1.wav)",
    R"(\courses\course7\meditation\Om_Dharana2.wav)",
    R"(\Courses\Course6\reasons\stress1.wav)",
    R"(\Courses\Course6\meaning\stress2.wav)",
    R"(\Courses\Course6\types\stress3.wav)",
    R"(\Courses\Course6\importance\stress4.wav)",
    R"(\Courses\Course6\symptoms\stress5.wav)",
    R"(\Courses\Course6\mechanism\stress6.wav)",
};
INSTANTIATE_TEST_SUITE_P(Course, SpokenClip, testing::ValuesIn(kSpokenClips),
    [](const testing::TestParamInfo<const char*>& info) { return std::to_string(info.index); });

} // namespace
