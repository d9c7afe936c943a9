#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include "home/frmWelcome.h"
#include "journal/Feeling.h"
#include "playback/PracticePictures.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"

namespace {

// The personal program screen, as far as the player sees it: a screen that may be open.
class ProgramScreen : public Screen {
public:
    // The name the tests pass to the forms to show it or to ask whether it is loaded, so the
    // player's exit can be checked against a program screen that is open, hidden or absent.
    static constexpr const char* kName = "frmPProgram";
    // The services are not needed, because this screen builds nothing.
    ProgramScreen(Forms& forms, Services&) : Screen(forms, QString::fromLatin1(kName)) { }

protected:
    // No controls: only whether this screen is loaded or visible matters to the player.
    void createControls(QWidget*) override { }
};

class AsanaVideoTest : public ::testing::Test {
protected:
    // AppPath is the prefix of every path the player opens or navigates to: "/opt/pravanta" plus
    // "\\Courses\\Course7\\item1.avi" gives the expected first file. CurrentUserName appears in
    // the program heading.
    AsanaVideoTest()
    {
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.session.CurrentUserName = QStringLiteral("asha");
        rig.addScreen<frmAsanaVideo>();
        rig.addScreen<frmWelcome>();
        rig.addScreen<ProgramScreen>();
    }
    // Pending events are processed here, before the rig member is destroyed after this body.
    ~AsanaVideoTest() override { processEvents(); }

