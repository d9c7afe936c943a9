#pragma once

#include <QDialog>

#include "store/ReminderStore.h"
#include "store/WorkBreakStore.h"

class ReminderDesktop;

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTimeEdit;

// A user's work breaks: on or off, the working days and hours, the minutes of active computer use
// before a break, the office relief session a break offers, and the office prevention session
// once a day at a chosen time, or none.
class WorkBreakDialog : public QDialog {
    Q_OBJECT
public:
    WorkBreakDialog(const WorkBreakSetting& setting, QWidget* parent);

    // The setting as chosen.
    WorkBreakSetting setting() const;

private:
    void showOn();

    QCheckBox* on_;
    QList<QCheckBox*> days_;
    QTimeEdit* from_;
    QTimeEdit* until_;
    QSpinBox* minutes_;
    QComboBox* relief_;
    QCheckBox* prevention_;
    QComboBox* preventionMinutes_;
    QTimeEdit* preventionAt_;
};

// Keeps a user's new work-break setting and makes the desktop start the background mode as the
// users' reminders and work breaks need it (`desktop` may be none). Gives what to tell the user;
// empty when all went well.
QString applyWorkBreaks(WorkBreakStore& workBreaks, ReminderStore& reminders,
    ReminderDesktop* desktop, const QString& userName, const WorkBreakSetting& setting);
