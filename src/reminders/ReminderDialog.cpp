/*
 * Builds the dialog that edits one user's reminder setting and turns its controls back into a
 * ReminderSetting. It also saves a setting and points the desktop's start of the background mode
 * at all stored users. The constructor fills the controls from the given setting; setting() reads
 * them back. applyReminder() saves and then calls desktopFollowsReminders(), which reads every
 * user to choose on or off.
 */
#include "reminders/ReminderDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "controls/ProgramLook.h"
#include "desktop/ReminderDesktop.h"
#include "reminders/SettingsRows.h"

namespace {
// A reminder turned on for the first time.
const QTime kFirstTime(18, 0);
} // namespace

ReminderDialog::ReminderDialog(const ReminderSetting& setting, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReminders"));
    setWindowTitle(tr("Reminders"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(
        programLook::kMargin, programLook::kMargin, programLook::kMargin, programLook::kMargin);
    layout->setSpacing(programLook::kMargin);

    on_ = new QCheckBox(tr("Remind me to practise"), this);
    on_->setObjectName(QStringLiteral("chkReminders"));
    on_->setToolTip(tr("A desktop notification on the days and at the time below, also when "
                       "Pravanta is not running."));
    layout->addWidget(on_);

    auto* form = new QFormLayout();
    form->setHorizontalSpacing(programLook::kMargin);
    form->setVerticalSpacing(programLook::kSpacing);
    auto* dayRow = new QHBoxLayout();
    dayRow->setSpacing(programLook::kSpacing);
    // Every day, until the user chooses.
    const int days = setting.days != 0 ? setting.days : ReminderSetting::kEveryDay;
    days_ = addDayBoxes(this, dayRow, days);
    auto* daysLabel = new QLabel(tr("On"), this);
    form->addRow(daysLabel, dayRow);
    at_ = new QTimeEdit(setting.at.isValid() ? setting.at : kFirstTime, this);
    at_->setObjectName(QStringLiteral("timReminder"));
    TimeTyping::take(at_, tr("Time of the reminder"));
    form->addRow(tr("At"), at_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(on_, &QCheckBox::toggled, this, &ReminderDialog::showOn);
    // OK needs a day to remind on while reminders are on.
    const auto check = [this, ok = buttons->button(QDialogButtonBox::Ok)] {
        // With reminders on and no day ticked, OK is greyed. With reminders off, OK stays enabled
        // even with no day ticked, and days 0 is then returned.
        ok->setEnabled(!on_->isChecked() || this->setting().days != 0);
    };
    for (QCheckBox* box : std::as_const(days_)) {
        connect(box, &QCheckBox::toggled, this, check);
    }
    connect(on_, &QCheckBox::toggled, this, check);

    // setChecked only emits toggled when the state changes. For an off setting, nothing fires, so
    // showOn is called directly to grey the days and the time.
    on_->setChecked(setting.on);
    showOn(setting.on);
    programLook::dress(this);
}

void ReminderDialog::showOn(bool on)
{
    for (QCheckBox* box : std::as_const(days_)) {
        box->setEnabled(on);
    }
    at_->setEnabled(on);
}

ReminderSetting ReminderDialog::setting() const
{
    ReminderSetting chosen;
    chosen.on = on_->isChecked();
    chosen.days = daysChecked(days_);
    // Seconds and milliseconds are dropped, so a stored 18:00:30 comes back as 18:00.
    chosen.at = QTime(at_->time().hour(), at_->time().minute());
    return chosen;
}

QString applyReminder(ReminderStore& reminders, WorkBreakStore* workBreaks,
    ReminderDesktop* desktop, const QString& userName, const ReminderSetting& setting)
{
    // A failed save returns its message at once and leaves the desktop untouched.
    if (!reminders.setReminder(userName, setting)) {
        return QCoreApplication::translate("ReminderDialog", "The reminder could not be saved.");
    }
    return desktopFollowsReminders(reminders, workBreaks, desktop)
        ? QString()
        : QCoreApplication::translate("ReminderDialog",
              "The reminder is saved, but the desktop could not be set to start "
              "reminders when you log in.");
}

bool desktopFollowsReminders(
    ReminderStore& reminders, WorkBreakStore* workBreaks, ReminderDesktop* desktop)
{
    if (!desktop) {
        return true;
    }
    // This reads every user, not just the one edited, because the desktop's start serves them all.
    const std::optional<QList<UserReminder>> reminded = reminders.remindedUsers();
    const std::optional<QList<UserWorkBreaks>> breaks =
        workBreaks ? workBreaks->workBreakUsers() : QList<UserWorkBreaks>();
    if (!reminded || !breaks) {
        // Returning true here means applyReminder shows no desktop warning when a store cannot be
        // read.
        return true;
    }
    // For example, one reminded user and no work breaks calls remindersOn(); no users of either
    // kind calls remindersOff(). That call's result is returned.
    return reminded->isEmpty() && breaks->isEmpty() ? desktop->remindersOff()
                                                    : desktop->remindersOn();
}
