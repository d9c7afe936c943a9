/*
 * Builds the work-break settings dialog from a WorkBreakSetting, keeps its controls enabled to
 * match its two check boxes, and reads them back into a setting. The constructor fills every
 * control from the given setting, then wires the day boxes, the on box and the prevention box to
 * one handler that calls showOn and allows OK only while breaks are off or some day is checked.
 * setting() turns the controls back into a WorkBreakSetting with whole-minute times.
 * applyWorkBreaks saves that setting, then has the desktop start the background mode, and returns
 * a message only when a step fails.
 */
#include "reminders/WorkBreakDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "controls/ProgramLook.h"
#include "reminders/ReminderDialog.h"
#include "reminders/SettingsRows.h"

namespace {
// The lengths of the office sessions a break may offer, as the catalogue has them.
constexpr int kReliefMinutes[] = {5, 10, 15};
constexpr int kPreventionMinutes[] = {15, 30};

// Each control row of the dialog shares the program's spacing through this.
QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout();
    layout->setSpacing(programLook::kSpacing);
    return layout;
}
} // namespace

WorkBreakDialog::WorkBreakDialog(const WorkBreakSetting& setting, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgWorkBreaks"));
    setWindowTitle(tr("Work breaks"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(
        programLook::kMargin, programLook::kMargin, programLook::kMargin, programLook::kMargin);
    layout->setSpacing(programLook::kMargin);

    on_ = new QCheckBox(tr("Offer me a break in my working day"), this);
    on_->setObjectName(QStringLiteral("chkWorkBreaks"));
    on_->setToolTip(tr("After a spell of work at the computer, a desktop notification offers a "
                       "short office session, also when Pravanta is not running."));
    layout->addWidget(on_);

    auto* form = new QFormLayout();
    form->setHorizontalSpacing(programLook::kMargin);
    form->setVerticalSpacing(programLook::kSpacing);

    QHBoxLayout* dayRow = row();
    // The boxes are kept Monday first, so daysChecked can turn them back into the same bits: a
    // days value of 31 (bits 0 to 4) checks Monday to Friday.
    days_ = addDayBoxes(this, dayRow, setting.days);
    form->addRow(new QLabel(tr("Working days"), this), dayRow);

    QHBoxLayout* hours = row();
    from_ = new QTimeEdit(setting.from, this);
    from_->setObjectName(QStringLiteral("timFrom"));
    // Gives the box hours-and-minutes editing and a spoken name; the box owns its watcher, so the
    // dialog keeps nothing to delete.
    TimeTyping::take(from_, tr("Start of the working hours"));
    until_ = new QTimeEdit(setting.until, this);
    until_->setObjectName(QStringLiteral("timUntil"));
    TimeTyping::take(until_, tr("End of the working hours"));
    hours->addWidget(from_);
    hours->addWidget(new QLabel(tr("to"), this));
    hours->addWidget(until_);
    hours->addStretch();
    form->addRow(tr("Working hours"), hours);

    QHBoxLayout* work = row();
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("spnMinutes"));
    minutes_->setRange(WorkBreakSetting::kShortestWork, WorkBreakSetting::kLongestWork);
    minutes_->setValue(setting.minutes);
    minutes_->setAccessibleName(tr("Minutes of active computer use before a break"));
    // The spin box's own text field gets the same name, as TimeTyping gives the time boxes'
    // fields, so a screen reader announces it as well.
    minutes_->findChild<QLineEdit*>()->setAccessibleName(minutes_->accessibleName());
    work->addWidget(minutes_);
    work->addWidget(new QLabel(tr("minutes of active computer use"), this));
    work->addStretch();
    form->addRow(tr("A break after"), work);

    relief_ = new QComboBox(this);
    relief_->setObjectName(QStringLiteral("cboRelief"));
    for (const int minutes : kReliefMinutes) {
        // Each item carries its length in minutes as data, which setting() reads back through
        // currentData.
        relief_->addItem(tr("Office relief session of %1 minutes").arg(minutes), minutes);
    }
    // findData gives -1 for a stored length that is not offered, say 20, and std::max turns that
    // into index 0, the 5-minute session.
    relief_->setCurrentIndex(std::max(0, relief_->findData(setting.reliefMinutes)));
    relief_->setAccessibleName(tr("The session a break offers"));
    form->addRow(tr("The break"), relief_);
    layout->addLayout(form);

    prevention_ = new QCheckBox(tr("Once a day, also the office prevention session"), this);
    prevention_->setObjectName(QStringLiteral("chkPrevention"));
    layout->addWidget(prevention_);
    auto* daily = new QFormLayout();
    daily->setHorizontalSpacing(programLook::kMargin);
    daily->setVerticalSpacing(programLook::kSpacing);
    QHBoxLayout* session = row();
    preventionMinutes_ = new QComboBox(this);
    preventionMinutes_->setObjectName(QStringLiteral("cboPrevention"));
    for (const int minutes : kPreventionMinutes) {
        preventionMinutes_->addItem(tr("%1 minutes").arg(minutes), minutes);
    }
    // A setting without prevention stores 0 minutes, which is not offered either, so the list
    // falls back to its first item, 15 minutes, while the check box stays unchecked.
    preventionMinutes_->setCurrentIndex(
        std::max(0, preventionMinutes_->findData(setting.preventionMinutes)));
    preventionMinutes_->setAccessibleName(tr("Length of the prevention session"));
    preventionAt_ = new QTimeEdit(setting.preventionAt, this);
    preventionAt_->setObjectName(QStringLiteral("timPrevention"));
    TimeTyping::take(preventionAt_, tr("Time of the prevention session"));
    session->addWidget(preventionMinutes_);
    session->addWidget(new QLabel(tr("at"), this));
    session->addWidget(preventionAt_);
    session->addStretch();
    daily->addRow(tr("The session"), session);
    layout->addLayout(daily);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK needs a working day while breaks are on.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // One handler for every toggle: it refreshes which controls are enabled, then disables OK when
    // breaks are on but no day is checked.
    const auto changed = [this, ok] {
        showOn();
        ok->setEnabled(!on_->isChecked() || daysChecked(days_) != 0);
    };
    for (QCheckBox* box : std::as_const(days_)) {
        connect(box, &QCheckBox::toggled, this, changed);
    }
    connect(on_, &QCheckBox::toggled, this, changed);
    // The prevention box changes only which session controls are enabled, but it goes through the
    // same handler so showOn runs.
    connect(prevention_, &QCheckBox::toggled, this, changed);

    // These are set after the connections, so the handler runs if a state changes; setChecked
    // emits nothing when the state stays as it was, which is why changed() is called once more
    // below.
    on_->setChecked(setting.on);
    prevention_->setChecked(setting.preventionMinutes != 0);
    changed();
    programLook::dress(this);
}

// Every control follows the on box; the prevention session's length and time also need the
// prevention box checked. Disabled day boxes keep their checks, and setting() still reads them.
void WorkBreakDialog::showOn()
{
    const bool on = on_->isChecked();
    for (QWidget* control :
        std::initializer_list<QWidget*>{from_, until_, minutes_, relief_, prevention_}) {
        control->setEnabled(on);
    }
    for (QCheckBox* box : std::as_const(days_)) {
        box->setEnabled(on);
    }
    preventionMinutes_->setEnabled(on && prevention_->isChecked());
    preventionAt_->setEnabled(on && prevention_->isChecked());
}

WorkBreakSetting WorkBreakDialog::setting() const
{
    // Drops seconds and milliseconds, so a time of 08:30:15 is kept as 08:30.
    const auto minute = [](const QTimeEdit* box) {
        return QTime(box->time().hour(), box->time().minute());
    };
    WorkBreakSetting chosen;
    chosen.on = on_->isChecked();
    chosen.days = daysChecked(days_);
    chosen.from = minute(from_);
    chosen.until = minute(until_);
    chosen.minutes = minutes_->value();
    chosen.reliefMinutes = relief_->currentData().toInt();
    // An unchecked prevention box is stored as 0 minutes, which the constructor reads back as
    // unchecked; the time of the session is kept either way.
    chosen.preventionMinutes =
        prevention_->isChecked() ? preventionMinutes_->currentData().toInt() : 0;
    chosen.preventionAt = minute(preventionAt_);
    return chosen;
}

// The setting is saved first; when that fails the desktop is left alone. Otherwise the desktop is
// set up from the reminders and the work breaks together, and an empty string means both steps
// worked.
QString applyWorkBreaks(WorkBreakStore& workBreaks, ReminderStore& reminders,
    ReminderDesktop* desktop, const QString& userName, const WorkBreakSetting& setting)
{
    if (!workBreaks.setWorkBreaks(userName, setting)) {
        return WorkBreakDialog::tr("The work breaks could not be saved.");
    }
    return desktopFollowsReminders(reminders, &workBreaks, desktop)
        ? QString()
        : WorkBreakDialog::tr("The work breaks are saved, but the desktop could not be set to "
                              "start them when you log in.");
}
