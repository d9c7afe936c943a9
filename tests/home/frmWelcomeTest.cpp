#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "home/frmWelcome.h"
#include "support/Doubles.h"

namespace {

class WelcomeTest : public ::testing::Test {
protected:
    WelcomeTest()
    {
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.addScreen<frmWelcome>();
    }
    frmWelcome& home() { return rig.forms.get<frmWelcome>(); }
    QAbstractButton* button(const char* name)
    {
        return home().control<QAbstractButton>(QString::fromLatin1(name));
    }

    TestRig rig;
};

TEST_F(WelcomeTest, LoadShowsTheCourseIndexInWebshow)
{
    home().show();
    EXPECT_EQ(home().window()->windowTitle(), QStringLiteral("Welcome"));
    ASSERT_EQ(rig.browsers.made.size(), 1);
    EXPECT_EQ(rig.browsers.made[0]->navigations,
        QStringList{QStringLiteral("/opt/pravanta\\Courses\\index.htm")});
    EXPECT_EQ(home().control(QStringLiteral("webshow")), rig.browsers.made[0]);
    EXPECT_TRUE(rig.browsers.made[0]->isVisible());
    EXPECT_FALSE(home().control(QStringLiteral("lblTopImages"))->isVisible());
}

TEST_F(WelcomeTest, ShowPageLoadsTheScreenFirstAndNavigates)
{
    home().ShowPage(QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    ASSERT_EQ(rig.browsers.made.size(), 1);
    EXPECT_EQ(rig.browsers.made[0]->navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    home().SetOffline(false);
    EXPECT_FALSE(rig.browsers.made[0]->offline());
}

TEST_F(WelcomeTest, WithoutABrowserItSaysSoAndKeepsWorking)
{
    rig.browsers.available = false;
    home().show();
    auto* notice = home().control<QLabel>(QStringLiteral("webshow"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("browser")));
    home().ShowPage(QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    EXPECT_EQ(home().webshow(), nullptr);
}

TEST_F(WelcomeTest, ATooYoungUserCannotReachTheProgramOrThePracticeSessions)
{
    rig.session.TooYoungUser = true;
    home().show();
    EXPECT_FALSE(button("imgPProgram")->isEnabled());
    EXPECT_FALSE(button("imgPracticeSession")->isEnabled());
    EXPECT_TRUE(button("imgYoga")->isEnabled());
}

TEST_F(WelcomeTest, EscapeAsksBeforeEndingAndExitDoesNot)
{
    home().show();
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    QTest::keyRelease(home().window(), Qt::Key_Escape);
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("This will end the Pravanta Session."));
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    EXPECT_EQ(rig.programEnds, 0);

    button("imgExitOvr")->click();
    EXPECT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(WelcomeTest, YogaReturnsToTheIndex)
{
    home().ShowPage(QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    button("imgYogaOvr")->click();
    EXPECT_EQ(rig.browsers.made[0]->navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
}

TEST_F(WelcomeTest, AnUnloadedHomeScreenMakesANewBrowserWhenShownAgain)
{
    home().show();
    home().unload();
    home().ShowPage(QStringLiteral("/opt/pravanta\\Courses\\index.htm"));
    home().show();
    processEvents();
    ASSERT_EQ(rig.browsers.made.size(), 2);
    EXPECT_EQ(home().webshow(), rig.browsers.made[1]);
}

} // namespace
