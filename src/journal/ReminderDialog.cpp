/*
 * Lets the user edit a reminder setting, and carries a chosen setting into the store and the
 * desktop. The constructor builds an on/off box, seven day boxes and a time edit from the setting
 * it is given. setting() reads them back into a new ReminderSetting, with the days as a bitmask,
 * Monday in the lowest bit. An event filter on the time edit's text field steers clicks and typed
 * digits between hours and minutes. applyReminder saves a setting and then calls
 * desktopFollowsReminders, which turns the desktop's background reminders on or off by whether any
 * user still has reminders.
 */
#include "journal/ReminderDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "controls/ProgramLook.h"
#include "desktop/ReminderDesktop.h"

namespace {
// A reminder turned on for the first time.
const QTime kFirstTime(18, 0);
} // namespace

QStringList ReminderDialog::dayNames()
{
    return {tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
}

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
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(dayNames()[day - 1], this);
        box->setObjectName(QStringLiteral("chkDay%1").arg(day));
        // Bit day - 1 belongs to the day's box: a mask of 5 checks Monday and Wednesday.
        box->setChecked((days >> (day - 1) & 1) != 0);
        dayRow->addWidget(box);
        days_ << box;
    }
    auto* daysLabel = new QLabel(tr("On"), this);
    form->addRow(daysLabel, dayRow);
    // An invalid stored time starts the box at 18:00.
    at_ = new QTimeEdit(setting.at.isValid() ? setting.at : kFirstTime, this);
    at_->setObjectName(QStringLiteral("timReminder"));
    at_->setDisplayFormat(QStringLiteral("HH:mm"));
    at_->setAccessibleName(tr("Time of the reminder"));
    // The field inside takes the focus and is what a screen reader announces.
    atField_ = at_->findChild<QLineEdit*>();
    atField_->setAccessibleName(at_->accessibleName());
    // The filter sits on the text field, not on the time edit, because the field is what receives
    // the clicks and keys.
    atField_->installEventFilter(this);
    form->addRow(tr("At"), at_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(on_, &QCheckBox::toggled, this, &ReminderDialog::showOn);
    // OK needs a day to remind on while reminders are on.
    const auto check = [this, ok = buttons->button(QDialogButtonBox::Ok)] {
        // The check goes through setting(), so it reads the boxes as they stand at each toggle.
        ok->setEnabled(!on_->isChecked() || this->setting().days != 0);
    };
    for (QCheckBox* box : std::as_const(days_)) {
        connect(box, &QCheckBox::toggled, this, check);
    }
    connect(on_, &QCheckBox::toggled, this, check);

    // setChecked emits toggled only on a change, so for a setting that is off neither showOn nor
    // the check would run. showOn is therefore called directly to set the fields either way.
    on_->setChecked(setting.on);
    showOn(setting.on);
    programLook::dress(this);
}

// A click leaves the cursor inside a full hour or minute, where a typed digit does not fit and is
// dropped, and the time box does not go on to the minutes by itself: after a click the hours are
// selected, two digits of them or a colon go on to the minutes, and a time typed whole ("16:42"
// or "1642") is taken.
bool ReminderDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != atField_) {
        return QDialog::eventFilter(watched, event);
    }
    // The click goes to the field first so its own handling runs. The hour section is then
    // selected over whatever that handling chose, and returning true keeps the click from being
    // handled twice.
    if (event->type() == QEvent::MouseButtonRelease) {
        watched->event(event);
        at_->setSelectedSection(QDateTimeEdit::HourSection);
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    const bool inHours = at_->currentSection() == QDateTimeEdit::HourSection;
    // A colon moves from hours to minutes, and it is swallowed in any section, so it is never
    // typed into the time.
    if (typed == QLatin1String(":")) {
        if (inHours) {
            at_->setSelectedSection(QDateTimeEdit::MinuteSection);
        }
        return true;
    }
    // Anything but a single digit typed in the hours goes to the field unchanged.
    if (!inHours || typed.size() != 1 || !typed.front().isDigit()) {
        return false;
    }
    watched->event(event);
    constexpr int kHourDigits = 2; // "HH:mm"
    // The second hour digit moves on to the minutes. "1642" fills 16, moves on, and puts 4 and 2
    // in the minutes; in "16:42", the colon after 16 arrives in the minutes and is dropped.
    if (atField_->cursorPosition() >= kHourDigits) {
        at_->setSelectedSection(QDateTimeEdit::MinuteSection);
    }
    return true;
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
    for (int day = 0; day < days_.size(); ++day) {
        if (days_[day]->isChecked()) {
            chosen.days |= 1 << day;
        }
    }
    // Seconds are dropped; only the hour and minute are kept.
    chosen.at = QTime(at_->time().hour(), at_->time().minute());
    return chosen;
}

QString applyReminder(ReminderStore& reminders, ReminderDesktop* desktop, const QString& userName,
    const ReminderSetting& setting)
{
    // A failed save stops here, before the desktop is touched.
    if (!reminders.setReminder(userName, setting)) {
        return QCoreApplication::translate("ReminderDialog", "The reminder could not be saved.");
    }
    return desktopFollowsReminders(reminders, desktop)
        ? QString()
        : QCoreApplication::translate("ReminderDialog",
              "The reminder is saved, but the desktop could not be set to start "
              "reminders when you log in.");
}

bool desktopFollowsReminders(ReminderStore& reminders, ReminderDesktop* desktop)
{
    const std::optional<QList<UserReminder>> reminded = reminders.remindedUsers();
    // With no desktop, or when the store cannot list the reminded users, nothing is changed and
    // true is given.
    if (!desktop || !reminded) {
        return true;
    }
    return reminded->isEmpty() ? desktop->remindersOff() : desktop->remindersOn();
}
