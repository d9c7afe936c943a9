#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "store/JournalStore.h"

class Grid;
struct ProgramState;

// Practice of the last twelve weeks, day by day. A practice counts on the day it started, even
// when it runs past midnight; a technique counts only within its program, so nothing is counted
// twice.
class PracticeCalendar {
public:
    static constexpr int kWeeks = 12;

    struct Totals {
        int minutes = 0;
        int seconds = 0; // heard in all, before rounding to minutes
        int practices = 0;
    };

    // `entries` may hold any entries; those outside the twelve weeks are passed over.
    PracticeCalendar(QDate today, const QList<JournalEntry>& entries);

    // Monday of the first of the twelve weeks; the last week is the one of today.
    QDate first() const { return first_; }
    QDate today() const { return today_; }
    int minutes(QDate day) const;
    // Whether the day holds a practice, however short.
    bool practised(QDate day) const { return days_.contains(day); }
    // The programs and sessions counted, oldest first.
    const QList<JournalEntry>& practices() const { return practices_; }
    // 0 this week, 1 last week.
    Totals week(int weeksAgo) const;
    // Days in a row with practice, up to today (or yesterday, while today has none yet).
    int streak() const;
    // The calendar in words, a week a line, for a screen reader.
    QString describe() const;

    // Where one started before the first of the weeks: it opens the journal that far back.
    static QDate firstDay(QDate today);

private:
    QDate today_;
    QDate first_;
    QMap<QDate, Totals> days_;
    QMap<QDate, int> seconds_;
    QList<JournalEntry> practices_;
};

// A time heard, short, as the progress screen shows a day or a week: "45 sec" under a minute,
// otherwise (nothing heard included) whole minutes, "12 min".
QString shortDuration(int seconds);
// The same in words, as a screen reader reads a week: "45 seconds", "1 minute", "12 minutes".
QString spokenDuration(int seconds);

// One day of the learning schedule and the techniques it teaches.
struct ScheduleDay {
    int number = 0; // as the schedule labels it
    QStringList techniques;
};

// The days of a learning schedule as the schedule grid shows them.
QList<ScheduleDay> scheduleDays(const Grid& schedule);

// How far along the schedule the user is: the first day not yet learnt (or the last day, when all
// are), and what that day has left to learn (all it teaches, when only its day has not come). A
// day is learnt when each technique it names has been played to its end (a type of Janu
// Sanchalana or Chakrasana also by a heavier type of it) and the user has practised on at least
// as many days as the schedule counts up to it.
struct ScheduleProgress {
    int day = 0;
    int days = 0; // the number of the schedule's last day
    bool allLearnt = false;
    QStringList next;

    QString text() const; // "Day 3 of 6"
};

// `daysPractised`: the days on which the user played a technique to its end.
ScheduleProgress scheduleProgress(
    const QList<ScheduleDay>& days, const QStringList& played, int daysPractised);

// The day of the learning schedule `userName` has reached: the schedule that the prescription in
// the program's UserAsanaRow builds, against the techniques the user has played to the end.
ScheduleProgress scheduleReached(
    ProgramState program, JournalStore& journal, const QString& userName);

// Texts the progress screen and its printed report share.
QString totalsText(const PracticeCalendar::Totals& totals); // "30 min in 3 sessions"
QString practiceName(const JournalEntry& entry); // "Relief session RH-10"
QString heardText(int seconds); // "5:00"
QString outcomeText(JournalEntry::Outcome outcome);
QString startedText(const QDateTime& startedAt); // "Sun 13 Dec 2026 06:00"
QString scheduleText(const ScheduleProgress& progress); // what is left to learn
