/*
 * Checks start-up: appPathFrom trimming a trailing separator, the screen-size thresholds, the
 * order Main works in and the splash's look. LoginProbe is registered under the login screen's
 * name, so Main loads it in place of the login and it records the state at that moment. The
 * parameterised run checks that at most one warning was shown before the login loaded, that the
 * splash was already unloaded and that the login was modal with AppPath set.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include "app/CoursePath.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "support/Doubles.h"

namespace {

const QString kWarning = QStringLiteral(
    "You may not be able to see Pravanta properly unless you set the resolution to 800 X 600 or "
    "higher.");

// A single separator of either kind is dropped, so a drive root keeps only its letter and a bare
// slash becomes empty.
TEST(AppPath, DropsOnlyATrailingSeparator)
{
    const struct {
        const char* folder;
        const char* appPath;
    } cases[] = {
        {"C:\\Apps\\Coach", "C:\\Apps\\Coach"},
        {"D:\\", "D:"},
        {"/opt/pravanta", "/opt/pravanta"},
        {"/opt/pravanta/", "/opt/pravanta"},
        {"/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appPathFrom(QString::fromLatin1(c.folder)), QString::fromLatin1(c.appPath))
            << c.folder;
    }
}

// Both twip sizes must exceed the limits, 10800 wide and 8640 high; at 15 twips a pixel 10815 by
// 8655 is 721 by 577 pixels and passes.
TEST(ScreenCheck, PassesOnlyAboveBothThresholds)
{
    const struct {
        int width;
        int height;
        bool tooSmall;
    } cases[] = {
        {12000, 9000, false}, // 800 x 600 at 96 dpi
        {9600, 7200, true}, // 640 x 480
        {12000, 8640, true}, // exactly the height limit
        {10800, 9000, true}, // exactly the width limit
        {10815, 8655, false}, // one pixel more each way
        {9600, 9000, true}, // wide enough only in height
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screenTooSmall(c.width, c.height), c.tooSmall) << c.width << " x " << c.height;
    }
}

// Stands in for the login screen: records what had happened by the time it loaded, then lets
// the start-up go on by hiding itself.
class LoginProbe : public Screen {
public:
    static constexpr const char* kName = "frmLogin";
    LoginProbe(Forms& forms, Services& services)
        : Screen(forms, QString::fromLatin1(kName)), services_(services)
    {
    }
    // These start at the values a failed check would give, so a Form_Load that never ran fails the
    // expectations.
    int messagesBeforeLoad = -1;
    bool splashLoadedAtLoad = true;
    QString appPathAtLoad;
    bool shownModal = false;

protected:
    void createControls(QWidget*) override { }
    void Form_Load() override
    {
        // Assumes the rig's dialogs are the scripted kind, whose record of shown messages is read
        // here.
        auto& rig = static_cast<ScriptedDialogs&>(services_.dialogs);
        messagesBeforeLoad = rig.shown.size();
        splashLoadedAtLoad = services_.forms.isLoaded(QString::fromLatin1(frmSplash::kName));
        appPathAtLoad = services_.session.AppPath;
        // Deferred to the next event-loop pass so the modal show has happened when modality is
        // read; hiding then lets Main go on and return.
        QTimer::singleShot(0, this, [this] {
            shownModal = window()->isModal();
            hide();
        });
    }

private:
    Services& services_;
};

struct StartCase {
    int width;
    int height;
    bool warned;
};

class StartupRun : public ::testing::TestWithParam<StartCase> { };

TEST_P(StartupRun, SplashThenFolderThenCheckThenModalLogin)
{
    // 12000 by 9000 twips passes the check, while 9600 by 7200 is too small and must produce
    // exactly one warning.
    TestRig rig(FixedMetrics(GetParam().width, GetParam().height));
    rig.addScreen<frmSplash>();
    rig.addScreen<LoginProbe>();

    Main(rig.services);

    auto& login = rig.forms.get<LoginProbe>();
    const int expectedMessages = GetParam().warned ? 1 : 0;
    ASSERT_EQ(rig.dialogs.shown.size(), expectedMessages);
    if (GetParam().warned) {
        const auto& message = rig.dialogs.shown.first();
        EXPECT_EQ(message.text, kWarning);
        EXPECT_EQ(message.title, QStringLiteral("Pravanta"));
        EXPECT_EQ(message.buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(message.icon, Dialogs::Icon::None);
    }
    EXPECT_EQ(login.messagesBeforeLoad, expectedMessages);
    EXPECT_FALSE(login.splashLoadedAtLoad);
    EXPECT_TRUE(login.shownModal);
    EXPECT_EQ(login.appPathAtLoad, appPathFrom(QCoreApplication::applicationDirPath()));
    // Guards against both sides being empty, which would make the comparison above pass trivially.
    EXPECT_FALSE(login.appPathAtLoad.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupRun,
    ::testing::Values(StartCase{12000, 9000, false}, StartCase{9600, 7200, true}));

TEST(Splash, ShowsTheArtworkWithoutCaption)
{
    TestRig rig;
    rig.addScreen<frmSplash>();
    auto& splash = rig.forms.get<frmSplash>();
    // Unlike show, the splash must already be visible and painted when this returns.
    splash.showAtOnce();
    ASSERT_TRUE(splash.isVisible());
    // On the screen, not only asked for: the paint before returning reached it.
    ASSERT_NE(splash.window()->windowHandle(), nullptr);
    EXPECT_TRUE(splash.window()->windowHandle()->isExposed());
    EXPECT_TRUE(splash.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(splash.control(QStringLiteral("Image1")), nullptr);
    // 7200 x 4800 twips at 15 twips a pixel.
    EXPECT_EQ(splash.window()->size(), QSize(480, 320));
}

} // namespace
