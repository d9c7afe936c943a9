#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include "ProgramScreens.h"
#include "app/CoursePages.h"
#include "controls/Dialogs.h"
#include "controls/InterfaceFont.h"
#include "core/Translation.h"
#include "engines/BrowserLoader.h"
#include "journal/frmProgress.h"
#include "playback/frmAsanaVideo.h"
#include "reminders/ReminderDialog.h"
#include "reminders/WorkBreakDialog.h"
#include "support/Doubles.h"

// Renders every screen of the program to <screen>.png in the folder PRAVANTA_SCREENSHOTS names,
// as a new user sees it on the display it runs on: the user Asha, registered, with a program of
// six techniques and a few weeks of practice, and the course pages in the real browser; then the
// program's own boxes (reminders, the choice to continue a program, the user file's messages).
// scripts/screenshots runs it on virtual displays of several sizes and font settings, and in the
// languages the program speaks: the screens speak the one the desktop's locale asks for.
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

QString folder()
{
    return qEnvironmentVariable("PRAVANTA_SCREENSHOTS");
}

void save(QWidget* window, const QString& name)
{
    const QString file = QDir(folder()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
}

// The display the renderer runs on, as the screens would meet it.
FixedMetrics thisDisplay()
{
    const ScreenMetrics screen;
    return FixedMetrics(
        screen.widthTwips(), screen.heightTwips(), screen.logicalDpi(), screen.devicePixelRatio());
}

// Some weeks of practice with ratings, so that the progress screen shows what it is for.
void practised(FakeUserStores& users, const QDate& today)
{
    const struct {
        int daysAgo;
        JournalEntry::Kind kind;
        const char* item;
        int seconds;
        int before;
        int after;
    } days[] = {
        {0, JournalEntry::Kind::Relief, "RH-10", 600, 4, 2},
        {1, JournalEntry::Kind::Program, "", 1500, 3, 2},
        {2, JournalEntry::Kind::Prevention, "PH-15", 900, 4, 3},
        {4, JournalEntry::Kind::Program, "", 1500, 5, 3},
        {5, JournalEntry::Kind::Relief, "RH-20", 1200, 3, 1},
        {9, JournalEntry::Kind::Program, "", 1320, 4, 2},
        {12, JournalEntry::Kind::Relief, "RH-10", 600, 5, 4},
        {20, JournalEntry::Kind::Prevention, "PH-15", 900, 3, 3},
    };
    for (const auto& day : days) {
        JournalEntry entry;
        entry.kind = day.kind;
        entry.item = QString::fromLatin1(day.item);
        entry.startedAt = QDateTime(today.addDays(-day.daysAgo), QTime(7, 30));
        entry.feelBefore = day.before;
        entry.feelAfter = day.after;
        const qint64 entryNo = users.journal.beginEntry(QStringLiteral("ASHA"), entry);
        users.journal.completeEntry(entryNo, day.seconds, JournalEntry::Outcome::Ended);
    }
}

TEST(RenderScreens, EveryScreenToAPicture)
{
    ASSERT_FALSE(folder().isEmpty()) << "PRAVANTA_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder()));
    const Translation translation(QStringLiteral(PRAVANTA_BINARY_DIR));
    useInterfaceFont();
    for (const QString& name : programScreenNames()) {
        TestRig rig(thisDisplay());
        rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        rig.session.UserIsFemale = QStringLiteral("True");
        rig.session.FreshPrescription = true;
        for (int slot : kProgramSlots) {
            rig.session.UserAsanaRow[slot] = 200;
        }
        rig.users.entries[QStringLiteral("ASHA")].user.userName = QStringLiteral("ASHA");
        practised(rig.users, rig.clock.today());
        const QString appPath = rig.session.AppPath;
        BrowserLoader browsers(appPath, CourseFiles(appPath));
        Services services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, browsers,
            rig.media, rig.printing, rig.users.accounts, rig.users.journal,
            rig.users.reminderSettings, rig.users.userFiles, rig.users.workBreakSettings, rig.help};
        addProgramScreens(rig.forms, services);
        Screen& screen = rig.forms.screen(name);
        screen.show();
        if (screen.name() == QLatin1String(CoursePages::kName)) {
            rig.forms.find<CoursePages>()->showPage(
                appPath + QStringLiteral("\\Courses\\index.htm"));
            settle(4000);
        }
        settle(300);
        ASSERT_TRUE(screen.window()) << name.toStdString();
        save(screen.window(), name);
        rig.forms.endProgram();
        processEvents();
    }
}

// Asha registered and logged in, the course beside the program.
void logInAsha(TestRig& rig)
{
    rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
    rig.session.CurrentUserName = QStringLiteral("ASHA");
    rig.users.entries[QStringLiteral("ASHA")].user.userName = QStringLiteral("ASHA");
}

// The technique player on the two longest sessions of the home menus, as each starts: the
// feeling question asked, and the session's first part under what plays.
TEST(RenderScreens, ThePlayerOnItsLongestSessionsToPictures)
{
    ASSERT_FALSE(folder().isEmpty()) << "PRAVANTA_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder()));
    const Translation translation(QStringLiteral(PRAVANTA_BINARY_DIR));
    useInterfaceFont();
    TestRig rig(thisDisplay());
    logInAsha(rig);
    addProgramScreens(rig.forms, rig.services);
    auto& player = rig.forms.get<frmAsanaVideo>();
    player.playCourse1(60, QStringLiteral("h"));
    player.show();
    settle(300);
    save(player.window(), QStringLiteral("frmAsanaVideo-PH-60"));
    player.unload();
    player.playCourse(60, QStringLiteral("h"));
    player.show();
    settle(300);
    save(player.window(), QStringLiteral("frmAsanaVideo-RH-60"));
    rig.forms.endProgram();
    processEvents();
}