    frmAsanaVideo& player() { return rig.forms.get<frmAsanaVideo>(); }
    QString caption(const char* name)
    {
        auto* label = player().control<QLabel>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    // A reference taken before the player is reloaded keeps naming the earlier fake, which one
    // test relies on to act on a closed player's media.
    FakeMediaPlayer& media()
    {
        EXPECT_FALSE(rig.media.made.isEmpty());
        return *rig.media.made.last();
    }
    FakeBrowser& webshow()
    {
        EXPECT_FALSE(rig.browsers.made.isEmpty());
        return *rig.browsers.made.last();
    }
    // Slots are 1-based: items 3 fills slots 1 to 3 with "\\Courses\\Course7\\itemN.avi" and
    // caption "Item N", the texts later compared against lblDetails and the opened paths.
    void fillPlaylist(int items)
    {
        for (int i = 1; i <= items; ++i) {
            rig.session.PlaylistFiles[i] = QStringLiteral("\\Courses\\Course7\\item%1.avi").arg(i);
            rig.session.PlaylistCaptions[i] = QStringLiteral("Item %1").arg(i);
        }
    }

    TestRig rig;
};

// The program is started through the TechniquePlayer interface found among the forms, not through
// the player directly; the heading's two spaces before the name are part of the expected text.
TEST_F(AsanaVideoTest, PlayAsanaStartsTheProgramAndSilencesTheMusic)
{
    fillPlaylist(2);
    MediaPlayer* music = rig.media.background();
    // Music opened and flagged on beforehand, so the checks below show that starting the program
    // stops it and clears the flag.
    music->Open(QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\music.wav"));
    rig.session.BgMusicOn = true;

    TechniquePlayer* program = rig.forms.find<TechniquePlayer>();
    ASSERT_NE(program, nullptr);
    program->PlayAsana();
    EXPECT_EQ(player().window()->windowTitle(), QStringLiteral("Asana Video"));
    EXPECT_EQ(caption("lblHeading"), QStringLiteral("Personal Program for  asha"));
    EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item 1"));
    EXPECT_EQ(
        media().opened, QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course7\\item1.avi")});
    EXPECT_EQ(webshow().navigations.last(), QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    EXPECT_FALSE(rig.media.backgroundPlayer()->playing());
    EXPECT_FALSE(rig.session.BgMusicOn);
}

// Each of the four entry points must stop the background music once more: the running count
// compared with ++stops must read 1, 2, 3 and 4 in turn.
TEST_F(AsanaVideoTest, EveryPlaybackStartStopsTheMusic)
{
    const std::function<void(frmAsanaVideo&)> starts[] = {
        [](frmAsanaVideo& p) { p.PlayAsana(); },
        [](frmAsanaVideo& p) { p.PlayAsana1(QStringLiteral("\\Courses\\a.avi"), "A"); },
        [](frmAsanaVideo& p) { p.playCourse(10, QStringLiteral("h")); },
        [](frmAsanaVideo& p) { p.playCourse1(15, QStringLiteral("o")); },
    };
    int stops = 0;
    for (const auto& start : starts) {
        rig.session.BgMusicOn = true;
        start(player());
        EXPECT_FALSE(rig.session.BgMusicOn);
        EXPECT_EQ(rig.media.backgroundPlayer()->stops, ++stops);
    }
}

// With two items, the first end moves on quietly to Item 2; only the second ends the program with
// one OK dialog, closes the screen and stops the walk.
TEST_F(AsanaVideoTest, TheProgramEndsWithItsMessageAndTheScreenClosesAndClearsThePlaylist)
{
    fillPlaylist(2);
    player().PlayAsana();
    player().show();
    media().finish();
    EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item 2"));
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    media().finish();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("Pravanta"));
    EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_FALSE(player().isLoaded());
    EXPECT_FALSE(player().walk().playingProgram());
    // Slots 1 through 19 are all checked to be empty after the program ends, not just the two that
    // were filled.
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(rig.session.PlaylistFiles[i], QString());
        EXPECT_EQ(rig.session.PlaylistCaptions[i], QString());
    }
}

// Sound alone (the Omkar chanting, the relaxation) shows the course artwork with the item's name
// where the video would be, not an empty video area; a video item shows the video again.
TEST_F(AsanaVideoTest, SoundAloneShowsThePictureWithItsNameAndVideoShowsTheVideo)
{
    // Item 1 is a sound file and item 2 a video, so finishing item 1 must switch the picture off
    // and the video area on.
    rig.session.PlaylistFiles[1] = QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_Learn.WMA");
    rig.session.PlaylistCaptions[1] = QStringLiteral("Omkar");
    rig.session.PlaylistFiles[2] = QStringLiteral("\\Courses\\Course7\\shavasana\\Shavasana.avi");
    rig.session.PlaylistCaptions[2] = QStringLiteral("Shavasana");
    player().PlayAsana();
    player().show();
    auto* picture = player().control<PracticePicture>(QStringLiteral("imgListening"));
    ASSERT_NE(picture, nullptr);
    QWidget* video = media().widget();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(picture->caption(), QStringLiteral("Omkar"));

    media().finish();
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(video->isVisible());

    // A course session that begins with sound brings the picture back on the same player.
    player().playCourse(5, QStringLiteral("o"));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(video->isVisible());
}

// A clip that cannot be played (missing, damaged) moves the walk on as its end would, and the
// player names it once, beneath the picture, which gives up room for it; a new playback starts
// without it.
TEST_F(AsanaVideoTest, AClipThatCannotBePlayedIsPassedOverAndNamedOnceBeneathThePicture)
{
    // Three items, so passing over two broken ones still leaves a last item whose end closes the
    // program.
    fillPlaylist(3);
    player().PlayAsana();
    player().show();
    auto* notice = player().control<QLabel>(QStringLiteral("lblPassedOver"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());
    // The video area's full rectangle before any notice, used below to check the notice takes only
    // the bottom of it and that a new playback returns it whole.
    const QRect whole = media().widget()->geometry();

    // An unplayable end moves the walk to Item 2 just as a normal end would, and names item 1 with
    // its relative path.
    media().finish(MediaPlayer::kUnplayable);
    EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item 2"));
    const QString item1 = QStringLiteral(
        "Item 1 was passed over: \\Courses\\Course7\\item1.avi is missing or damaged.");
    EXPECT_EQ(notice->text(), item1);
    EXPECT_EQ(notice->accessibleName(), QStringLiteral("Passed over: ") + item1);
    EXPECT_TRUE(notice->isVisible());
    // The picture keeps the rest of its area, clear of the notice.
    QWidget* video = media().widget();
    EXPECT_EQ(video->geometry().top(), whole.top());
    // QRect::bottom() is top + height - 1, so the notice must start one pixel below the video's
    // last row, and together they span the original area.
    EXPECT_EQ(video->geometry().bottom() + 1, notice->geometry().top());
    EXPECT_EQ(notice->geometry().bottom(), whole.bottom());
    // The notice must be at least as tall as its wrapped text needs at its width.
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));

    // Back to it and past it again: it is named once; another broken clip is added.
    player().control<QAbstractButton>(QStringLiteral("cmdPrevious"))->click();
    media().finish(MediaPlayer::kUnplayable);
    media().finish(MediaPlayer::kUnplayable);
    EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item 3"));
    EXPECT_EQ(notice->text(),
        item1 +
            QStringLiteral("\nItem 2 was passed over: \\Courses\\Course7\\item2.avi is missing "
                           "or damaged."));

    // The last one too: the program is over, and says so over the notice.
    media().finish(MediaPlayer::kUnplayable);
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));

