/*
 * Tests how the program puts its background reminders on the desktop and how users set them. The
 * quoting of the program path for an autostart Exec line is checked case by case;
 * XdgReminderDesktop is run against a configuration folder inside a temporary directory to check
 * that the entry appears, is replaced, is removed and survives a failed write; and the reminders
 * dialog is driven through the settings-box fixture, whose fake desktop records each "on" and
 * "off" call and whose fake store can be made to refuse writes.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include "desktop/ReminderDesktop.h"
#include "journal/WriteFaults.h"
#include "journal/frmProgress.h"
#include "reminders/RemindersFixture.h"
#include "reminders/SettingsBoxFixture.h"
#include "support/Doubles.h"
#include "support/FakeReminderDesktop.h"
#include "support/LookCheck.h"

namespace {

TEST(ReminderDesktop, QuotesTheProgramAsADesktopEntryExecLineNeedsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/lib/pravanta/pravanta", R"("/usr/lib/pravanta/pravanta")"},
        {"/home/asha/my apps/pravanta", R"("/home/asha/my apps/pravanta")"},
        {R"(/opt/a"b$c`d\e/pravanta)", R"("/opt/a\\"b\\$c\\`d\\\\e/pravanta")"},
        {"/opt/100%/pravanta", R"("/opt/100%%/pravanta")"},
    };
    for (const auto& [program, quoted] : cases) {
        EXPECT_EQ(
            XdgReminderDesktop::execQuoted(QString::fromUtf8(program)), QString::fromUtf8(quoted))
            << program;
    }
}

// The desktop's autostart entry in a configuration folder of the test's own.
class XdgReminderDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Entry paths are worked out from XDG_CONFIG_HOME, so pointing it into the temporary
        // directory keeps the user's real autostart folder untouched.
        qputenv("XDG_CONFIG_HOME", temp.filePath("config").toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", before_); }

    QTemporaryDir temp;

private:
    // Read when the fixture is built, before SetUp changes the variable, so TearDown can put back
    // the value the process started with.
    const QByteArray before_ = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(XdgReminderDesktopTest, TheAutostartEntryComesAndGoesAndTheBackgroundStartsAtOnce)
{
    const QString entry = temp.filePath("config/autostart/org.pravanta.Pravanta-reminders.desktop");
    EXPECT_EQ(XdgReminderDesktop::entryPath(), entry);

    XdgReminderDesktop desktop(writeStandIn(temp));
    EXPECT_TRUE(desktop.remindersOn());
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nExec=\"%1\" --reminders\n").arg(temp.filePath("stand-in"))))
        << text.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return standInStarts(temp) == "--reminders\n"; }, 5000))
        << standInStarts(temp).toStdString();
    // On again: one entry still.
    EXPECT_TRUE(desktop.remindersOn());
    EXPECT_TRUE(QFile::exists(entry));

    EXPECT_TRUE(desktop.remindersOff());
    EXPECT_FALSE(QFile::exists(entry));
    // Turning off with no entry left still reports success.
    EXPECT_TRUE(desktop.remindersOff());
}

// An autostart entry that is a link (to the shell's start-up file, say) was not made by the
// program: turning reminders on puts the program's own entry in its place, and the file it
// pointed to stays as it was.
TEST_F(XdgReminderDesktopTest, AnEntryThatIsALinkIsReplacedAndWhatItPointedToStays)
{
    const QString entry = XdgReminderDesktop::entryPath();
    const QString bashrc = temp.filePath("bashrc");
    {
        QFile file(bashrc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("export PATH\n");
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
    ASSERT_TRUE(QFile::link(bashrc, entry));
    XdgReminderDesktop desktop(writeStandIn(temp));
    EXPECT_TRUE(desktop.remindersOn());
    // The link itself is replaced by a regular file; following it and writing through would have
    // changed bashrc.
    EXPECT_FALSE(QFileInfo(entry).isSymLink());
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("[Desktop Entry]\n"));
    QFile kept(bashrc);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "export PATH\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !standInStarts(temp).isEmpty(); }, 5000));
}

TEST_F(XdgReminderDesktopTest, AnEntryThatCannotBeWrittenWholeIsReportedAndTheOldOneStays)
{
    const QString entry = XdgReminderDesktop::entryPath();
    const QByteArray old = "[Desktop Entry]\nType=Application\n";
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    XdgReminderDesktop desktop(writeStandIn(temp));
    {
        // The entry is longer than any file may now grow, as on a disk that fills up.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.set());
        // The new entry is larger than the size limit allows, so the write fails and remindersOn
        // reports false.
        EXPECT_FALSE(desktop.remindersOn());
    }
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Only the entry file is in the folder, so the failed write left no partial or extra file
    // beside it.
    EXPECT_EQ(QDir(QFileInfo(entry).absolutePath()).entryList(QDir::Files),
        QStringList{QFileInfo(entry).fileName()});
}

class ReminderDialogTest : public SettingsBoxTest {
protected:
    // Opens the settings box through the control named cmdReminders and expects the dialog named
    // dlgReminders.
    QDialog* openDialog() { return openBox("cmdReminders", "dlgReminders"); }
};

TEST_F(ReminderDialogTest, TurningRemindersOnKeepsTheSettingAndStartsThemOnTheDesktop)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto* on = dialog->findChild<QCheckBox*>("chkReminders");
    auto* time = dialog->findChild<QTimeEdit*>("timReminder");
    EXPECT_FALSE(on->isChecked());
    EXPECT_FALSE(time->isEnabled());
    on->setChecked(true);
    EXPECT_TRUE(time->isEnabled());
    for (int day = 1; day <= 7; ++day) {
        // Days 1 to 5 checked and 6 and 7 cleared; day n is bit n-1, so the days kept come to
        // 1+2+4+8+16 = 0x1F, as the setting checked below expects.
        dialog->findChild<QCheckBox*>(QStringLiteral("chkDay%1").arg(day))->setChecked(day <= 5);
    }
    time->setTime(QTime(7, 15));
    ok(dialog)->click();
    processEvents();

    const ReminderSetting weekdays{true, 0x1F, QTime(7, 15)};
    EXPECT_EQ(rig.users.reminderSettings.reminder("ASHA"), weekdays);
    // One call to the desktop and no message box: the setting was kept and reminders were put on
    // the desktop.
    EXPECT_EQ(desktop.calls, QStringList{"on"});
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    // The dialog shows the kept setting next time; no day chosen, no OK.
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("chkReminders")->isChecked());
    EXPECT_EQ(dialog->findChild<QTimeEdit*>("timReminder")->time(), QTime(7, 15));
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("chkDay6")->isChecked());
    for (int day = 1; day <= 5; ++day) {
        dialog->findChild<QCheckBox*>(QStringLiteral("chkDay%1").arg(day))->setChecked(false);
    }
    // With every day cleared the OK button is disabled, so a reminder with no day cannot be
    // accepted; the dialog is closed with reject and nothing is kept.
    EXPECT_FALSE(ok(dialog)->isEnabled());
    dialog->reject();
}

TEST_F(ReminderDialogTest, HasTheProgramsLook)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(lookDiffers(
                  dialog, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)),
        "");
    dialog->reject();
}

// Every control Tab stops at has a name a screen reader can say, the time's own text field
// included (the reader is told of the field's focus).
TEST_F(ReminderDialogTest, EveryTabStopHasAName)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QCheckBox*>("chkReminders")->setChecked(true);
    int stops = 0;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Only controls visible in the dialog that accept Tab focus count as stops; hidden or
        // click-only widgets are skipped.
        if (!control->isVisibleTo(dialog) || !(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        ++stops;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(reader);
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    EXPECT_GE(stops, 11); // the switch, seven days, the time and its field, OK and Cancel
    dialog->reject();
}

// A time typed after a click anywhere in the box is the time set.
TEST_F(ReminderDialogTest, ATimeTypedAfterAClickIsTaken)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QCheckBox*>("chkReminders")->setChecked(true);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* time = dialog->findChild<QTimeEdit*>("timReminder");
    QWidget* field = time->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    for (const double across : {0.1, 0.5, 0.8}) {
        // Focus is moved away first so each click in the field arrives from outside, whichever
        // part of the time the click lands on.
        dialog->findChild<QCheckBox*>("chkDay1")->setFocus();
        const QPoint at(static_cast<int>(field->width() * across), field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
        QTest::keyClicks(field, QStringLiteral("16:42"));
        EXPECT_EQ(time->time(), QTime(16, 42)) << across;
        // Reset to a different time so the next round cannot pass on the value left by this one.
        time->setTime(QTime(7, 5));
    }
    // Without the colon, too.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    // Typed as four digits with no separator, 0930 must still give 9:30.
    QTest::keyClicks(field, QStringLiteral("0930"));
    EXPECT_EQ(time->time(), QTime(9, 30));
    dialog->reject();
}

TEST_F(ReminderDialogTest, TheLastUserTurningThemOffTakesThemOffTheDesktopUnlessOthersTakeBreaks)
{
    // What keeps RAVI wanting the background mode: reminders of his own, or work breaks.
    const std::function<void(bool)> ravi[] = {
        [this](bool on) { rig.users.reminders["RAVI"] = ReminderSetting{on, 1, QTime(8, 0)}; },
        [this](bool on) {
            WorkBreakSetting breaks;
            breaks.on = on;
            rig.users.workBreaks["RAVI"] = breaks;
        },
    };
    for (const auto& raviWants : ravi) {
        // Traces which of the two cases failed: 0 for RAVI's own reminders, 1 for his work breaks.
        SCOPED_TRACE(&raviWants - ravi);
        // The fake desktop and stores are cleared each round, so the second case does not inherit
        // the first one's calls or settings.
        desktop.calls.clear();
        rig.users.reminders.clear();
        rig.users.workBreaks.clear();
        rig.users.reminders["ASHA"] = ReminderSetting{true, 1, QTime(7, 0)};
        raviWants(true);
        QDialog* dialog = openDialog();
        ASSERT_TRUE(dialog);
        dialog->findChild<QCheckBox*>("chkReminders")->setChecked(false);
        ok(dialog)->click();
        processEvents();
        // RAVI still wants the background mode.
        EXPECT_FALSE(rig.users.reminderSettings.reminder("ASHA").on);
        // ASHA's reminder is kept off, but because RAVI still wants the background mode the
        // desktop is asked for "on", not "off".
        EXPECT_EQ(desktop.calls, QStringList{"on"});

        raviWants(false);
        dialog = openDialog();
        ASSERT_TRUE(dialog);
        // The dialog opens with ASHA's reminder already off; with nobody wanting the background
        // mode any more, accepting it adds "off".
        ok(dialog)->click();
        processEvents();
        EXPECT_EQ(desktop.calls, (QStringList{"on", "off"}));
    }
}

TEST_F(ReminderDialogTest, ASettingThatCannotBeKeptIsTold)
{
    rig.users.failWrites = true;
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QCheckBox*>("chkReminders")->setChecked(true);
    ok(dialog)->click();
    processEvents();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "The reminder could not be saved.");
    // The store refused the setting, so the desktop was never called: the setting is saved before
    // the desktop is touched.
    EXPECT_TRUE(desktop.calls.isEmpty());

    rig.users.failWrites = false;
    desktop.works = false;
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QCheckBox*>("chkReminders")->setChecked(true);
    ok(dialog)->click();
    processEvents();
    // The message list is not cleared between the two attempts, so the second message is at index
    // 1.
    ASSERT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_TRUE(rig.dialogs.shown[1].text.startsWith("The reminder is saved, but"));
    // When the desktop fails, the setting is still kept as on and only the desktop step is
    // reported.
    EXPECT_TRUE(rig.users.reminderSettings.reminder("ASHA").on);
}

} // namespace
