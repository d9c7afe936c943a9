#pragma once

#include <QDialog>

#include "store/ReminderStore.h"
#include "store/WorkBreakStore.h"

class ReminderDesktop;

class QCheckBox;
class QTimeEdit;

// A user's reminder setting: on or off, the days of the week and the time.
class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    ReminderDialog(const ReminderSetting& setting, QWidget* parent);

    // The setting as chosen.
    ReminderSetting setting() const;

private:
    void showOn(bool on);

    QCheckBox* on_;
    QList<QCheckBox*> days_;
    QTimeEdit* at_;
};

// Keeps a user's new reminder setting and makes the desktop start the background mode while any
// user has reminders or work breaks on (`desktop` may be none). Gives what to tell the user;
// empty when all went well.
QString applyReminder(ReminderStore& reminders, WorkBreakStore* workBreaks,
    ReminderDesktop* desktop, const QString& userName, const ReminderSetting& setting);
// Makes the desktop start the background mode while any user has reminders or work breaks on,
// and not when nobody has; false when the desktop could not be set (`desktop` may be none:
// true). A store that cannot be read leaves the desktop as it is. Without `workBreaks` (a run
// with no such store) only the reminders count.
bool desktopFollowsReminders(
    ReminderStore& reminders, WorkBreakStore* workBreaks, ReminderDesktop* desktop);