    // A session names the part it could not play; a new playback starts with none named.
    player().playCourse1(45, QStringLiteral("h"));
    notice = player().control<QLabel>(QStringLiteral("lblPassedOver"));
    EXPECT_FALSE(notice->isVisibleTo(player().window()));
    media().finish();
    // The second part of the 45 minute home session is the one failed, so its caption and its
    // lowercase path from the session's own list are named.
    media().finish(MediaPlayer::kUnplayable);
    EXPECT_EQ(notice->text(),
        QStringLiteral("Yoga Nidra 30 Mins. was passed over: "
                       "\\courses\\course7\\yoganidra\\Yoga-Nidra.wav is missing or damaged."));
    fillPlaylist(2);
    player().PlayAsana();
    EXPECT_FALSE(notice->isVisibleTo(player().window()));
    // A new program starts with no notice and the video area back to its original full rectangle.
    EXPECT_EQ(media().widget()->geometry(), whole);
}

// With no items nothing is opened, a stray end shows no dialog, and the screen stays loaded.
TEST_F(AsanaVideoTest, AnEmptyPlaylistPlaysNothingAndSaysNothing)
{
    player().PlayAsana();
    player().show();
    EXPECT_TRUE(media().opened.isEmpty());
    media().finish();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(player().isLoaded());
}

// A session plays all four of its parts and, unlike a program, ends with no dialog and leaves the
// screen loaded. The details caption joins the part names with " + ", keeping the spacing exactly
// as expected here.
TEST_F(AsanaVideoTest, ASessionShowsItsHeadingAndCompositionAndPlaysToItsEndSilently)
{
    SessionPlayer* sessions = rig.forms.find<SessionPlayer>();
    ASSERT_NE(sessions, nullptr);
    sessions->playCourse1(45, QStringLiteral("h"));
    EXPECT_EQ(caption("lblHeading"), QStringLiteral("Home - Prevention 45 Minutes (Audio Only)"));
    EXPECT_EQ(caption("lblDetails"),
        QStringLiteral(
            "Deep Breathing 5 Mins. + Yoga Nidra 30 Mins. + Omkar Dharana  I + Prana Dharana "));
    EXPECT_TRUE(player().control(QStringLiteral("imgVideo"))->isVisibleTo(player().window()));
    for (int i = 0; i < 4; ++i) {
        media().finish();
    }
    EXPECT_EQ(media().opened.size(), 4);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(player().isLoaded());
}

// Under what plays, the part of the session playing: shown, read by a screen reader, and clear
// of the captions; Previous goes back a part, and at the end there is none.
TEST_F(AsanaVideoTest, ASessionShowsThePartPlayingUnderWhatPlays)
{
    // The user's preference under feeling::kAskPreference is set to "False" before the session
    // starts.
    rig.users.accounts.setPreference("asha", feeling::kAskPreference, "False");
    player().playCourse1(45, QStringLiteral("h"));
    auto* part = player().control<QLabel>(QStringLiteral("lblPart"));
    ASSERT_NE(part, nullptr);
    // Each check requires the part text, an accessible name prefixed with "Session: ", visibility,
    // no overlap with the heading or details labels, and a heading that still has width.
    const auto shows = [&](const QString& text) {
        EXPECT_EQ(part->text(), text);
        EXPECT_EQ(part->accessibleName(), "Session: " + text);
        EXPECT_TRUE(part->isVisibleTo(player().window()));
        const QRect heading = player().control(QStringLiteral("lblHeading"))->geometry();
        const QRect details = player().control(QStringLiteral("lblDetails"))->geometry();
        EXPECT_FALSE(part->geometry().intersects(heading)) << text.toStdString();
        EXPECT_FALSE(part->geometry().intersects(details)) << text.toStdString();
        EXPECT_GT(heading.width(), 0);
    };
    shows("Part 1 of 4: Deep Breathing 5 Mins.");
    media().finish();
    shows("Part 2 of 4: Yoga Nidra 30 Mins.");
    media().finish();
    shows("Part 3 of 4: Omkar Dharana I");
    // Previous from part 3 returns to part 2; three more ends then play parts 2, 3 and 4 through,
    // after which no part is shown.
    player().control<QAbstractButton>(QStringLiteral("cmdPrevious"))->click();
    shows("Part 2 of 4: Yoga Nidra 30 Mins.");
    for (int i = 0; i < 3; ++i) {
        media().finish();
    }
    EXPECT_FALSE(part->isVisibleTo(player().window()));
    // A program has no parts.
    fillPlaylist(2);
    player().PlayAsana();
    EXPECT_FALSE(part->isVisibleTo(player().window()));
}

