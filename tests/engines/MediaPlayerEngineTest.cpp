/*
 * Exercises the media player engine against real course sound and video files in a running event
 * loop. Each test gets a player made by a MediaLoader inside a plain screen widget, with an
 * end-of-stream handler that counts ends and keeps their result codes. Tests open files and then
 * wait on those counters, on position and duration, or on grabs of the player's widget. Timings
 * check that playback runs at real speed and that replacing, stopping, pausing, seeking and
 * destroying a player end or report as expected. Files that cannot be played must still end once,
 * as unplayable.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "EngineFixture.h"
#include "core/CourseFiles.h"
#include "engines/MediaLoader.h"

namespace {

using namespace engines;

class MediaPlayerEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The player lives under screen_, and every test reaches it through this pointer; a null
        // here stops the test before any use.
        player_ = loader_.create(&screen_);
        ASSERT_NE(player_, nullptr);
        // Tests that replace this handler take over the counting; results_ is only filled while
        // this one is set.
        player_->setEndOfStream([this](int result) {
            ++ends_;
            results_ << result;
        });
    }

    // Waits for the end of the stream, well past the media's own length.
    bool playsToItsEnd(int endsBefore = 0)
    {
        // The count is compared with a value taken before an Open, so a test that opens several
        // files waits for the next end only.
        return waitFor([&] { return ends_ > endsBefore; }, 15000);
    }

    // The loader resolves course files against the program folder.
    MediaLoader loader_{pluginFolder(), CourseFiles(programFolder())};
    QWidget screen_;
    MediaPlayer* player_ = nullptr;
    int ends_ = 0;
    QList<int> results_;
};

TEST_F(MediaPlayerEngineTest, PlaysSoundAndVideoToTheirEndInRealTime)
{
    struct Case {
        const char* file;
        qint64 lengthMs;
    };
    for (const Case& c : {Case{"tone.wav", 1000}, Case{"clip.avi", 1500}}) {
        SCOPED_TRACE(c.file);
        const int before = ends_;
        QElapsedTimer clock;
        clock.start();
        // The name is upper-cased, so the player must still find TONE.WAV for tone.wav.
        player_->Open(coursePath(QString::fromLatin1(c.file).toUpper()));
        ASSERT_TRUE(playsToItsEnd(before));
        // A bound 200 ms under the media length shows real-time play: tone.wav must take at least
        // 800 ms and clip.avi at least 1300 ms.
        EXPECT_GE(clock.elapsed(), c.lengthMs - 200);
        // Exactly one end per file, not one per stream of a video.
        EXPECT_EQ(ends_, before + 1);
        EXPECT_EQ(results_.last(), MediaPlayer::kPlayed);
    }
}

TEST_F(MediaPlayerEngineTest, OpenReplacesWhatPlaysAndOnlyTheNewMediaEnds)
{
    struct Case {
        const char* playing;
        const char* next;
        qint64 nextMs;
    };
    // The second case reopens the very file already playing; its end must come a full length after
    // the reopen, so the same file starts over rather than carrying on.
    for (const Case& c : {Case{"long.wav", "tone.wav", 1000}, Case{"clip.avi", "clip.avi", 1500},
             Case{"clip.avi", "tone.wav", 1000}}) {
        SCOPED_TRACE(std::string(c.playing) + " then " + c.next);
        const int before = ends_;
        player_->Open(coursePath(QString::fromLatin1(c.playing)));
        // Waiting until half a second has played makes sure the first media is really under way
        // when it is replaced.
        ASSERT_TRUE(waitFor([&] { return player_->position() >= 500; }, 5000));
        QElapsedTimer clock;
        clock.start();
        player_->Open(coursePath(QString::fromLatin1(c.next)));
        ASSERT_TRUE(playsToItsEnd(before));
        EXPECT_GE(clock.elapsed(), c.nextMs - 200);
        // Extra time for a late end from the replaced media to show up; only one end may be
        // counted.
        runFor(300);
        EXPECT_EQ(ends_, before + 1);
    }
}

TEST_F(MediaPlayerEngineTest, EndOfStreamHandlerMayOpenTheNextFile)
{
    QStringList next{QStringLiteral("clip.avi"), QStringLiteral("tone.wav")};
    // Replaces the fixture handler and calls Open from inside the end callback: tone, clip, tone
    // gives three ends.
    player_->setEndOfStream([&](int) {
        ++ends_;
        if (!next.isEmpty()) {
            player_->Open(coursePath(next.takeFirst()));
        }
    });
    player_->Open(coursePath(QStringLiteral("tone.wav")));
    // Twenty seconds covers 1000 + 1500 + 1000 ms of media with room to spare.
    ASSERT_TRUE(waitFor([&] { return ends_ == 3; }, 20000));
}

// A file that cannot be played ends, as unplayable, so that nothing waits for it for ever:
// missing, outside the course, no path at all, garbage, or a video cut short in its header (which
// the engine now and then keeps loading: it is given up once opened again twice, each time given
// three seconds to move). Then the player plays on.
TEST_F(MediaPlayerEngineTest, AFileThatCannotBePlayedEndsAsUnplayable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Courses")));
    QFile clip(programFolder() + QStringLiteral("/Courses/clip.avi"));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    QFile cut(folder.path() + QStringLiteral("/Courses/cut.avi"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The cut video is the first 2000 bytes of the real clip.
    ASSERT_EQ(cut.write(clip.read(2000)), 2000);
    cut.close();
    QFile garbage(folder.path() + QStringLiteral("/Courses/garbage.avi"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray noise(100000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i) {
        // The bytes follow a fixed arithmetic pattern, so the garbage file is the same on every
        // run.
        noise[i] = static_cast<char>((i * 7919 + i / 13) % 251);
    }
    ASSERT_EQ(garbage.write(noise), noise.size());
    garbage.close();

    MediaLoader loader(pluginFolder(), CourseFiles(folder.path()));
    MediaPlayer* player = loader.create(&screen_);
    ASSERT_NE(player, nullptr);
    QList<int> results;
    player->setEndOfStream([&results](int result) { results << result; });
    // Paths carry backslashes, as the walk reports them; GARBAGE.avi is upper-cased while the file
    // on disk is lower case.
    const QString courses = folder.path() + QStringLiteral("\\Courses\\");
    for (const QString& path :
        {courses + QStringLiteral("missing.avi"), QStringLiteral("/etc/passwd"), QString(),
            courses + QStringLiteral("GARBAGE.avi"), courses + QStringLiteral("cut.avi")}) {
        SCOPED_TRACE(path.toStdString());
        results.clear();
        QElapsedTimer clock;
        clock.start();
        player->Open(path);
        // Twenty seconds leaves room for the cut video's two reopens of three seconds each and the
        // give-up.
        ASSERT_TRUE(waitFor([&] { return !results.isEmpty(); }, 20000));
        // Prints how long each file took to be declared unplayable.
        std::printf("%s: unplayable after %lld ms\n",
            qPrintable(path.section(QLatin1Char('\\'), -1)),
            static_cast<long long>(clock.elapsed()));
        // Waiting on after the report shows that no second report follows.
        runFor(300);
        EXPECT_EQ(results, QList<int>{MediaPlayer::kUnplayable});
        // Nothing of the failed file's length is left behind.
        EXPECT_EQ(player->duration(), 0);
    }
    // The next file, opened as the walk opens it, from the report: nothing of the damaged one
    // reaches it, and it plays to its end.
    ASSERT_TRUE(QFile::copy(programFolder() + QStringLiteral("/Courses/tone.wav"),
        folder.path() + QStringLiteral("/Courses/tone.wav")));
    results.clear();
    // The first report, for garbage.avi, opens tone.wav from inside the callback.
    player->setEndOfStream([&](int result) {
        results << result;
        if (results.size() == 1) {
            player->Open(courses + QStringLiteral("tone.wav"));
        }
    });
    player->Open(courses + QStringLiteral("garbage.avi"));
    ASSERT_TRUE(waitFor([&] { return results.size() == 2; }, 10000));
    EXPECT_EQ(results, (QList<int>{MediaPlayer::kUnplayable, MediaPlayer::kPlayed}));

    // Not set to play, it reports nothing.
    results.clear();
    // With auto-start off, an unplayable file is not reported at all: neither the missing one nor
    // the cut one that would need reopening.
    player->setAutoStart(false);
    player->Open(courses + QStringLiteral("missing.avi"));
    player->Open(courses + QStringLiteral("cut.avi"));
    runFor(500);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(MediaPlayerEngineTest, StopHaltsWithoutAnEndOfStream)
{
    // Calling Stop before anything is opened must not end anything or fail.
    player_->Stop();
    for (const char* file : {"tone.wav", "clip.avi"}) {
        SCOPED_TRACE(file);
        player_->Open(coursePath(QString::fromLatin1(file)));
        ASSERT_TRUE(waitFor([&] { return player_->position() > 0; }, 5000));
        player_->Stop();
        // Stop returns the position to zero at once and leaves the player not paused, unlike
        // pause.
        EXPECT_EQ(player_->position(), 0);
        EXPECT_FALSE(player_->paused());
        // 1800 ms is longer than either file, so an end coming from the stopped media would have
        // shown.
        runFor(1800);
        EXPECT_EQ(ends_, 0);
        EXPECT_EQ(player_->position(), 0);
    }
}

TEST_F(MediaPlayerEngineTest, WithoutAutoStartOpenOnlyLoads)
{
    player_->setAutoStart(false);
    player_->Open(coursePath(QStringLiteral("tone.wav")));
    // A duration above zero shows the file was loaded even though nothing plays.
    ASSERT_TRUE(waitFor([&] { return player_->duration() > 0; }, 5000));
    runFor(1500);
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(player_->position(), 0);
    EXPECT_FALSE(player_->paused());
}

TEST_F(MediaPlayerEngineTest, VolumeInHundredthsOfADecibelBecomesLinear)
{
    // The player's audio output sits under its widget; the test reads its linear volume directly.
    auto* output = player_->widget()->findChild<QAudioOutput*>();
    ASSERT_NE(output, nullptr);
    EXPECT_FLOAT_EQ(output->volume(), 1.0f);
    struct Case {
        int volume;
        float linear;
    };
    // Volume is in hundredths of a decibel, and the expected linear value is 10 to the power
    // volume/2000: -600 gives 10^-0.3 = 0.50119, and -9000 gives 10^-4.5 = 0.0000316. The test
    // expects -10000 and below to give silence and positive values to be held at 1.
    const Case cases[] = {{0, 1.0f}, {-600, 0.50119f}, {-2000, 0.1f}, {-4000, 0.01f},
        {-9000, 0.0000316f}, {-10000, 0.0f}, {-32768, 0.0f}, {500, 1.0f}};
    for (const Case& c : cases) {
        player_->setVolume(c.volume);
        // The value given is read back unchanged, even 500 and -32768.
        EXPECT_EQ(player_->volume(), c.volume);
        // The tolerance is a thousandth of the expected value, so the zero cases must be exactly
        // zero.
        EXPECT_NEAR(output->volume(), c.linear, c.linear * 1e-3) << c.volume;
    }
}

TEST_F(MediaPlayerEngineTest, AutoSizeFollowsTheVideoUnlessTurnedOff)
{
    player_->widget()->resize(400, 300);
    // With auto-size off, the widget keeps the size it was given through a whole clip.
    player_->setAutoSize(false);
    player_->Open(coursePath(QStringLiteral("clip.avi")));
    ASSERT_TRUE(playsToItsEnd());
    EXPECT_EQ(player_->widget()->size(), QSize(400, 300));

    // Turning auto-size on resizes at once to the open clip's 160 x 120 frame, without reopening.
    player_->setAutoSize(true);
    EXPECT_EQ(player_->widget()->size(), QSize(160, 120));
}

TEST_F(MediaPlayerEngineTest, TheVideoShowsWholeAndSmoothlyScaledInTheMiddleOfItsWidget)
{
    // The 160 x 120 clip in a wider area: scaled to 320 x 240, in the middle, black beside it.
    QWidget* area = player_->widget();
    player_->setAutoSize(false);
    area->resize(480, 240);
    screen_.show();
    player_->Open(coursePath(QStringLiteral("clip.avi")));
    ASSERT_TRUE(waitFor([&] { return player_->position() >= 500; }, 5000));
    // A little more time so the grab shows a painted frame.
    runFor(100);
    const QImage shot = area->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(480, 240));
    int blackBeside = 0;
    int colouredInside = 0;
    // Samples every fourth pixel, 120 columns by 60 rows. Height limits the scale to 2, giving 320
    // x 240 with (480 - 320) / 2 = 80 black pixels on each side, so any x below 80 or from 400 up
    // must be black.
    for (int y = 0; y < 240; y += 4) {
        for (int x = 0; x < 480; x += 4) {
            const bool black = qGray(shot.pixel(x, y)) < 16;
            if (x < 80 || x >= 400) {
                blackBeside += black ? 1 : 0;
            } else {
                colouredInside += black ? 0 : 1;
            }
        }
    }
    // 20 sampled columns on each side times 60 rows: all 2400 samples beside the picture are
    // black.
    EXPECT_EQ(blackBeside, 60 * 40);
    // At least three quarters of the 80 x 60 samples inside the picture carry colour.
    EXPECT_GT(colouredInside, 60 * 80 * 3 / 4);
    // Smoothly scaled: along a row, neighbours differ in small steps as well as the pattern's
    // own edges; without smoothing every colour comes in pairs of equal pixels.
    int unpaired = 0;
    // At scale 2 without smoothing, each source pixel fills x and x+1 for even x from 80, so these
    // pairs would match; 159 pairs are compared on row 60.
    for (int x = 80; x < 398; x += 2) {
        unpaired += shot.pixel(x, 60) != shot.pixel(x + 1, 60) ? 1 : 0;
    }
    EXPECT_GT(unpaired, 10);
}

TEST_F(MediaPlayerEngineTest, PauseResumeAndSeekKeepTheirPlaceAndReportIt)
{
    QList<std::pair<qint64, qint64>> reports;
    // Reports come as position and duration, both in milliseconds.
    player_->setPositionChanged([&](qint64 position, qint64 duration) {
        reports.append({position, duration});
    });
    player_->Open(coursePath(QStringLiteral("long.wav")));
    ASSERT_TRUE(waitFor([&] { return player_->position() >= 300; }, 5000));
    // long.wav is about four seconds long.
    EXPECT_NEAR(player_->duration(), 4000, 50);
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
        [](const auto& r) { return r.first > 0 && r.second > 3900; }));

    player_->pause();
    // Pause takes effect asynchronously, hence the wait.
    ASSERT_TRUE(waitFor([&] { return player_->paused(); }, 2000));
    const qint64 pausedAt = player_->position();
    runFor(500);
    // While paused, the position stays within 50 ms over half a second.
    EXPECT_NEAR(player_->position(), pausedAt, 50);

    reports.clear();
    // Seeking while paused moves the position and reports it, but does not resume.
    player_->seek(3000);
    ASSERT_TRUE(waitFor([&] { return player_->position() >= 2900; }, 2000));
    EXPECT_TRUE(player_->paused());
    EXPECT_FALSE(reports.isEmpty());

    QElapsedTimer clock;
    clock.start();
    player_->resume();
    EXPECT_FALSE(player_->paused());
    ASSERT_TRUE(playsToItsEnd());
    // From 3000 ms of a 4000 ms file, the end comes in about a second; playing on from the paused
    // place near 300 ms would take over 3500 ms.
    EXPECT_LT(clock.elapsed(), 2500);
}

TEST_F(MediaPlayerEngineTest, BackgroundPlayerIsOneForTheRunAndPlays)
{
    // The background player comes from the loader, not from create, and each call returns the same
    // one.
    MediaPlayer* music = loader_.background();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(loader_.background(), music);
    bool ended = false;
    music->setEndOfStream([&](int) { ended = true; });
    music->Open(coursePath(QStringLiteral("tone.wav")));
    EXPECT_TRUE(waitFor([&] { return ended; }, 15000));
}

TEST_F(MediaPlayerEngineTest, PlayerDestroyedWhilePlayingDoesNotReport)
{
    player_->Open(coursePath(QStringLiteral("clip.avi")));
    ASSERT_TRUE(waitFor([&] { return player_->position() > 0; }, 5000));
    // The player's widget is deleted mid-clip; player_ is not used after this.
    delete player_->widget();
    // This wait is longer than the 1500 ms clip, so an end from the deleted player would have
    // arrived.
    runFor(1700);
    EXPECT_EQ(ends_, 0);
}

} // namespace
