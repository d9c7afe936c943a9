/*
 * Drives the entry screens through a test rig the way a user would, by clicking pictures and
 * buttons, pressing keys and answering dialogs through the rig's doubles. The fixture registers
 * the real login, disclaimer, tour request, quick tour, registration and welcome screens against
 * the rig's services. The screens the flow leads on to are added as placeholders. A test queues
 * the checks for a later screen with steps.then before the click that leads there, nesting one
 * callback per screen in the order the screens appear. The last test opens one SQLite file in two
 * rigs in turn, so a registration kept in the first is read back in the second.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/PrescriptionKeeper.h"
#include "home/frmWelcome.h"
#include "store/UserStores.h"
#include "support/Doubles.h"
#include "users/ScreenSteps.h"
#include "users/frmDisclaimer.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"
#include "users/frmPTour1.h"
#include "users/frmQTRequest.h"

namespace {

const QString kAppPath = QStringLiteral("/opt/pravanta");
// The tour test expects the movie to be handed exactly this string, backslashes included, after
// the Unix-style program folder.
const QString kMovie = kAppPath + QStringLiteral("\\Courses\\PV001.swf");

// The fold expression registers each listed screen under its kName. Each factory captures services
// by reference, so the services must outlive every screen the forms build.
template <typename... Screens> void addScreens(Forms& forms, Services& services)
{
    (forms.add(QString::fromLatin1(Screens::kName),
         [&services](Forms& f) { return std::make_unique<Screens>(f, services); }),
        ...);
    addPlaceholder(forms, "frmMedicalDetails");
    addPlaceholder(forms, "frmPProgram");
}

void addEntryScreens(Forms& forms, Services& services)
{
    addScreens<frmLogin, frmDisclaimer, frmQTRequest, frmPTour1, frmGeneralDetails, frmWelcome>(
        forms, services);
}

// The ways from the login screen to registration, through the disclaimer, the tour request
// and the quick tour.
class EntryFlowTest : public ::testing::Test {
protected:
    // A subclass passes other metrics to run the same screens on another display. The folder and
    // the playable movie are set before any screen is registered.
    explicit EntryFlowTest(FixedMetrics display = FixedMetrics()) : rig(display), steps(rig)
    {
        rig.session.AppPath = kAppPath;
        rig.media.playableMovies = {kMovie};
        addEntryScreens(rig.forms, rig.services);
    }

    template <typename T> T& screen() { return rig.forms.get<T>(); }
    bool visible(const char* name)
    {
        return rig.forms.screen(QString::fromLatin1(name)).isVisible();
    }
    // loaded() asks the forms whether a screen is loaded at all, and is how the tests prove that a
    // screen was closed.
    bool loaded(const char* name) { return rig.forms.isLoaded(QString::fromLatin1(name)); }

    TestRig rig;
    Steps steps;
};

TEST_F(EntryFlowTest, NewUserAgreesAndGoesOnToRegistration)
{
    // A name left by an earlier user and an open program screen, so that the test can show
    // registration clears the one and unloads the other.
    rig.session.CurrentUserName = "EARLIER";
    rig.forms.screen("frmPProgram").show();
    screen<frmLogin>().show();
    // This runs while the disclaimer is up. It queues the tour request's checks before it clicks
    // cmdAgree, which leads on to that screen.
    steps.then([this] {
        auto& disclaimer = screen<frmDisclaimer>();
        ASSERT_TRUE(disclaimer.isVisible());
        EXPECT_FALSE(loaded("frmLogin"));
        EXPECT_EQ(disclaimer.window()->windowTitle(), "Disclaimer ");
        EXPECT_EQ(disclaimer.control<QAbstractButton>("cmdAgree")->text(), "I   Agree");
        EXPECT_EQ(disclaimer.control<QAbstractButton>("cmdNotAccept")->text(), "I  Don't  Agree");
        steps.then([this] {
            auto& request = screen<frmQTRequest>();
            ASSERT_TRUE(request.isVisible());
            EXPECT_EQ(request.window()->windowTitle(), "Quick Tour Request");
            EXPECT_EQ(request.control("imgQTour")->toolTip(), "Click Here For Quick Tour.");
            EXPECT_EQ(
                request.control("imgNewUserReg")->toolTip(), "Click Here For User Registration.");
            click(request, "imgNewUserRegOvr");
        });
        click(disclaimer, "cmdAgree");
    });
    click(screen<frmLogin>(), "imgNewUser1");

    EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
    EXPECT_TRUE(visible("frmGeneralDetails"));
    EXPECT_FALSE(loaded("frmDisclaimer"));
    EXPECT_FALSE(loaded("frmQTRequest"));
    EXPECT_FALSE(loaded("frmPTour1"));
    EXPECT_FALSE(loaded("frmPProgram"));
    EXPECT_FALSE(rig.session.TourNewUser);
    EXPECT_FALSE(rig.session.TourFromRequest);
}

TEST_F(EntryFlowTest, TheTourAfterTheDisclaimerLeadsToRegistrationWithoutAskingAgain)
{
    screen<frmLogin>().show();
    // There is one callback per screen after the login: disclaimer, tour request, then tour. Each
    // one is queued by the callback before it, just ahead of the click that opens its screen.
    steps.then([this] {
        steps.then([this] {
            steps.then([this] {
                auto& tour = screen<frmPTour1>();
                ASSERT_TRUE(tour.isVisible());
                EXPECT_TRUE(rig.session.TourFromRequest);
                EXPECT_FALSE(loaded("frmQTRequest"));
                click(tour, "imgNewUserOvr");
            });
            click(screen<frmQTRequest>(), "imgQTourOvr");
        });
        click(screen<frmDisclaimer>(), "cmdAgree");
    });
    click(screen<frmLogin>(), "imgNewUser1");

    EXPECT_TRUE(visible("frmGeneralDetails"));
    EXPECT_FALSE(loaded("frmPTour1"));
    EXPECT_FALSE(loaded("frmDisclaimer"));
    EXPECT_FALSE(rig.session.TourNewUser);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(EntryFlowTest, TheTourFromTheLoginLeadsThroughTheDisclaimerStraightToRegistration)
{
    screen<frmLogin>().show();
    steps.then([this] {
        auto& tour = screen<frmPTour1>();
        ASSERT_TRUE(tour.isVisible());
        EXPECT_FALSE(loaded("frmLogin"));
        EXPECT_TRUE(tour.control("imgHome")->isVisible());
        ASSERT_EQ(rig.media.movies.size(), 1);
        EXPECT_EQ(rig.media.movies[0]->set, QStringList{kMovie});
        EXPECT_EQ(rig.media.movies[0]->objectName(), "ShockwaveFlash1");
        steps.then([this] {
            // TourNewUser is already set when the disclaimer comes up from the tour. After
            // cmdAgree, the tour request is never loaded, as checked below.
            EXPECT_TRUE(rig.session.TourNewUser);
            click(screen<frmDisclaimer>(), "cmdAgree");
        });
        click(tour, "imgNewUserOvr");
    });
    click(screen<frmLogin>(), "imgQuickTour1");

    EXPECT_TRUE(visible("frmGeneralDetails"));
    EXPECT_FALSE(loaded("frmDisclaimer"));
    EXPECT_FALSE(loaded("frmQTRequest"));
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(EntryFlowTest, TheTourWithoutItsMovieSaysSoAndStillOffersItsWays)
{
    // Keeps the run going between the two tours: a screen that holds nobody's data.
    addPlaceholder(rig.forms, "frmAbout");
    rig.forms.screen("frmAbout").show();
    // One pass uses a media engine that plays movies and one uses none. playableMovies is emptied
    // each time, so in both passes the movie counts as missing and the same message is expected.
    for (const bool moviesPlay : {true, false}) {
        rig.dialogs.shown.clear();
        rig.media.playableMovies.clear();
        rig.media.available = moviesPlay;
        auto& tour = screen<frmPTour1>();
        tour.show();
        ASSERT_EQ(rig.dialogs.shown.size(), 1) << moviesPlay;
        EXPECT_EQ(rig.dialogs.shown[0].text,
            "The Quick Tour file is missing, please reinstall the course.");
        EXPECT_EQ(rig.dialogs.shown[0].title, "Pravanta");
        EXPECT_EQ(tour.window()->windowTitle(), "");
        // At 15 twips a pixel, 9685 / 15 = 645.7 rounds to 646 and 7000 / 15 = 466.7 rounds to
        // 467.
        EXPECT_EQ(tour.window()->size(), QSize(646, 467)); // 9685 by 7000 twips
        EXPECT_TRUE(tour.control("imgHome")->isVisible());
        EXPECT_TRUE(tour.control("imgNewUser")->isEnabled());
        EXPECT_EQ(tour.control("imgHome")->toolTip(), "Click Here For Login Screen.");

        // The login is unloaded as soon as Home brings it up, and the tour unloads after the
        // click, so the second pass starts as the first did.
        steps.then([this] {
            ASSERT_TRUE(visible("frmLogin"));
            screen<frmLogin>().unload();
        });
        click(tour, "imgHomeOvr");
        EXPECT_FALSE(tour.isLoaded());
    }
}

TEST_F(EntryFlowTest, DontAgreeAsksAndCancelLeavesTheDisclaimerOpen)
{
    auto& disclaimer = screen<frmDisclaimer>();
    disclaimer.show();
    // A Cancel answer must leave the disclaimer up and the program running; a later Ok on the same
    // click ends the program once and unloads the disclaimer.
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    click(disclaimer, "cmdNotAccept");
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    const Dialogs::Message& asked = rig.dialogs.shown[0];
    EXPECT_EQ(asked.text, "This will close the Pravanta Application.");
    EXPECT_EQ(asked.title, "Close Pravanta?");
    EXPECT_EQ(asked.buttons, Dialogs::Buttons::OkCancel);
    EXPECT_EQ(asked.icon, Dialogs::Icon::Critical);
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_TRUE(disclaimer.isVisible());
    EXPECT_EQ(rig.programEnds, 0);

    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    click(disclaimer, "cmdNotAccept");
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(disclaimer.isLoaded());
}

// Keys sent as the keyboard sends them: to the control that has the focus, whose window takes
// what the control leaves.
void pressKey(Screen& screen, const char* control, Qt::Key key)
{
    // ASSERT_NE returns only from this helper, so a missing control marks the calling test failed
    // but lets it go on. The focus is set first so that the key arrives as typed input.
    auto* focused = screen.control(QString::fromLatin1(control));
    ASSERT_NE(focused, nullptr) << control;
    focused->setFocus();
    QTest::keyClick(focused, key);
}

TEST_F(EntryFlowTest, ANewUserReachesRegistrationByKeyboardAloneWithF1ForHelpOnTheWay)
{
    QStringList helpAsked; // the screens F1 asked help for, at their topics
    // takeLast removes the request it checks, so a later F1 can never be matched to an earlier
    // request.
    const auto askHelp = [this, &helpAsked](Screen& screen, const char* control) {
        pressKey(screen, control, Qt::Key_F1);
        ASSERT_FALSE(rig.help.requests.isEmpty());
        const FakeHelpViewer::Request& asked = rig.help.requests.takeLast();
        EXPECT_EQ(asked.file, kAppPath + QStringLiteral("\\help.chm"));
        EXPECT_EQ(asked.owner, screen.window());
        helpAsked << screen.name() + QLatin1Char(':') + asked.topic;
    };
    screen<frmLogin>().show();
    askHelp(screen<frmLogin>(), "imgEdit");
    steps.then([&] {
        auto& disclaimer = screen<frmDisclaimer>();
        askHelp(disclaimer, "TextBox");
        steps.then([&] {
            auto& request = screen<frmQTRequest>();
            askHelp(request, "imgQTour");
            pressKey(request, "imgNewUserReg", Qt::Key_Return);
        });
        // Space and Enter both press the button that has the keyboard.
        pressKey(disclaimer, "cmdAgree", Qt::Key_Return);
    });
    // The keypad's Enter is used here and Return on the other two screens, so both keys are
    // covered.
    pressKey(screen<frmLogin>(), "imgNewUser", Qt::Key_Enter);

    EXPECT_TRUE(visible("frmGeneralDetails"));
    EXPECT_FALSE(loaded("frmDisclaimer"));
    EXPECT_FALSE(loaded("frmQTRequest"));
    // None of these screens has a page of its own: the help opens at its first page.
    EXPECT_EQ(helpAsked, (QStringList{"frmLogin:", "frmDisclaimer:", "frmQTRequest:"}));
}

TEST_F(EntryFlowTest, TheDisclaimerIsReadOnlyAndScrolls)
{
    auto& disclaimer = screen<frmDisclaimer>();
    disclaimer.show();
    auto* document = disclaimer.control<QTextBrowser>("TextBox");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->isReadOnly());
    EXPECT_TRUE(document->toPlainText().contains("Limitation of liability"));
    EXPECT_GT(document->verticalScrollBar()->maximum(), 0);
    // keyClicks sends real key events, so this proves the text ignores typing and not only that a
    // flag is set.
    QTest::keyClicks(document, "typed");
    EXPECT_FALSE(document->toPlainText().contains("typed"));
}

class SmallDisplayDisclaimerTest : public EntryFlowTest {
protected:
    // 9600 by 7200 twips at 15 twips a pixel is a 640 by 480 display.
    SmallDisplayDisclaimerTest() : EntryFlowTest(FixedMetrics(9600, 7200)) { }
};

TEST_F(SmallDisplayDisclaimerTest, OnADisplay480PixelsHighTheDisclaimerStandsNearTheTop)
{
    auto& disclaimer = screen<frmDisclaimer>();
    disclaimer.show();
    processEvents();
    EXPECT_EQ(disclaimer.window()->y(), 7); // 105 twips
}

TEST_F(EntryFlowTest, OnALargerDisplayTheDisclaimerKeepsItsPlace)
{
    auto& disclaimer = screen<frmDisclaimer>();
    disclaimer.show();
    processEvents();
    EXPECT_NE(disclaimer.window()->y(), 7);
}

// The whole way of a user on a real store: registered in one run, back with their program in
// the next.
TEST(EntryOnARealStore, ARegisteredUserLogsInAgainAndFindsTheirProgram)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("users.sqlite");
    // This keeps the 19 levels saved in the first run, so they can be compared with what the
    // second run reads back.
    std::array<int, 19> levels{};
    {
        // The first run lives in this block, so its rig and store are gone before the second run
        // opens the same file.
        TestRig rig;
        UserStores store(file);
        // Everything but the user data comes from the rig's doubles; the user data comes from
        // store, so both runs use users.sqlite.
        Services services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, rig.browsers,
            rig.media, rig.printing, store.accounts, store.journal, store.reminderSettings,
            store.userFiles, store.workBreaks, rig.help};
        addEntryScreens(rig.forms, services);
        Steps steps(rig);
        rig.forms.get<frmLogin>().show();
        steps.then([&] {
            steps.then([&] { click(rig.forms.get<frmQTRequest>(), "imgNewUserRegOvr"); });
            click(rig.forms.get<frmDisclaimer>(), "cmdAgree");
        });
        click(rig.forms.get<frmLogin>(), "imgNewUser1");

        auto& details = rig.forms.get<frmGeneralDetails>();
        ASSERT_TRUE(details.isVisible());
        // Typed in lower case with an apostrophe; the second run expects the name back as O'NEIL.
        QTest::keyClicks(details.control<QLineEdit>("txtFirstName"), "asha");
        QTest::keyClicks(details.control<QLineEdit>("txtLastName"), "o'neil");
        QTest::keyClicks(details.control<QLineEdit>("txtUserName"), "o'neil");
        QTest::keyClicks(details.control<QLineEdit>("txtPassWord"), "Om 108");
        details.control<QComboBox>("cmbYear")->setEditText("1980");
        details.control<QAbstractButton>("OptSex2")->click();
        click(details, "imgNextOvr");
        ASSERT_TRUE(rig.forms.screen("frmMedicalDetails").isVisible());
        EXPECT_TRUE(rig.dialogs.shown.isEmpty());

        // The questionnaire's save fills the rows, then has them kept.
        rig.session.UserAsanaRow[1] = 0;
        rig.session.UserAsanaRow[2] = QDate(2026, 12, 13);
        for (int k = 1; k <= 19; ++k) {
            // k % 3 is zero for k = 3, 6, 9, 12, 15 and 18, so those six levels are 100 and the
            // other thirteen are 300. They sit in rows 3 to 21.
            levels[static_cast<size_t>(k - 1)] = k % 3 ? 300 : 100;
            rig.session.UserAsanaRow[2 + k] =
                static_cast<qint16>(levels[static_cast<size_t>(k - 1)]);
        }
        PrescriptionKeeper* keeper = rig.forms.find<PrescriptionKeeper>();
        ASSERT_NE(keeper, nullptr);
        EXPECT_TRUE(keeper->savePrescription());
    }

    TestRig rig;
    UserStores store(file);
    Services services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, rig.browsers,
        rig.media, rig.printing, store.accounts, store.journal, store.reminderSettings,
        store.userFiles, store.workBreaks, rig.help};
    addEntryScreens(rig.forms, services);
    auto& login = rig.forms.get<frmLogin>();
    login.show();
    auto* names = login.control<QComboBox>("UserName");
    // The list is filled once the screen has been drawn.
    ASSERT_TRUE(QTest::qWaitFor([names] { return names->count() == 1; }, 5000));
    // The list holds one name because only the user registered in the first run is in the file.
    names->setCurrentIndex(0);
    EXPECT_EQ(names->currentText(), "O'NEIL");
    QTest::keyClicks(login.control<QLineEdit>("txtPassWord1"), "Om 108");
    QTest::keyClick(login.control<QLineEdit>("txtPassWord1"), Qt::Key_Return);

    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(rig.forms.screen("frmWelcome").isVisible());
    EXPECT_EQ(rig.session.CurrentUserName, "O'NEIL");
    EXPECT_EQ(rig.session.UsersRow[4], "O'NEIL");
    EXPECT_EQ(rig.session.UserIsFemale, "True");
    EXPECT_EQ(rig.session.UserAsanaRow[2], QDate(2026, 12, 13));
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(rig.session.UserAsanaRow[2 + k].toInt(), levels[static_cast<size_t>(k - 1)]) << k;
    }
}

} // namespace