// Only lowercase "h" is known: the uppercase call changes neither the heading nor the opened
// files, leaving one opened file.
TEST_F(AsanaVideoTest, AnUnknownSessionLeavesTheCaptionsAsTheyWere)
{
    player().playCourse(20, QStringLiteral("h"));
    player().playCourse(20, QStringLiteral("H"));
    EXPECT_EQ(caption("lblHeading"), QStringLiteral("Home - Relief in 20 Minutes (Audio Only)"));
    EXPECT_EQ(media().opened.size(), 1);
}

// Exit on a program run must also close a program screen that was shown, bring the home screen
// forward, clear the playlist and stop the media at least once.
TEST_F(AsanaVideoTest, ExitClosesTheProgramScreenTooAndBringsTheHomeScreenForward)
{
    fillPlaylist(3);
    rig.forms.show(QStringLiteral("frmPProgram"));
    player().PlayAsana();
    player().show();
    player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    EXPECT_FALSE(player().isLoaded());
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmPProgram")));
    EXPECT_TRUE(rig.forms.get<frmWelcome>().isVisible());
    EXPECT_EQ(rig.session.PlaylistFiles[1], QString());
    EXPECT_GE(media().stops, 1);
}

// The program screen is loaded but never shown, so exit closes only the player and leaves it
// loaded.
TEST_F(AsanaVideoTest, ExitLeavesAHiddenProgramScreenAlone)
{
    rig.forms.screen(QStringLiteral("frmPProgram")).load();
    player().playCourse(10, QStringLiteral("h"));
    player().show();
    player().control<QAbstractButton>(QStringLiteral("imgExit"))->click();
    EXPECT_FALSE(player().isLoaded());
    EXPECT_TRUE(rig.forms.isLoaded(QStringLiteral("frmPProgram")));
}

// The playlist is filled again after unloading so a stale end would have something to advance to;
// the old fake must open nothing more, show no dialog, and leave the walk at item 1.
TEST_F(AsanaVideoTest, AClosedPlayerThatStillReportsMovesNothing)
{
    fillPlaylist(3);
    player().PlayAsana();
    FakeMediaPlayer& old = media();
    player().unload();
    fillPlaylist(3);
    old.finish();
    EXPECT_EQ(old.opened.size(), 1);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(player().walk().currentItem(), 1);
}

// Positions run 0 to 10 and map to (position - 10) * 100: 9 gives -100, 5 gives -500, 0 gives
// -1000, and the default 10 gives 0.
TEST_F(AsanaVideoTest, TheVolumeControlMapsItsPositionsToHundredthsOfADecibel)
{
    player().show();
    auto* volume = player().control<QSlider>(QStringLiteral("sldVolume"));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->value(), 10);
    const std::pair<int, int> cases[] = {{9, -100}, {0, -1000}, {5, -500}, {10, 0}};
    for (const auto& [position, level] : cases) {
        volume->setValue(position);
        EXPECT_EQ(media().volume(), level) << position;
        EXPECT_EQ(player().volumeLevel(), level) << position;
    }
}

