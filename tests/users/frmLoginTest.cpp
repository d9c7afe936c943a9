#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/Doubles.h"
#include "users/frmLogin.h"

namespace {

class LoginTest : public ::testing::Test {
protected:
    LoginTest()
    {
        rig.addScreen<frmLogin>();
        login().show();
    }
    frmLogin& login() { return rig.forms.get<frmLogin>(); }
    QComboBox* courses() { return login().control<QComboBox>(QStringLiteral("cmbRegCourse")); }
    QLineEdit* password() { return login().control<QLineEdit>(QStringLiteral("txtPassWord1")); }
    void releaseEscape() { QTest::keyRelease(login().window(), Qt::Key_Escape); }

    TestRig rig;
};

TEST_F(LoginTest, LoadsWithItsCaptionCourseMenuAndTooYoungCleared)
{
    EXPECT_EQ(login().window()->windowTitle(), QStringLiteral("Pravanta(Login)"));
    QStringList entries;
    for (int i = 0; i < courses()->count(); ++i) {
        entries << courses()->itemText(i);
    }
    EXPECT_EQ(entries,
        (QStringList{"Relief in Home", ".....RH-10 Minutes", ".....RH-20 Minutes",
            ".....RH-30 Minutes", ".....RH-40 Minutes", ".....RH-50 Minutes", ".....RH-60 Minutes",
            "Prevention (Home)", ".....PH-15 Minutes", ".....PH-30 Minutes", ".....PH-45 Minutes",
            ".....PH-60 Minutes"}));
    EXPECT_EQ(courses()->currentText(), QStringLiteral("Regular Courses..."));
    for (const char* name : {"Image1", "UserName", "imgOK", "imgOK1", "imgEdit", "imgEdit1",
             "imgPlay", "imgPlay1", "imgNewUser", "imgNewUser1", "imgQuickTour", "imgQuickTour1",
             "imgExit", "imgExitOvr"}) {
        EXPECT_NE(login().control(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(login().control(QStringLiteral("imgNewUser"))->toolTip(),
        QStringLiteral("New User Registration Form"));
    EXPECT_EQ(login().control(QStringLiteral("imgQuickTour"))->toolTip(),
        QStringLiteral("Pravanta Tour"));
}

TEST_F(LoginTest, EveryShowingStartsFromLoad)
{
    login().unload();
    rig.session.TooYoungUser = true;
    login().show();
    EXPECT_FALSE(rig.session.TooYoungUser);
    EXPECT_EQ(courses()->count(), 12);
}

TEST_F(LoginTest, ThePasswordTakesEightCharactersShownAsStars)
{
    password()->setFocus();
    QTest::keyClicks(password(), QStringLiteral("abcdefghi"));
    EXPECT_EQ(password()->text(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
}

TEST_F(LoginTest, EnterInThePasswordBoxPressesOk)
{
    QSignalSpy ok(
        login().control<QAbstractButton>(QStringLiteral("imgOK1")), &QAbstractButton::clicked);
    QTest::keyClick(password(), Qt::Key_A);
    EXPECT_EQ(ok.count(), 0);
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
}

TEST_F(LoginTest, EscapeAsksWithAnEmptyPromptAndCancelLeavesTheScreenAsItWas)
{
    QTest::keyClicks(password(), QStringLiteral("secret"));
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    releaseEscape();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QString());
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::OkCancel);
    EXPECT_TRUE(login().isVisible());
    EXPECT_EQ(password()->text(), QStringLiteral("secret"));
    EXPECT_EQ(rig.programEnds, 0);
}

TEST_F(LoginTest, EscapeAndOkEndTheProgram)
{
    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    releaseEscape();
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(login().isLoaded());
}

TEST_F(LoginTest, ExitEndsTheProgramWithoutAsking)
{
    login().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(login().isLoaded());
}

} // namespace
