/*
 * Drives the work-break settings box that My Progress opens for ASHA. shown() reads each control
 * back into a WorkBreakSetting, which is compared with what the fake user store keeps. The tests
 * cover opening on the kept setting and saving changes, the defaults and which controls are
 * enabled, and the minute range. They also cover the look, keyboard and screen-reader reach, typed
 * times, and the messages when the setting cannot be read or saved. A successful save also tells
 * the fake desktop, whose recorded calls are checked.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include "reminders/SettingsBoxFixture.h"
#include "support/LookCheck.h"

namespace {

class WorkBreakDialogTest : public SettingsBoxTest {
protected:
    WorkBreakDialogTest()
    {
        // Someone wants the background mode started whatever ASHA chooses.
        rig.users.reminders["RAVI"] = ReminderSetting{true, 1, QTime(8, 0)};
    }

    QDialog* openDialog() { return openBox("cmdWorkBreaks", "dlgWorkBreaks"); }
    // Finds a named control; a missing one is reported with its name, and null is returned.
    template <typename T> static T* in(QDialog* dialog, const char* name)
    {
        T* control = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    // Day boxes are named chkDay1 to chkDay7; in shown(), day d maps to bit d - 1.
    static QCheckBox* day(QDialog* dialog, int day)
    {
        return dialog->findChild<QCheckBox*>(QStringLiteral("chkDay%1").arg(day));
    }
    // What the box shows, read back control by control.
    static WorkBreakSetting shown(QDialog* dialog)
    {
        WorkBreakSetting setting;
        setting.on = in<QCheckBox>(dialog, "chkWorkBreaks")->isChecked();
        setting.days = 0;
        for (int d = 1; d <= 7; ++d) {
            setting.days |= day(dialog, d)->isChecked() ? 1 << (d - 1) : 0;
        }
        setting.from = in<QTimeEdit>(dialog, "timFrom")->time();
        setting.until = in<QTimeEdit>(dialog, "timUntil")->time();
        setting.minutes = in<QSpinBox>(dialog, "spnMinutes")->value();
        // The minutes come from each combo's item data, not from its index or text.
        setting.reliefMinutes = in<QComboBox>(dialog, "cboRelief")->currentData().toInt();
        // With the daily session unchecked, the prevention minutes read as 0 whatever the combo
        // holds, and the box saves them the same way.
        setting.preventionMinutes = in<QCheckBox>(dialog, "chkPrevention")->isChecked()
            ? in<QComboBox>(dialog, "cboPrevention")->currentData().toInt()
            : 0;
        setting.preventionAt = in<QTimeEdit>(dialog, "timPrevention")->time();
        return setting;
    }
};

// Differs from the defaults in every field the defaults test checks, so a match in shown() proves
// each of those controls was loaded.
WorkBreakSetting kept()
{
    WorkBreakSetting setting;
    setting.on = true;
    setting.days = 0x0F; // Monday to Thursday
    setting.from = QTime(8, 30);
    setting.until = QTime(17, 0);
    setting.minutes = 45;
    setting.reliefMinutes = 10;
    setting.preventionMinutes = 15;
    setting.preventionAt = QTime(12, 30);
    return setting;
}

TEST_F(WorkBreakDialogTest, OpensOnTheKeptSettingAndKeepsWhatIsChosen)
{
    rig.users.workBreaks["ASHA"] = kept();
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shown(dialog), kept());

    // Thursday off and Saturday on turn 0x0F into 0x07 plus 0x20, which is 0x27.
    day(dialog, 4)->setChecked(false);
    day(dialog, 6)->setChecked(true);
    in<QTimeEdit>(dialog, "timFrom")->setTime(QTime(22, 0));
    // An until before from, spanning midnight, is kept as chosen.
    in<QTimeEdit>(dialog, "timUntil")->setTime(QTime(6, 15));
    in<QSpinBox>(dialog, "spnMinutes")->setValue(120);
    // Relief item 2 carries 15 minutes and prevention item 1 carries 30, as the expected setting
    // below records.
    in<QComboBox>(dialog, "cboRelief")->setCurrentIndex(2);
    in<QComboBox>(dialog, "cboPrevention")->setCurrentIndex(1);
    in<QTimeEdit>(dialog, "timPrevention")->setTime(QTime(2, 45));
    ok(dialog)->click();
    processEvents();

    WorkBreakSetting chosen = kept();
    chosen.days = 0x27; // Monday to Wednesday and Saturday
    chosen.from = QTime(22, 0);
    chosen.until = QTime(6, 15);
    chosen.minutes = 120;
    chosen.reliefMinutes = 15;
    chosen.preventionMinutes = 30;
    chosen.preventionAt = QTime(2, 45);
    EXPECT_EQ(rig.users.workBreakSettings.workBreaks("ASHA"), chosen);
    // Saving tells the desktop exactly once, with no message shown.
    EXPECT_EQ(desktop.calls, QStringList{"on"});
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    // Without the daily prevention session; turned off, the rest is kept as it was.
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shown(dialog), chosen);
    in<QCheckBox>(dialog, "chkPrevention")->setChecked(false);
    in<QCheckBox>(dialog, "chkWorkBreaks")->setChecked(false);
    ok(dialog)->click();
    processEvents();
    chosen.on = false;
    chosen.preventionMinutes = 0;
    // Turning the breaks off keeps the days, times and minutes; only the prevention minutes drop
    // to 0, because its box is unchecked.
    EXPECT_EQ(rig.users.workBreakSettings.workBreaks("ASHA"), chosen);
}

TEST_F(WorkBreakDialogTest, ANewUserStartsFromTheDefaultsWithinTheirRanges)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    const WorkBreakSetting defaults = shown(dialog);
    EXPECT_FALSE(defaults.on);
    EXPECT_EQ(defaults.days, 0x1F); // Monday to Friday
    EXPECT_EQ(defaults.from, QTime(9, 0));
    EXPECT_EQ(defaults.until, QTime(18, 0));
    EXPECT_EQ(defaults.minutes, 50);
    EXPECT_EQ(defaults.reliefMinutes, 5);
    EXPECT_EQ(defaults.preventionMinutes, 0);

    // Off, nothing below the switch can be changed; on, all but the daily session until it is
    // chosen.
    const char* const below[] = {"chkDay1", "timFrom", "timUntil", "spnMinutes", "cboRelief",
        "chkPrevention", "cboPrevention", "timPrevention"};
    // chkDay1 stands for all the day boxes here.
    for (const char* name : below) {
        EXPECT_FALSE(dialog->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    in<QCheckBox>(dialog, "chkWorkBreaks")->setChecked(true);
    for (const char* name : below) {
        const bool daily =
            QByteArray(name) == "cboPrevention" || QByteArray(name) == "timPrevention";
        EXPECT_EQ(dialog->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), !daily)
            << name;
    }
    in<QCheckBox>(dialog, "chkPrevention")->setChecked(true);
    EXPECT_TRUE(in<QComboBox>(dialog, "cboPrevention")->isEnabled());
    EXPECT_TRUE(in<QTimeEdit>(dialog, "timPrevention")->isEnabled());

    // Minutes of work outside 20 to 120 are not taken; breaks on need a working day.
    auto* minutes = in<QSpinBox>(dialog, "spnMinutes");
    minutes->setValue(5);
    // The spin box clamps its value: 5 becomes 20 and 500 becomes 120.
    EXPECT_EQ(minutes->value(), 20);
    minutes->setValue(500);
    EXPECT_EQ(minutes->value(), 120);
    for (int d = 1; d <= 5; ++d) {
        day(dialog, d)->setChecked(false);
    }
    // With breaks on and no day checked, OK is disabled.
    EXPECT_FALSE(ok(dialog)->isEnabled());
    day(dialog, 7)->setChecked(true);
    EXPECT_TRUE(ok(dialog)->isEnabled());
    ok(dialog)->click();
    processEvents();
    // The expected value relies on WorkBreakSetting's own defaults matching those the box showed.
    // On top of them: Sunday alone is day 7, bit 6, 0x40; the minutes were clamped to 120; and
    // checking the daily session picked 15 minutes.
    WorkBreakSetting chosen;
    chosen.on = true;
    chosen.days = 0x40;
    chosen.minutes = 120;
    chosen.preventionMinutes = 15;
    EXPECT_EQ(rig.users.workBreakSettings.workBreaks("ASHA"), chosen);
}

TEST_F(WorkBreakDialogTest, HasTheProgramsLook)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    // lookDiffers returns an empty string when the box matches the program's look; the Cancel
    // button is passed along with the box.
    EXPECT_EQ(lookDiffers(
                  dialog, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)),
        "");
    dialog->reject();
}

// Tab goes down the box in the order it is read, every stop with a name a screen reader can say
// (the text fields inside the time and number boxes included); Escape leaves the setting as it
// was, and Enter keeps what the box shows.
TEST_F(WorkBreakDialogTest, TheKeyboardAndAScreenReaderReachEveryControl)
{
    rig.users.workBreaks["ASHA"] = kept();
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* on = in<QCheckBox>(dialog, "chkWorkBreaks");
    on->setFocus();
    // Stops outside the day boxes are listed by name, while the day boxes are only counted, so the
    // expected order has no days in it.
    QStringList order;
    int daysReached = 0;
    bool okReached = false;
    QWidget* focused = on;
    do {
        QWidget* named = focused;
        // The focused widget may be an unnamed or qt_-named inner part, such as a time box's text
        // field, so the loop climbs to the first ancestor with a proper name.
        while (named->objectName().isEmpty() || named->objectName().startsWith("qt_")) {
            named = named->parentWidget();
        }
        daysReached += named->objectName().startsWith("chkDay") ? 1 : 0;
        okReached = okReached || focused == ok(dialog);
        // Neither the day boxes nor the dialog itself go into the order.
        if (!named->objectName().startsWith("chkDay") && named != dialog) {
            order << named->objectName();
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(focused);
        ASSERT_TRUE(reader);
        // Every focus stop, inner parts included, must have a non-empty accessible name.
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty())
            << focused->metaObject()->className() << " " << named->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    } while (focused != on && order.size() < 40);
    order.removeDuplicates(); // a time box's hours and minutes
    EXPECT_EQ(order,
        (QStringList{"chkWorkBreaks", "timFrom", "timUntil", "spnMinutes", "cboRelief",
            "chkPrevention", "cboPrevention", "timPrevention"}));
    // Seven day-box stops in one full round.
    EXPECT_EQ(daysReached, 7);
    EXPECT_TRUE(okReached);

    in<QSpinBox>(dialog, "spnMinutes")->setValue(100);
    // Escape discards the 100 set in the minutes and closes the box.
    QTest::keyClick(on, Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(rig.users.workBreakSettings.workBreaks("ASHA"), kept());
    EXPECT_FALSE(rig.forms.get<frmProgress>().window()->findChild<QDialog*>("dlgWorkBreaks"));

    dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    in<QSpinBox>(dialog, "spnMinutes")->setValue(100);
    auto* firstDay = day(dialog, 1);
    firstDay->setFocus();
    // Return on a day box still accepts the box, so the 100 is saved.
    QTest::keyClick(firstDay, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(rig.users.workBreakSettings.workBreaks("ASHA").minutes, 100);
}

// A time typed after a click in any of the box's times is the time set.
TEST_F(WorkBreakDialogTest, ATimeTypedAfterAClickIsTaken)
{
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    in<QCheckBox>(dialog, "chkWorkBreaks")->setChecked(true);
    in<QCheckBox>(dialog, "chkPrevention")->setChecked(true);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Checking both switches first enables all three time boxes for typing.
    for (const char* name : {"timFrom", "timUntil", "timPrevention"}) {
        auto* time = in<QTimeEdit>(dialog, name);
        QWidget* field = time->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        // The click lands four fifths of the way across the text field, and the four digits typed
        // after it must still make 7:45.
        QTest::mouseClick(
            field, Qt::LeftButton, {}, QPoint(field->width() * 4 / 5, field->height() / 2));
        QTest::keyClicks(field, QStringLiteral("0745"));
        EXPECT_EQ(time->time(), QTime(7, 45)) << name;
    }
    dialog->reject();
}

TEST_F(WorkBreakDialogTest, ASettingThatCannotBeReadOrKeptIsTold)
{
    rig.users.workBreaks["ASHA"] = kept();
    // A failed read shows a message and opens no box.
    rig.users.reads = ReadOutcome::Failed;
    EXPECT_FALSE(openDialog());
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Your work breaks could not be read.");

    rig.users.reads = ReadOutcome::Read;
    // A failed write leaves the kept setting as it was and makes no desktop call.
    rig.users.failWrites = true;
    QDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    in<QSpinBox>(dialog, "spnMinutes")->setValue(100);
    ok(dialog)->click();
    processEvents();
    ASSERT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_EQ(rig.dialogs.shown[1].text, "The work breaks could not be saved.");
    EXPECT_EQ(rig.users.workBreaks["ASHA"], kept());
    EXPECT_TRUE(desktop.calls.isEmpty());

    rig.users.failWrites = false;
    // When the desktop refuses, the setting is still saved, and the message says so.
    desktop.works = false;
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    in<QSpinBox>(dialog, "spnMinutes")->setValue(100);
    ok(dialog)->click();
    processEvents();
    ASSERT_EQ(rig.dialogs.shown.size(), 3);
    EXPECT_TRUE(rig.dialogs.shown[2].text.startsWith("The work breaks are saved, but"));
    EXPECT_EQ(rig.users.workBreaks["ASHA"].minutes, 100);
}

} // namespace
