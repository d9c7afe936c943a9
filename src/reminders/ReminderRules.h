#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "store/AccountStore.h"
#include "store/JournalStore.h"

struct ScheduleProgress;

// The first moment after `after` at which the setting reminds; invalid when it never does (off,
// or no day chosen).
QDateTime nextReminder(const ReminderSetting& setting, const QDateTime& after);

// Whose reminders come due, from one reading of the settings to the next. Readings come when a
// reminder is due, when the settings change, and after the computer wakes; a user is reminded once
// at a reading however many of their moments passed since the last one (a computer that slept
// through two days reminds once). A setting seen for the first time, or changed, reminds from the
// reading on, never of a moment already past; but a first reading that came late (the store could
// not be read at first) counts from `start`.
class ReminderPlan {
public:
    explicit ReminderPlan(QDateTime start = {}) : start_(std::move(start)) { }

    // The users read at `now` whose reminder came due since the last reading.
    QStringList take(const QList<UserReminder>& reminded, const QDateTime& now);
    // The next moment a user of the last reading is due; invalid when none is.
    QDateTime next() const;

private:
    struct Seen {
        ReminderSetting setting;
        QDateTime since;
    };
    QMap<QString, Seen> seen_;
    QDateTime start_;
    QDateTime now_; // of the last reading
};

// What a reminder says is due today: the day of the learning schedule reached and what it has
// left ("Day 3: Kati Chakrasana and Hastapadasana"); or a relief session, the one the user played
// last, when the schedule is learnt, there is none, or nothing was played for a week. `latest`
// holds the user's latest practices, newest first.
QString reminderText(
    const ScheduleProgress& schedule, const QList<JournalEntry>& latest, QDate today);

// The text of a reminder due today for `userName`, from the stored program and journal.
QString dueToday(
    AccountStore& accounts, JournalStore& journal, const QString& userName, QDate today);

// The reminder's heading.
QString reminderTitle(const QString& userName);