// My Progress of a user with work breaks: a week of breaks offered, taken, skipped and natural,
// the sessions of those taken rated before and after.
TEST(RenderScreens, MyProgressWithWorkBreaksToAPicture)
{
    ASSERT_FALSE(folder().isEmpty()) << "PRAVANTA_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder()));
    useInterfaceFont();
    TestRig rig(thisDisplay());
    logInAsha(rig);
    practised(rig.users, rig.clock.today());
    WorkBreakSetting setting;
    setting.on = true;
    rig.users.workBreaks[QStringLiteral("ASHA")] = setting;
    const QDate monday = rig.clock.today().addDays(1 - rig.clock.today().dayOfWeek());
    QList<WorkBreakEvent>& breaks = rig.users.breakEvents[QStringLiteral("ASHA")];
    for (int day = 0; day < 5; ++day) {
        const QDateTime offered(monday.addDays(day), QTime(11, 0));
        breaks << WorkBreakEvent{offered, BreakKind::Offered}
               << WorkBreakEvent{offered.addSecs(20),
                      day == 2 ? BreakKind::Skipped : BreakKind::Taken}
               << WorkBreakEvent{offered.addSecs(3 * 3600), BreakKind::Natural};
        if (day != 2) {
            JournalEntry session;
            session.kind = JournalEntry::Kind::Relief;
            session.startedAt = offered.addSecs(60);
            session.feelBefore = 4 - day % 2;
            session.feelAfter = 2;
            rig.users.journal.completeEntry(
                rig.users.journal.beginEntry(QStringLiteral("ASHA"), session), 300,
                JournalEntry::Outcome::Ended);
        }
    }
    rig.addScreen<frmProgress>();
    rig.forms.get<frmProgress>().show();
    settle(300);
    save(rig.forms.get<frmProgress>().window(), QStringLiteral("frmProgress-breaks"));
    rig.forms.endProgram();
    processEvents();
}

// Pictures the box that `ask` opens, then closes it.
void pictureBox(const QString& name, const std::function<void()>& ask)
{
    QTimer::singleShot(300, [name] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box) << name.toStdString();
        save(box, name);
        box->close();
    });
    ask();
    processEvents();
}

TEST(RenderScreens, TheProgramsOwnBoxesToPictures)
{
    ASSERT_FALSE(folder().isEmpty()) << "PRAVANTA_SCREENSHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder()));
    const Translation translation(QStringLiteral(PRAVANTA_BINARY_DIR));
    useInterfaceFont();

    ReminderSetting setting;
    setting.on = true;
    setting.days = 0b0010101;
    setting.at = QTime(7, 30);
    ReminderDialog reminders(setting, nullptr);
    reminders.show();
    settle(300);
    save(&reminders, QStringLiteral("dlgReminders"));
    reminders.close();

    WorkBreakSetting breaks;
    breaks.on = true;
    breaks.reliefMinutes = 10;
    breaks.preventionMinutes = 15;
    breaks.preventionAt = QTime(13, 30);
    WorkBreakDialog workBreaks(breaks, nullptr);
    workBreaks.show();
    settle(300);
    save(&workBreaks, QStringLiteral("dlgWorkBreaks"));
    workBreaks.close();

    MessageBoxDialogs dialogs;
    pictureBox(QStringLiteral("dlgContinueProgram"), [&dialogs] {
        dialogs.chooseOne(QStringLiteral("Continue your program?"),
            QStringLiteral("Your last program stopped at Shavasana. Press 1 to continue where you "
                           "stopped, or 2 (or Esc) to start from the beginning."),
            {QStringLiteral("Continue where you stopped"),
                QStringLiteral("Start from the beginning")},
            {}, nullptr);
    });
    pictureBox(QStringLiteral("dlgUserFileReplace"), [&dialogs] {
        dialogs.chooseOne(QStringLiteral("Add a user from a file"),
            QStringLiteral("A user named ASHA is already registered here. Replace that user, "
                           "with all of their practice, by the one in the file, or add the one "
                           "in the file under another name?"),
            {QStringLiteral("Replace ASHA"), QStringLiteral("Another name")}, {}, nullptr);
    });
    pictureBox(QStringLiteral("dlgUserFilePassword"), [&dialogs] {
        dialogs.askText(QStringLiteral("Add a user from a file"),
            QStringLiteral("The password of ASHA, as registered here:"), true, nullptr);
    });
    pictureBox(QStringLiteral("dlgInvalidUserName"), [&dialogs] {
        dialogs.ask(
            {QStringLiteral("Please Enter User Name"), QStringLiteral("Invalid User Name")});
    });
    pictureBox(QStringLiteral("dlgUserFileSaved"), [&dialogs] {
        dialogs.tell(QStringLiteral("Your data has been saved in /home/asha/ASHA.pravanta.json."));
    });
}

} // namespace
