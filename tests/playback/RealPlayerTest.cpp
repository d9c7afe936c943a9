/*
 * Runs the technique player form on the real media loader, with short tone files written into a
 * temporary course folder and every other service taken from the test rig's doubles. The fixture
 * builds the loader and the Services bundle from the rig, registers factories for the player and
 * welcome forms, and writes two tones before each test. SetUp then skips the test when no media
 * plugin file sits in the binary directory. Tests fill the session's playlist or ask for a course
 * session, show the form, and wait in real time on the walk's current item, the engine's position
 * and the form's loaded state, then read what the dialogs double recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "engines/MediaLoader.h"
#include "home/frmWelcome.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"
#include "support/ToneWav.h"

// The technique player on the real media engine, as the program runs it: the walk moves on the
// engine's own end-of-stream reports, and course paths are found whatever their case.
namespace {

// A short tone, written where the course has it.
void writeWav(const QString& path, int milliseconds)
{
    // A fresh temporary directory has no course subfolders, so the file's folder is made first;
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A fatal assertion here returns only from this helper, so the calling test still runs on and
    // a failed write shows up later as a missing tone.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray tone = toneWav(milliseconds);
    ASSERT_EQ(file.write(tone), tone.size());
}

class RealPlayerTest : public ::testing::Test {
protected:
    // The loader looks for its engine in the build's binary directory and for course files under
    // the temporary folder. The services bundle hands the forms built below the rig's doubles plus
    // this real loader.
    RealPlayerTest()
        : loader(QStringLiteral(PRAVANTA_BINARY_DIR), CourseFiles(folder.path())),
          services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, rig.browsers,
              loader, rig.printing, rig.users.accounts, rig.users.journal,
              rig.users.reminderSettings, rig.users.userFiles, rig.users.workBreakSettings, rig.help}
    {
        // AppPath points at the temporary folder, so playlist paths such as \Courses\Course7\...
        // resolve to the tones written below.
        rig.session.AppPath = folder.path();
        // Each factory captures this, so every player it makes is given the fixture's services.
        rig.forms.add(QString::fromLatin1(frmAsanaVideo::kName),
            [this](Forms& f) { return std::make_unique<frmAsanaVideo>(f, services); });
        rig.forms.add(QString::fromLatin1(frmWelcome::kName),
            [this](Forms& f) { return std::make_unique<frmWelcome>(f, services); });
        // The folders are written in one case and the tests name them in others, which is how
        // lookup whatever the case is exercised.
        const QString course = folder.path() + QStringLiteral("/Courses/Course7/");
        // Tones of 600 ms keep each item short, so its end of stream arrives well inside the
        // tests' ten-second waits.
        writeWav(course + QStringLiteral("relaxation/relax_5min.wav"), 600);
        writeWav(course + QStringLiteral("om_chanting/OM_5min.wav"), 600);
    }
    // Events still queued from the test are handled before the fixture's members are destroyed.
    ~RealPlayerTest() override { processEvents(); }

    void SetUp() override
    {
        // The plugin is matched by a name pattern, whatever its prefix and extension. Without it
        // the real engine cannot play, so the test is skipped rather than failed.
        if (QDir(QStringLiteral(PRAVANTA_BINARY_DIR))
                .entryList({QStringLiteral("*pravanta_media.*")})
                .isEmpty()) {
            GTEST_SKIP() << "the media plugin is not built beside the program";
        }
    }

    frmAsanaVideo& player() { return rig.forms.get<frmAsanaVideo>(); }
    // The control is looked up by name and cast. Null means the form holds no MediaPlayer under
    // that name, which the tests assert against before using it.
    MediaPlayer* media()
    {
        return dynamic_cast<MediaPlayer*>(player().control(QStringLiteral("MediaPlayer1")));
    }

    // Members are built in declaration order: folder exists before loader is built from its path,
    // and rig and loader exist before services takes references to them.
    QTemporaryDir folder;
    TestRig rig;
    MediaLoader loader;
    Services services;
};

TEST_F(RealPlayerTest, TheProgramPlaysItemByItemToItsClosingMessage)
{
    rig.session.PlaylistFiles[1] = QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_5min.wav");
    rig.session.PlaylistCaptions[1] = QStringLiteral("Omkar Chanting");
    // Both the course folder and the file name differ in case from what is on disk, and the engine
    // must still find the relaxation tone.
    rig.session.PlaylistFiles[2] = QStringLiteral("\\Courses\\course7\\Relaxation\\RELAX_5MIN.wav");
    rig.session.PlaylistCaptions[2] = QStringLiteral("Relaxation");
    player().PlayAsana();
    player().show();
    ASSERT_NE(media(), nullptr);

    // Reaching item 2 shows that the first tone's own end of stream moved the walk on. The caption
    // beneath the picture then belongs to item 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().walk().currentItem() == 2; }, 10000));
    EXPECT_EQ(player().control<QLabel>(QStringLiteral("lblDetails"))->text(),
        QStringLiteral("Relaxation"));
    // The form unloads after the last item ends. By then exactly one dialog, the closing message,
    // has been shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player().isLoaded(); }, 10000));
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
}

// A posture video missing, cut short in its header, or garbage: the program passes over it at
// once, says beneath the picture which clip it is, and goes on to its end; the journal keeps the
// technique as not played to its end.
TEST_F(RealPlayerTest, ABrokenPostureVideoIsPassedOverNamedAndTheProgramGoesOn)
{
    // The engine's sample clip supplies a real header and a length for the damaged copies.
    QFile clip(QStringLiteral(PRAVANTA_ENGINE_MEDIA "/clip.avi"));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    const QByteArray whole = clip.readAll();
    // The garbage is as long as the real clip and is filled from a fixed formula of the index, so
    // every run writes the same bytes.
    QByteArray garbage(whole.size(), '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<char>((i * 7919 + i / 13) % 251);
    }
    const QString video = folder.path() + QStringLiteral("/Courses/Course7/yogasana/tadasana.avi");
    QDir().mkpath(QFileInfo(video).path());
    // The cases leave three different things at the video path: no file, only the clip's first
    // 2000 bytes, or bytes of the right length that are not a video.
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
    } cases[] = {{"missing", std::nullopt}, {"cut short", whole.left(2000)}, {"garbage", garbage}};
    rig.session.CurrentUserName = QStringLiteral("ASHA");
    rig.users.accounts.setPreference(
        QStringLiteral("ASHA"), QStringLiteral("AskFeeling"), QStringLiteral("False"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no file; the missing case then writes nothing.
        QFile::remove(video);
        if (c.bytes) {
            QFile file(video);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(*c.bytes), c.bytes->size());
        }
        // Records are cleared and the playlist is rewritten for each case, so the counts below
        // hold per case rather than across the loop.
        rig.users.journalEntries.clear();
        rig.dialogs.shown.clear();
        rig.session.PlaylistFiles[1] = QStringLiteral("\\Courses\\Course7\\yogasana\\tadasana.avi");
        rig.session.PlaylistCaptions[1] = QStringLiteral("Tadasana");
        rig.session.PlaylistFiles[2] =
            QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_5min.wav");
        rig.session.PlaylistCaptions[2] = QStringLiteral("Omkar Chanting");
        QString said;
        // The label is read at the moment the closing dialog appears. This shows the notice is
        // still there then, and not only after the dialog closes.
        rig.dialogs.whenShown = [&](const Dialogs::Message&) {
            said = player().control<QLabel>(QStringLiteral("lblPassedOver"))->text();
        };
        // The time to pass over is printed but never asserted, since a refused file and one that
        // keeps loading take very different times.
        QElapsedTimer clock;
        clock.start();
        player().PlayAsana();
        player().show();
        // A file the engine refuses is passed over at once; one it keeps loading for ever, when
        // it has been opened again twice, each time given three seconds to move.
        ASSERT_TRUE(QTest::qWaitFor([&] { return player().walk().currentItem() == 2; }, 25000));
        std::printf(
            "%s: passed over after %lld ms\n", c.what, static_cast<long long>(clock.elapsed()));
        EXPECT_EQ(player().control<QLabel>(QStringLiteral("lblPassedOver"))->text(),
            QStringLiteral("Tadasana was passed over: \\Courses\\Course7\\yogasana\\tadasana.avi "
                           "is missing or damaged."));
        // Waiting for the unload lets the next case start from an unloaded player.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player().isLoaded(); }, 10000));
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
        EXPECT_TRUE(said.contains(QStringLiteral("tadasana.avi")));
        // Each case yields three journal entries. The one at index 1 is the passed-over Tadasana,
        // stopped with no seconds played, and the one at index 2 is the chant, played to its end.
        ASSERT_EQ(rig.users.journalEntries.size(), 3);
        const JournalEntry& tadasana = rig.users.journalEntries[1].second;
        EXPECT_EQ(tadasana.item, QStringLiteral("Tadasana"));
        EXPECT_EQ(tadasana.outcome, JournalEntry::Outcome::Stopped);
        EXPECT_EQ(tadasana.seconds, 0);
        EXPECT_EQ(rig.users.journalEntries[2].second.outcome, JournalEntry::Outcome::Ended);
        // The hook captures this iteration's locals by reference, so it is cleared before they go
        // out of scope.
        rig.dialogs.whenShown = nullptr;
    }
}

TEST_F(RealPlayerTest, ASessionOpensItsQueuedFileWhenTheFirstEnds)
{
    player().playCourse(10, QStringLiteral("h"));
    player().show();
    ASSERT_NE(media(), nullptr);
    // Session files count from 0, so item 1 is the session's second file, the one the walk opens
    // from its queue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().walk().currentItem() == 1; }, 10000));
    // A moving position shows the queued file really plays. A loaded form and no dialog show the
    // session was not taken as over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return media()->position() > 0; }, 15000));
    EXPECT_TRUE(player().isLoaded());
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

// From the call that starts a session to the sound moving: the user's wait after a click.
TEST_F(RealPlayerTest, PlaybackStartsPromptly)
{
    // The form is shown once, and the same media control serves all seven runs.
    player().show();
    ASSERT_NE(media(), nullptr);
    QList<qint64> waits;
    // Seven runs give an odd count, so the median at index 3 of the sorted waits is one measured
    // wait. It also keeps one slow first open from failing the test.
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        player().PlayAsana1(QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_5min.wav"),
            QStringLiteral("Omkar Chanting"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return media()->position() > 0; }, 5000));
        waits << clock.elapsed();
        // Stopping, then a short wait, lets the next run start from a stopped control rather than
        // one still playing.
        media()->Stop();
        QTest::qWait(20);
    }
    std::sort(waits.begin(), waits.end());
    const qint64 median = waits[waits.size() / 2];
    // The median is stored as a test property in the report and is printed along with every wait.
    RecordProperty("median_start_ms", static_cast<int>(median));
    std::printf("play to sound: median %lld ms (runs: %s)\n", static_cast<long long>(median),
        qPrintable([&] {
            QStringList all;
            for (qint64 w : waits) {
                all << QString::number(w);
            }
            return all.join(QLatin1Char(' '));
        }()));
    EXPECT_LE(median, 150);
}

} // namespace