// advance(65'000, 1'800'000) reports 65 s of 30 minutes, shown as "01:05" and "30:00"; the
// position slider holds milliseconds, and reporting progress must not itself seek.
TEST_F(AsanaVideoTest, TransportShowsTimesPausesBySpaceAndSeeks)
{
    player().playCourse(30, QStringLiteral("h"));
    player().show();
    media().advance(65'000, 1'800'000);
    EXPECT_EQ(caption("lblElapsed"), QStringLiteral("01:05"));
    EXPECT_EQ(caption("lblTotal"), QStringLiteral("30:00"));
    auto* position = player().control<QSlider>(QStringLiteral("sldPosition"));
    EXPECT_EQ(position->maximum(), 1'800'000);
    EXPECT_EQ(position->value(), 65'000);
    EXPECT_TRUE(media().seeks.isEmpty());

    auto* pause = player().control<QAbstractButton>(QStringLiteral("cmdPause"));
    // The pause button changes its text and accessible name to "Resume"; Space on the window
    // toggles back.
    pause->click();
    EXPECT_TRUE(media().paused());
    EXPECT_EQ(pause->text(), QStringLiteral("Resume"));
    EXPECT_EQ(pause->accessibleName(), QStringLiteral("Resume"));
    QTest::keyClick(player().window(), Qt::Key_Space);
    EXPECT_FALSE(media().paused());
    EXPECT_EQ(pause->text(), QStringLiteral("Pause"));

    position->setFocus();
    // PageUp on the position slider seeks 30 s ahead: 65'000 + 30'000 = 95'000, shown as "01:35".
    QTest::keyClick(position, Qt::Key_PageUp);
    EXPECT_EQ(media().seeks, QList<qint64>{95'000});
    EXPECT_EQ(caption("lblElapsed"), QStringLiteral("01:35"));
}

// 3'725'000 ms is 1 h 2 min 5 s, shown as "1:02:05", and 7'200'000 ms is "2:00:00": hours appear
// unpadded once the media reaches an hour.
TEST_F(AsanaVideoTest, LongMediaShowHours)
{
    player().PlayAsana1(QStringLiteral("\\Courses\\long.wav"), QStringLiteral("Long"));
    media().advance(3'725'000, 7'200'000);
    EXPECT_EQ(caption("lblElapsed"), QStringLiteral("1:02:05"));
    EXPECT_EQ(caption("lblTotal"), QStringLiteral("2:00:00"));
}

// With no media available the captions still show, and pause and volume still work: position 3
// gives (3 - 10) * 100 = -700.
TEST_F(AsanaVideoTest, WithoutMediaTheScreenStillShowsWhatWouldPlay)
{
    rig.media.available = false;
    fillPlaylist(1);
    player().PlayAsana();
    player().show();
    EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item 1"));
    player().control<QAbstractButton>(QStringLiteral("cmdPause"))->click();
    player().control<QSlider>(QStringLiteral("sldVolume"))->setValue(3);
    EXPECT_EQ(player().volumeLevel(), -700);
}

// Each step reopens a file, including Previous on item 1 and Repeat, so seven steps plus the first
// play give eight opened files.
TEST_F(AsanaVideoTest, PreviousRepeatAndNextStepThroughTheProgramByButtonOrKey)
{
    fillPlaylist(3);
    player().PlayAsana();
    player().show();
    QWidget* window = player().window();
    const auto button = [this](const char* name) {
        return
            [this, name] { player().control<QAbstractButton>(QString::fromLatin1(name))->click(); };
    };
    const auto key = [window](
                         Qt::Key key) { return [window, key] { QTest::keyClick(window, key); }; };
    // Each step pairs an action with the item number expected afterwards in lblDetails and the
    // last opened path.
    const struct {
        std::function<void()> step;
        int item; // now playing
    } steps[] = {
        {button("cmdNext"), 2},
        {key(Qt::Key_N), 3},
        {key(Qt::Key_P), 2},
        {button("cmdPrevious"), 1},
        {button("cmdPrevious"), 1},
        {button("cmdRepeat"), 1},
        {key(Qt::Key_R), 1},
    };
    for (const auto& step : steps) {
        step.step();
        EXPECT_EQ(caption("lblDetails"), QStringLiteral("Item %1").arg(step.item));
        EXPECT_EQ(media().opened.last(),
            QStringLiteral("/opt/pravanta\\Courses\\Course7\\item%1.avi").arg(step.item));
    }
    EXPECT_EQ(media().opened.size(), 1 + std::size(steps));
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    // Next on the last item ends the program as its own end would.
    button("cmdNext")();
    button("cmdNext")();
    button("cmdNext")();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
    EXPECT_FALSE(player().isLoaded());
}

// The keys do what the player's tooltips say whatever button holds the focus: after a click on
// Next, Space pauses (it skipped another item) and the arrows seek (they moved the focus).
TEST_F(AsanaVideoTest, SpaceAndTheArrowsWorkWhicheverButtonHasTheFocus)
{
    // Playback is first placed at 65 s of 30 minutes so the seeks below can be checked as plain
    // numbers.
    player().playCourse(30, QStringLiteral("h"));
    player().show();
    media().advance(65'000, 1'800'000);
    for (const char* name : {"cmdPause", "cmdPrevious", "cmdRepeat", "cmdNext", "imgExit"}) {
        SCOPED_TRACE(name);
        auto* button = player().control<QAbstractButton>(QString::fromLatin1(name));
        // Tab reaches it; a click leaves the focus where it was.
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        button->setFocus();
        media().seeks.clear();
        const bool paused = media().paused();
        // Space toggles pause instead of clicking the focused button, and Right then Left seek to
        // 75'000 and back to 65'000, leaving the focus on the button.
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_NE(media().paused(), paused);
        QTest::keyClick(button, Qt::Key_Right);
        QTest::keyClick(button, Qt::Key_Left);
        EXPECT_EQ(media().seeks, (QList<qint64>{75'000, 65'000}));
        EXPECT_EQ(player().window()->focusWidget(), button);
        EXPECT_TRUE(player().isLoaded());
    }
    EXPECT_EQ(media().opened.size(), 1); // no key stepped to another file
    // Enter presses the button that has the keyboard.
    auto* pause = player().control<QAbstractButton>(QStringLiteral("cmdPause"));
    pause->setFocus();
    const bool paused = media().paused();
    // Return presses the focused button, so on Pause it toggles the pause.
    QTest::keyClick(pause, Qt::Key_Return);
    EXPECT_NE(media().paused(), paused);
}

TEST_F(AsanaVideoTest, ArrowsSeekTenSecondsUnlessASliderHasTheFocus)
{
    player().playCourse(30, QStringLiteral("h"));
    player().show();
    media().advance(65'000, 1'800'000);
    QWidget* window = player().window();
    // Left then Right twice step by 10 s from 65'000: 55'000, 65'000, 75'000.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(media().seeks, (QList<qint64>{55'000, 65'000, 75'000}));
    media().advance(4'000, 1'800'000);
    QTest::keyClick(window, Qt::Key_Left);
    // From 4'000, a 10 s step back stops at 0 instead of going to -6'000.
    EXPECT_EQ(media().seeks.last(), 0);

    // The volume takes the arrows for itself; the position moves by the same ten seconds.
    media().seeks.clear();
    auto* volume = player().control<QSlider>(QStringLiteral("sldVolume"));
    // With the volume focused, Left lowers the volume from 10 to 9 and does not seek.
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_Left);
    EXPECT_EQ(volume->value(), 9);
    EXPECT_TRUE(media().seeks.isEmpty());
    auto* position = player().control<QSlider>(QStringLiteral("sldPosition"));
    position->setFocus();
    // With the position slider focused, one Right step seeks 10 s from 0, to 10'000.
    QTest::keyClick(position, Qt::Key_Right);
    EXPECT_EQ(media().seeks, QList<qint64>{10'000});
}

TEST_F(AsanaVideoTest, TheStepButtonsAreNamedReachableByTabAndTellTheirKeys)
{
    player().show();
    const struct {
        const char* name;
        const char* accessibleName;
        const char* key;
    } buttons[] = {
        {"cmdPause", "Pause", "(Space)"},
        {"cmdPrevious", "Previous", "(P)"},
        {"cmdRepeat", "Repeat", "(R)"},
        {"cmdNext", "Next", "(N)"},
    };
    // Frame1's tooltip is the key summary that every button's key must appear in.
    const QString keys = player().control(QStringLiteral("Frame1"))->toolTip();
    for (const auto& button : buttons) {
        auto* control = player().control<QAbstractButton>(QString::fromLatin1(button.name));
        ASSERT_NE(control, nullptr) << button.name;
        EXPECT_EQ(control->accessibleName(), QString::fromLatin1(button.accessibleName));
        EXPECT_TRUE(control->toolTip().endsWith(QString::fromLatin1(button.key) + u'.'))
            << control->toolTip().toStdString();
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << button.name;
        // "(Space)" loses its first and last character to "Space", which must appear in the
        // summary followed by a space.
        const QString bare = QString::fromLatin1(button.key).mid(1).chopped(1);
        EXPECT_TRUE(keys.contains(bare + u' ')) << keys.toStdString();
    }
    EXPECT_TRUE(keys.contains(QStringLiteral("Left and Right go back or ahead ten seconds")));
}

} // namespace
