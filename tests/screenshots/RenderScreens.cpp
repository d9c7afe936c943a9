#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>

#include "ProgramScreens.h"
#include "app/CoursePages.h"
#include "platform/BrowserLoader.h"
#include "platform/InterfaceFont.h"
#include "support/Doubles.h"

// Renders every screen of the program to <screen>.png in the folder PRAVANTA_SCREENSHOTS names,
// as a new user sees it on a 1024 x 768 display: the user Asha, registered, with a program of
// six techniques, and the course pages in the real browser. scripts/screenshots runs it on a
// virtual display.
namespace {

// The program's slots of the techniques a beginner is given.
constexpr int kProgramSlots[] = {9, 10, 11, 12, 13, 14};

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        processEvents();
    }
}

TEST(RenderScreens, EveryScreenToAPicture)
{
    const QString folder = qEnvironmentVariable("PRAVANTA_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "PRAVANTA_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    useInterfaceFont();
    for (const QString& name : programScreenNames()) {
        TestRig rig(FixedMetrics(15360, 11520));
        rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        rig.session.UserIsFemale = QStringLiteral("True");
        rig.session.FreshPrescription = true;
        for (int slot : kProgramSlots) {
            rig.session.UserAsanaRow[slot] = 200;
        }
        rig.users.entries[QStringLiteral("ASHA")].user.userName = QStringLiteral("ASHA");
        const QString appPath = rig.session.AppPath;
        BrowserLoader browsers(appPath, CourseFiles(appPath));
        Services services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, browsers,
            rig.media, rig.printing, rig.users, rig.help};
        addProgramScreens(rig.forms, services);
        Screen& screen = rig.forms.screen(name);
        screen.show();
        if (screen.name() == QLatin1String(CoursePages::Name)) {
            rig.forms.find<CoursePages>()->ShowPage(
                appPath + QStringLiteral("\\Courses\\index.htm"));
            settle(4000);
        }
        settle(300);
        ASSERT_TRUE(screen.window()) << name.toStdString();
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(screen.window()->grab().save(file)) << file.toStdString();
        rig.forms.endProgram();
        processEvents();
    }
}

} // namespace
