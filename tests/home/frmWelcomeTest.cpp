#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "controls/Twips.h"
#include "home/frmWelcome.h"
#include "support/Doubles.h"

namespace {

// A screen that records being shown, standing in for another subsystem's screen.
class StandIn : public Screen {
public:
    StandIn(Forms& forms, const char* name) : Screen(forms, QString::fromLatin1(name)) { }

protected:
    void createControls(QWidget*) override { }
};

class WelcomeTest : public ::testing::Test {
protected:
    WelcomeTest()
    {
        // The maker's pages are read from the user's settings: here, a folder of the test's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        // Every expected path below starts with this string, joined as it stands: /opt/pravanta
        // plus \\Courses\\index.htm gives /opt/pravanta\\Courses\\index.htm.
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.addScreen<frmWelcome>();
        for (const char* name : {"frmLogin", "frmPProgram", "frmPracticeSession", "frmAsanaVideo",
                 "frmMedicalDetails", "frmFurtherProgram"}) {
            rig.forms.add(QString::fromLatin1(name),
                [name](Forms& f) { return std::make_unique<StandIn>(f, name); });
        }
    }
    frmWelcome& home() { return rig.forms.get<frmWelcome>(); }
    // Shows the home screen and waits for the rest of its load, which follows its first paint.
    void showHome()
    {
        home().show();
        // The wait ends on a browser or, when none can be made, on the QLabel notice put under the
        // same control name. After five seconds it fails the expectation and carries on.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return home().webshow() || home().control<QLabel>(QStringLiteral("webshow"));
            },
            5000));
    }
    // Looks buttons up by the control names the screen registers, such as imgPProgram or its
    // overlay imgPProgramOvr.
    QAbstractButton* button(const char* name)
    {
        return home().control<QAbstractButton>(QString::fromLatin1(name));
    }

    // The newest browser made. After an unload and a second show this is the new one, not the
    // first.
    FakeBrowser& webshow() { return *rig.browsers.made.last(); }
    // Dereferences the player without a check, so use it only once the screen has been shown, as
    // MusicTest's constructor does.
    FakeMediaPlayer& music() { return *rig.media.backgroundPlayer(); }
    bool visible(const char* name)
    {
        return rig.forms.screen(QString::fromLatin1(name)).isVisible();
    }
    bool shows(const char* picture)
    {
        // Reads the control's own hidden flag rather than whether its window is on screen, so it
        // tells which of the two music pictures was chosen.
        return !home().control(QString::fromLatin1(picture))->isHidden();
    }

    // Declared before rig, so the folder outlives the rig and is removed only after it.
    QTemporaryDir settingsFolder;
    TestRig rig;
};

TEST_F(WelcomeTest, LoadShowsTheCourseIndexInWebshow)
{
    // Load sends the one browser to AppPath plus \\Courses\\index.htm, places it under the name
    // webshow, and leaves lblTopImages hidden.
    showHome();
    EXPECT_EQ(home().window()->windowTitle(), QStringLiteral("Welcome"));
    ASSERT_EQ(rig.browsers.made.size(), 1);
    EXPECT_EQ(rig.browsers.made[0]->navigations,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\index.htm")});
    EXPECT_EQ(home().control(QStringLiteral("webshow")), rig.browsers.made[0]);
    EXPECT_TRUE(rig.browsers.made[0]->isVisible());
    EXPECT_FALSE(home().control(QStringLiteral("lblTopImages"))->isVisible());
}

// On a display too small for the screen the course pages scroll with the rest of it, and leave
// the scroll bars free.
TEST_F(WelcomeTest, OnASmallDisplayTheCoursePagesAreOnTheScrollingPage)
{
    rig.display = FixedMetrics(9600, 7200);
    showHome();
    // The screen sits in one scroll area, and the browser must be inside that area's content
    // widget rather than beside it.
    auto* scroll = home().window()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QWidget* pages = home().control(QStringLiteral("webshow"));
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(pages));
    EXPECT_TRUE(pages->isVisible());
}

