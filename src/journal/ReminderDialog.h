#pragma once

#include <QDialog>

#include "store/ReminderStore.h"

class ReminderDesktop;

class QCheckBox;
class QLineEdit;
class QTimeEdit;

// A user's reminder setting: on or off, the days of the week and the time.
class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    ReminderDialog(const ReminderSetting& setting, QWidget* parent);

    // The setting as chosen.
    ReminderSetting setting() const;

    // The day boxes' labels, Monday first.
    static QStringList dayNames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOn(bool on);

    QCheckBox* on_;
    QList<QCheckBox*> days_;
    QTimeEdit* at_;
    QLineEdit* atField_; // the time's text, where it is typed
};

// Keeps a user's new reminder setting and makes the desktop start the background reminders while
// any user has them on (`desktop` may be none). Gives what to tell the user; empty when all went
// well.
QString applyReminder(ReminderStore& reminders, ReminderDesktop* desktop, const QString& userName,
    const ReminderSetting& setting);
// Makes the desktop start the background reminders while any user has them on, and not when
// nobody has; false when the desktop could not be set (`desktop` may be none: true).
bool desktopFollowsReminders(ReminderStore& reminders, ReminderDesktop* desktop);