TEST_F(WelcomeTest, TheBrowserAndTheMusicComeOnceTheScreensShownWithItAreDrawn)
{
    // As the questionnaire's save shows it, with the program screen in front.
    home().show();
    Screen& program = rig.forms.screen(QStringLiteral("frmPProgram"));
    program.show();
    // Straight after show nothing is made yet. The browser and the player wait until both windows
    // are exposed.
    EXPECT_TRUE(rig.browsers.made.isEmpty());
    EXPECT_EQ(rig.media.backgroundPlayer(), nullptr);
    // Waits up to five seconds for the browser, then checks that both windows had been drawn by
    // then.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.browsers.made.isEmpty(); }, 5000));
    EXPECT_TRUE(program.window()->windowHandle()->isExposed());
    EXPECT_TRUE(home().window()->windowHandle()->isExposed());
    EXPECT_NE(rig.media.backgroundPlayer(), nullptr);
    ASSERT_EQ(rig.browsers.made.size(), 1);
    EXPECT_EQ(rig.browsers.made[0]->navigations,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\index.htm")});
    EXPECT_EQ(home().control(QStringLiteral("webshow")), rig.browsers.made[0]);
}

TEST_F(WelcomeTest, ShowPageLoadsTheScreenFirstAndNavigates)
{
    // showPage before any show loads the screen, whose load goes to the index, and then goes to
    // the page asked for: two navigations on one browser.
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    ASSERT_EQ(rig.browsers.made.size(), 1);
    EXPECT_EQ(rig.browsers.made[0]->navigations,
        (QStringList{QStringLiteral("/opt/pravanta\\Courses\\index.htm"),
            QStringLiteral("/opt/pravanta\\Courses\\credits.htm")}));
    home().setOffline(false);
    EXPECT_FALSE(rig.browsers.made[0]->offline());
}

TEST_F(WelcomeTest, WithoutABrowserItSaysSoAndKeepsWorking)
{
    // With no browser, load puts a QLabel that mentions the browser where webshow goes. showPage
    // then returns without making one.
    rig.browsers.available = false;
    showHome();
    auto* notice = home().control<QLabel>(QStringLiteral("webshow"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("browser")));
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    EXPECT_EQ(home().webshow(), nullptr);
}

TEST_F(WelcomeTest, ATooYoungUserCannotReachTheProgramOrThePracticeSessions)
{
    // Only the program and practice buttons depend on TooYoungUser here; the yoga button stays
    // enabled.
    rig.session.TooYoungUser = true;
    showHome();
    EXPECT_FALSE(button("imgPProgram")->isEnabled());
    EXPECT_FALSE(button("imgPracticeSession")->isEnabled());
    EXPECT_TRUE(button("imgYoga")->isEnabled());
}

TEST_F(WelcomeTest, EveryShowingShowsTheRestrictionsAndTheMusicAsTheyAreNow)
{
    rig.session.BgMusicOn = true;
    showHome();
    EXPECT_TRUE(button("imgFurtherProgram")->isEnabled());
    EXPECT_TRUE(shows("imgMusicOn"));

    // Shown again while loaded: after a too-young registration, after the player stopped the music.
    rig.session.TooYoungUser = true;
    rig.session.BgMusicOn = false;
    showHome();
    // imgFurtherProgram was enabled at the first showing and is disabled now, so the restrictions
    // are read again on each show, not only on load.
    for (const char* name : {"imgPProgram", "imgPracticeSession", "imgFurtherProgram"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(shows("imgMusicOff"));
    EXPECT_FALSE(shows("imgMusicOn"));

    // The restriction is lifted again on the next show.
    rig.session.TooYoungUser = false;
    showHome();
    EXPECT_TRUE(button("imgPProgram")->isEnabled());
}

TEST_F(WelcomeTest, EscapeAsksBeforeEndingAndExitDoesNot)
{
    showHome();
    // answerNext queues the reply to the next dialog; Cancel keeps the session going.
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    QTest::keyClick(home().window(), Qt::Key_Escape);
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("This will end the Pravanta Session."));
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    EXPECT_EQ(rig.programEnds, 0);

    // The exit overlay ends the program at once, without a second dialog.
    button("imgExitOvr")->click();
    EXPECT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(WelcomeTest, TheWindowsCloseButtonAsksAsEscapeDoes)
{
    showHome();
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    // close() goes through the same question. Cancel leaves the screen visible, and Ok ends the
    // program.
    home().window()->close();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("This will end the Pravanta Session."));
    EXPECT_TRUE(home().isVisible());
    EXPECT_EQ(rig.programEnds, 0);

    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    home().window()->close();
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(WelcomeTest, AnEscapeThatClosedABoxInFrontAsksNothingWhenReleasedHere)
{
    showHome();
    // A dialog parented to the home window takes the press and closes, so the release then reaches
    // the home window alone.
    QDialog box(home().window());
    box.show();
    QTest::keyPress(&box, Qt::Key_Escape);
    ASSERT_FALSE(box.isVisible());
    // The home screen must not react to a release whose press it never got.
    QTest::keyRelease(home().window(), Qt::Key_Escape);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(rig.programEnds, 0);
}

// With large fonts on 800 x 600 pixels the Web site button moves up beside the top bar: Help,
// Credits and Exit keep their designed height, and the Web site ends short of them.
TEST_F(WelcomeTest, WithLargeFontsOnASmallDisplayTheWebSiteLeavesTheTopBarWhole)
{
    rig.display = FixedMetrics(9600, 7200, 96, 1.25);
    showHome();
    // Places are compared in twips through the same display metrics the rig uses.
    const QRectF site = twips::geometry(button("imgURL"), rig.display);
    for (const char* name : {"imghelp", "imgCredits", "imgExit"}) {
        const QRectF place = twips::geometry(button(name), rig.display);
        EXPECT_EQ(place.height(), 400) << name;
        EXPECT_FALSE(place.intersects(site)) << name;
    }
}

TEST_F(WelcomeTest, YogaReturnsToTheIndex)
{
    // The credits page is shown first, so the last index navigation comes from the yoga button and
    // not from the load.
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    button("imgYogaOvr")->click();
    EXPECT_EQ(rig.browsers.made[0]->navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
}

TEST_F(WelcomeTest, AnUnloadedHomeScreenMakesANewBrowserWhenShownAgain)
{
    showHome();
    // unload drops the browser. showPage then loads the screen again, making a second browser, and
    // the later show makes none: two in all, webshow the newer.
    home().unload();
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    showHome();
    // Lets any deferred part of the load run before the browsers are counted.
    processEvents();
    ASSERT_EQ(rig.browsers.made.size(), 2);
    EXPECT_EQ(home().webshow(), rig.browsers.made[1]);
}

// A user logged in with music on and a music clip stored, on the course index.
class MusicTest : public WelcomeTest {
protected:
    // The stored user has the session's name, so switch clicks write bgMusic and the clip to
    // stored(). The clip starts as \\YoganidraBgMusic.wav, which keyword pages compare against.
    MusicTest()
    {
        rig.session.CurrentUserName = QStringLiteral("asha");
        rig.users.entries[QStringLiteral("asha")].user.userName = QStringLiteral("asha");
        rig.session.BgMusicOn = true;
        rig.session.CurrentBgMusicClip = QStringLiteral("\\YoganidraBgMusic.wav");
        showHome();
    }
    // Reads back what the switch and the commands wrote for asha.
    const UserRecord& stored() { return rig.users.entries[QStringLiteral("asha")].user; }
};

TEST_F(MusicTest, APageWithAKeywordSwitchesTheMusicOnceAndNotAgain)
{
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\Course7\\meditation\\index.htm"));
    EXPECT_EQ(rig.session.CurrentBgMusicClip, QStringLiteral("\\MediBgMusic.wav"));
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\\\MediBgMusic.wav")});

    // A second page in the same folder names the clip that is already current, so nothing is
    // opened and nothing is stopped.
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\Course7\\meditation\\med2.htm"));
    EXPECT_EQ(music().opened.size(), 1);
    EXPECT_EQ(music().stops, 0);
    // Whatever the music does, the page is shown.
    EXPECT_EQ(webshow().navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\Course7\\meditation\\med2.htm"));
}

TEST_F(MusicTest, SpokenClipsAreOpenedFromTheirCoursePath)
{
    // A file URL is matched too. This page's spoken clip is kept with its course path and opened
    // as AppPath plus that path, not from WaveFiles.
    home().showPage(QStringLiteral("file:///opt/pravanta/Courses/Course6/symptoms/index.htm"));
    EXPECT_EQ(rig.session.CurrentBgMusicClip,
        QStringLiteral("\\Courses\\Course6\\symptoms\\stress5.wav"));
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course6\\symptoms\\stress5.wav")});
}

TEST_F(MusicTest, KeywordsMatchExactlyAndInTableOrder)
{
    // opened lists files in the order opened. An empty list means no file was opened and the clip
    // stayed as it was.
    const struct {
        const char* address;
        QStringList opened;
        const char* clip;
    } cases[] = {
        {"/opt/pravanta\\Courses\\Course7\\Relaxation\\index.htm", {}, "\\YoganidraBgMusic.wav"},
        {"/opt/pravanta\\Courses\\Course7\\yoganidra\\index.htm", {}, "\\YoganidraBgMusic.wav"},
        // Two keywords: each in turn, the last one stays.
        {"/opt/pravanta\\Courses\\pranayama\\meditation.htm",
            {"/opt/pravanta\\Courses\\WaveFiles\\\\PranaBgMusic.wav",
                "/opt/pravanta\\Courses\\WaveFiles\\\\MediBgMusic.wav"},
            "\\MediBgMusic.wav"},
    };
    // Each row resets the opened list and the current clip, so the rows do not depend on one
    // another.
    for (const auto& c : cases) {
        music().opened.clear();
        rig.session.CurrentBgMusicClip = QStringLiteral("\\YoganidraBgMusic.wav");
        home().showPage(QString::fromLatin1(c.address));
        EXPECT_EQ(music().opened, c.opened) << c.address;
        EXPECT_EQ(rig.session.CurrentBgMusicClip, QString::fromLatin1(c.clip)) << c.address;
    }
}

TEST_F(MusicTest, WithMusicOffPagesChangeNothing)
{
    // Music is switched off first; after that, a keyword page picks no clip, opens no file and
    // stops the player no further.
    button("imgMusicOn")->click();
    // Stops caused by the switch itself are counted before the page, so only further stops would
    // fail the check.
    const int stops = music().stops;
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\Course7\\meditation\\index.htm"));
    EXPECT_EQ(rig.session.CurrentBgMusicClip, QStringLiteral("\\YoganidraBgMusic.wav"));
    EXPECT_TRUE(music().opened.isEmpty());
    EXPECT_EQ(music().stops, stops);
}

TEST_F(MusicTest, TheSwitchTurnsMusicOffAndOnAndKeepsItForTheUser)
{
    EXPECT_TRUE(shows("imgMusicOn"));
    EXPECT_FALSE(shows("imgMusicOff"));
    // The tool tips name what a click does, not the state shown: imgMusicOn, shown while music
    // plays, says Off.
    EXPECT_EQ(button("imgMusicOn")->toolTip(), QStringLiteral("Background Music Off."));
    EXPECT_EQ(button("imgMusicOff")->toolTip(), QStringLiteral("Background Music On."));

    // Off stops the player once, swaps the pictures, and stores bgMusic false together with the
    // current clip.
    button("imgMusicOn")->click();
    EXPECT_FALSE(rig.session.BgMusicOn);
    EXPECT_EQ(music().stops, 1);
    EXPECT_FALSE(shows("imgMusicOn"));
    EXPECT_TRUE(shows("imgMusicOff"));
    EXPECT_FALSE(stored().bgMusic);
    EXPECT_EQ(stored().bgMusicClipName, QStringLiteral("\\YoganidraBgMusic.wav"));

    // On opens the current clip from WaveFiles and stores bgMusic true again.
    button("imgMusicOff")->click();
    EXPECT_TRUE(rig.session.BgMusicOn);
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\\\YoganidraBgMusic.wav")});
    EXPECT_TRUE(shows("imgMusicOn"));
    EXPECT_FALSE(shows("imgMusicOff"));
    EXPECT_TRUE(stored().bgMusic);
}

TEST_F(MusicTest, TurnedOnAgainAfterASpokenClipTheClipPlaysAgain)
{
    // types\\index.htm picks the spoken clip \\Courses\\Course6\\types\\stress3.wav.
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\Course6\\types\\index.htm"));
    button("imgMusicOn")->click();
    music().opened.clear();
    // Turning the music on again reopens that clip from its course path, and the switch stores it.
    button("imgMusicOff")->click();
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course6\\types\\stress3.wav")});
    EXPECT_EQ(stored().bgMusicClipName, QStringLiteral("\\Courses\\Course6\\types\\stress3.wav"));

    // The cmd commands reopen the same spoken clip as well.
    button("cmdMusicOff")->click();
    music().opened.clear();
    button("cmdMusicOn")->click();
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course6\\types\\stress3.wav")});
}

TEST_F(MusicTest, TheSwitchBeforeAnyClipPlaysNothingUntilAPageChoosesOne)
{
    button("imgMusicOn")->click();
    // With the current clip cleared, switching on sets the flag and the picture but opens no file.
    rig.session.CurrentBgMusicClip.clear();
    button("imgMusicOff")->click();
    EXPECT_TRUE(rig.session.BgMusicOn);
    EXPECT_TRUE(music().opened.isEmpty());
    EXPECT_TRUE(shows("imgMusicOn"));

    // The first keyword page then opens its clip: yogasana gives \\YogaBgMusic.wav.
    home().showPage(QStringLiteral("/opt/pravanta\\Courses\\Course7\\yogasana\\ses2_1.htm"));
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\\\YogaBgMusic.wav")});
}

TEST_F(MusicTest, MusicOnAndOffCommandsUseTheirOwnStatements)
{
    // Both commands act on whatever clip is current in the session.
    rig.session.CurrentBgMusicClip = QStringLiteral("\\OmBgMusic.wav");
    button("cmdMusicOff")->click();
    EXPECT_FALSE(rig.session.BgMusicOn);
    EXPECT_FALSE(stored().bgMusic);
    EXPECT_EQ(stored().bgMusicClipName, QString()); // the clip is the switch's to keep
    EXPECT_EQ(music().stops, 1);
    EXPECT_TRUE(shows("imgMusicOff"));
    EXPECT_FALSE(shows("imgMusicOn"));

    // cmdMusicOn opens the current clip and stores bgMusic true, leaving the stored clip name to
    // the switch.
    button("cmdMusicOn")->click();
    EXPECT_TRUE(rig.session.BgMusicOn);
    EXPECT_TRUE(stored().bgMusic);
    EXPECT_EQ(music().opened,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\\\OmBgMusic.wav")});
    EXPECT_TRUE(shows("imgMusicOn"));
}

TEST_F(MusicTest, AStoreThatRefusesLeavesTheMusicWorking)
{
    // failWrites makes the fake store refuse every save. The session and the player still follow
    // the click.
    rig.users.failWrites = true;
    button("imgMusicOn")->click();
    EXPECT_FALSE(rig.session.BgMusicOn);
    EXPECT_EQ(music().stops, 1);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(MusicTest, TheVolumeControlSetsThePlayerAndKeepsItsPlace)
{
    // The slider starts at 10. The expected player volume falls by 100 for each step below 10, so
    // 3 gives -700 and 4 gives -600, while 0 gives -10000.
    auto* volume = home().control<QSlider>(QStringLiteral("sldVolume"));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->value(), 10);
    volume->setValue(3);
    EXPECT_EQ(music().volume(), -700);
    volume->setValue(0);
    EXPECT_EQ(music().volume(), -10000);
    volume->setValue(4);
    // After an unload and a new show the slider comes back at 4, and the player is set from it.
    home().unload();
    showHome();
    EXPECT_EQ(home().control<QSlider>(QStringLiteral("sldVolume"))->value(), 4);
    EXPECT_EQ(music().volume(), -600);
}

TEST_F(WelcomeTest, LoadWithMusicOffShowsTheOffPictureOnly)
{
    // Even with music off, load makes the background player and keeps it hidden; only the off
    // picture shows.
    showHome();
    EXPECT_NE(rig.media.backgroundPlayer(), nullptr);
    EXPECT_FALSE(rig.media.backgroundPlayer()->isVisible());
    EXPECT_TRUE(shows("imgMusicOff"));
    EXPECT_FALSE(shows("imgMusicOn"));
}

TEST_F(WelcomeTest, HomeStopsTheMusicAndGoesBackToTheLogin)
{
    rig.session.BgMusicOn = true;
    showHome();
    rig.forms.show(QStringLiteral("frmPProgram"));
    // Home stops the player once, turns music off in the session, shows the login, and unloads
    // both the other screen and the home screen itself.
    button("imgHomeOvr")->click();
    EXPECT_EQ(rig.media.backgroundPlayer()->stops, 1);
    EXPECT_FALSE(rig.session.BgMusicOn);
    EXPECT_TRUE(visible("frmLogin"));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmPProgram")));
    EXPECT_FALSE(home().isLoaded());
}

TEST_F(WelcomeTest, WithoutAUserTheProgramAndPracticeAreRefused)
{
    showHome();
    // The list is cleared each round, so the count checks that button alone. With no
    // CurrentUserName each button shows one Ok-only dialog and loads nothing.
    for (const char* name : {"imgPProgramOvr", "imgPracticeSessionOvr"}) {
        rig.dialogs.shown.clear();
        button(name)->click();
        ASSERT_EQ(rig.dialogs.shown.size(), 1) << name;
        EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Please register as new user first."));
        EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("Pravanta"));
        EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::Ok);
    }
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmPProgram")));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmPracticeSession")));
}

TEST_F(WelcomeTest, TheProgramAndThePracticeSessionsTakeTurns)
{
    rig.session.CurrentUserName = QStringLiteral("asha");
    showHome();
    // A video screen is shown first to check that opening the program unloads it; the program is
    // unloaded in turn when the practice sessions open.
    rig.forms.show(QStringLiteral("frmAsanaVideo"));
    button("imgPProgramOvr")->click();
    EXPECT_TRUE(visible("frmPProgram"));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmAsanaVideo")));

    button("imgPracticeSessionOvr")->click();
    EXPECT_TRUE(visible("frmPracticeSession"));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmPProgram")));
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(WelcomeTest, TheFurtherProgramAsksForAUserThenTheMedicalDetails)
{
    showHome();
    // With no user, only the select-user dialog appears and the medical screen stays unloaded.
    button("imgFurtherProgramOvr")->click();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text,
        QStringLiteral("Please select the UserName from User login or Register as New user."));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmMedicalDetails")));

    rig.session.CurrentUserName = QStringLiteral("asha");
    // A user without saved medical details is told to fill them in and is sent to
    // frmMedicalDetails instead.
    button("imgFurtherProgramOvr")->click();
    ASSERT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_EQ(rig.dialogs.shown[1].text, QStringLiteral("Please Fill the Medical Details First."));
    EXPECT_TRUE(visible("frmMedicalDetails"));
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmFurtherProgram")));

    rig.session.MedicalDetailsSaved = true;
    // With MedicalDetailsSaved set, the further program opens and no new dialog appears.
    button("imgFurtherProgramOvr")->click();
    EXPECT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_TRUE(visible("frmFurtherProgram"));
}

TEST_F(WelcomeTest, HelpOpensTheHelpFileOwnedByTheHomeScreen)
{
    showHome();
    // The help file is AppPath plus \\help.chm, and the home window is its owner.
    button("imgHelpOvr")->click();
    ASSERT_EQ(rig.help.requests.size(), 1);
    EXPECT_EQ(rig.help.requests[0].file, QStringLiteral("/opt/pravanta\\help.chm"));
    EXPECT_EQ(rig.help.requests[0].owner, home().window());
    // A help file that is not there shows nothing and asks nothing.
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(home().isVisible());
}

TEST_F(WelcomeTest, F1OpensTheHelpAtTheHomeScreensPage)
{
    showHome();
    // F1 goes to the same help file with the topic music.htm.
    QTest::keyClick(home().window(), Qt::Key_F1);
    ASSERT_EQ(rig.help.requests.size(), 1);
    EXPECT_EQ(rig.help.requests[0].file, QStringLiteral("/opt/pravanta\\help.chm"));
    EXPECT_EQ(rig.help.requests[0].topic, QStringLiteral("music.htm"));
    EXPECT_EQ(rig.help.requests[0].owner, home().window());
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(WelcomeTest, TheMakersPagesAreTheCourseFoldersOwnUnlessSetOtherwise)
{
    showHome();
    webshow().setOffline(true);
    button("imgCreditsOvr")->click();
    EXPECT_EQ(webshow().navigations.last(), QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    EXPECT_FALSE(webshow().offline());
    button("imgCopyRightOv")->click();
    EXPECT_EQ(webshow().navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\softwarecreated.htm"));
    webshow().setOffline(true);
    button("imgURLOvr")->click();
    EXPECT_EQ(webshow().navigations.last(), QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    EXPECT_FALSE(webshow().offline());
    EXPECT_EQ(button("imgURL")->text(), QStringLiteral("Web site"));

    // Values written under organisation and application Pravanta, in the fixture's settings
    // folder, are read at the next load. The button then shows the address as its text.
    home().unload();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pravanta"),
        QStringLiteral("Pravanta"));
    settings.setValue(
        QStringLiteral("MakersPages/WebSite"), QStringLiteral("https://pravanta.example/"));
    settings.setValue(QStringLiteral("MakersPages/Credits"),
        QStringLiteral("https://pravanta.example/credits.htm"));
    settings.sync();
    showHome();
    EXPECT_EQ(button("imgURL")->text(), QStringLiteral("https://pravanta.example/"));
    button("imgURLOvr")->click();
    EXPECT_EQ(webshow().navigations.last(), QStringLiteral("https://pravanta.example/"));
    // The CoursePages found in Forms has showCredits, which now goes to the Credits setting.
    CoursePages* pages = rig.forms.find<CoursePages>();
    ASSERT_NE(pages, nullptr);
    pages->showCredits();
    EXPECT_EQ(webshow().navigations.last(), QStringLiteral("https://pravanta.example/credits.htm"));
}

} // namespace
