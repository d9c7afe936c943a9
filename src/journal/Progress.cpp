/*
 * Turns journal entries into practice figures and translated texts for the progress screen and its
 * printed report. PracticeCalendar takes its entries once, in the constructor. It keeps whole
 * practices started between the first Monday of the twelve weeks and today, and answers its day,
 * week, streak and spoken queries from per-day maps. Schedule progress runs in two steps:
 * scheduleDays reads day labels and technique names off a schedule grid, then scheduleProgress
 * walks those days against the techniques played to their end and the number of practising days.
 */
#include "journal/Progress.h"

#include <algorithm>

#include <QLocale>
#include <QCoreApplication>
#include <QRegularExpression>

#include "app/ProgramRecord.h"
#include "app/Session.h"
#include "grids/TextOnlyGrid.h"
#include "program/LearningSchedule.h"

namespace {
// What is counted: whole practices, not the techniques within a program.
bool whole(const JournalEntry& entry)
{
    return entry.kind != JournalEntry::Kind::Technique;
}

// Rounds to the nearest minute, a half minute up: 29 s gives 0, 30 s gives 1, 89 s gives 1 and 90
// s gives 2.
int minutesOf(int seconds)
{
    return (seconds + 30) / 60;
}

// A technique as the schedule and the program both name it: the schedule writes "Janu Sanchalana
// Type I", the program "Janusanchalana Type I". The family is the name without its type; the
// type is 1 to 3, 0 for a technique that has none.
struct Technique {
    QString family;
    int type = 0;
};

// Lower-cases the name and drops its spaces before matching, so both spellings meet: "Janu
// Sanchalana Type II" and "Janusanchalana Type II" both give family "janusanchalana", type 2. The
// type is the count of i's after a final "type". A name without one to three i's there keeps the
// whole key as its family and type 0.
Technique techniqueOf(const QString& name)
{
    static const QRegularExpression typed(QStringLiteral("^(.*)type(i{1,3})$"));
    QString key = name.toLower();
    key.remove(u' ');
    const QRegularExpressionMatch match = typed.match(key);
    if (!match.hasMatch()) {
        return {key, 0};
    }
    return {match.captured(1), static_cast<int>(match.capturedLength(2))};
}

// The program plays the heaviest type of Janu Sanchalana and of Chakrasana the prescription
// allows, and the schedule lists the lighter ones before it as steps towards it: a type played to
// its end counts for itself and the lighter types of its family.
bool learnt(const QString& technique, const QList<Technique>& played)
{
    const Technique wanted = techniqueOf(technique);
    return std::ranges::any_of(played, [&](const Technique& done) {
        return done.family == wanted.family && done.type >= wanted.type &&
            (wanted.type == 0) == (done.type == 0);
    });
}
} // namespace

QDate PracticeCalendar::firstDay(QDate today)
{
    // dayOfWeek counts Monday as 1, so 1 - dayOfWeek steps back to this week's Monday, and eleven
    // more weeks make twelve with this one. A Wednesday goes back 2 + 77 = 79 days.
    return today.addDays(1 - today.dayOfWeek() - 7 * (kWeeks - 1));
}

PracticeCalendar::PracticeCalendar(QDate today, const QList<JournalEntry>& entries)
    : today_(today), first_(firstDay(today))
{
    for (const JournalEntry& entry : entries) {
        const QDate day = entry.startedAt.date();
        // Technique entries are left out because their time already lies inside their program's
        // entry, and entries starting after today are skipped as well as those before the first
        // Monday.
        if (!whole(entry) || day < first_ || day > today_) {
            continue;
        }
        // Seconds are summed per day before any rounding: two 40-second practices would round to 1
        // minute each, but together they make 80 s, which is 1 minute for the day.
        seconds_[day] += entry.seconds;
        // days_ gets its keys only here, so only a day with a counted practice has one;
        // practised(), streak() and describe() rely on that.
        ++days_[day].practices;
        practices_ << entry;
    }
    // Entries may arrive in any order. The stable sort puts them oldest first and keeps equal
    // starts in the order given.
    std::ranges::stable_sort(practices_, {}, &JournalEntry::startedAt);
    // Minutes are filled in only now, from each day's total, so a day's minutes come from a single
    // rounding.
    for (auto day = seconds_.cbegin(); day != seconds_.cend(); ++day) {
        days_[day.key()].minutes = minutesOf(day.value());
        days_[day.key()].seconds = day.value();
    }
}

int PracticeCalendar::minutes(QDate day) const
{
    return days_.value(day).minutes;
}

PracticeCalendar::Totals PracticeCalendar::week(int weeksAgo) const
{
    // Finds the Monday weeksAgo weeks back, as firstDay does; a week outside the twelve finds no
    // practice and gives zeros.
    const QDate monday = today_.addDays(1 - today_.dayOfWeek() - 7 * weeksAgo);
    int seconds = 0;
    Totals totals;
    for (QDate day = monday; day < monday.addDays(7); day = day.addDays(1)) {
        seconds += seconds_.value(day);
        totals.practices += days_.value(day).practices;
    }
    // The week's seconds are rounded once, not summed from the days' rounded minutes.
    totals.minutes = minutesOf(seconds);
    totals.seconds = seconds;
    return totals;
}

int PracticeCalendar::streak() const
{
    // While today has no practice yet, the count starts at yesterday, so a run is not broken
    // before the day is over: practice on Monday and Tuesday, and none yet on Wednesday, gives 2.
    QDate day = days_.contains(today_) ? today_ : today_.addDays(-1);
    int days = 0;
    // The count also stops at the first Monday of the twelve weeks, since the calendar holds no
    // day before it.
    while (day >= first_ && days_.contains(day)) {
        ++days;
        day = day.addDays(-1);
    }
    return days;
}

QString PracticeCalendar::describe() const
{
    QStringList lines;
    // Writes one line per week from the first Monday. This week's days stop at today, and a week
    // without practice says so instead of listing days.
    for (QDate monday = first_; monday <= today_; monday = monday.addDays(7)) {
        QStringList practised;
        int total = 0;
        for (QDate day = monday; day < monday.addDays(7) && day <= today_; day = day.addDays(1)) {
            if (days_.contains(day)) {
                // Each day shows its exact seconds through shortDuration, and the week total adds
                // the exact seconds, not rounded minutes.
                const int seconds = days_.value(day).seconds;
                practised << QStringLiteral("%1 %2").arg(
                    QLocale().toString(day, u"ddd d MMM"), shortDuration(seconds));
                total += seconds;
            }
        }
        lines << QCoreApplication::translate("Progress", "Week of %1: %2")
                     .arg(QLocale().toString(monday, u"d MMM yyyy"),
                         practised.isEmpty()
                             ? QCoreApplication::translate("Progress", "no practice")
                             : QStringLiteral("%1; %2").arg(
                                   spokenDuration(total), practised.join(u", ")));
    }
    return lines.join(u'\n');
}

QList<ScheduleDay> scheduleDays(const Grid& schedule)
{
    // Reads from row 2 on. Column 1 may hold a "Day N" label that opens a new day, and column 3 a
    // technique name. Rows before the first label are passed over, and empty cells and "Group N"
    // entries are not taken as techniques. A label row's own name in column 3 goes to the day it
    // opens, because the label is read first.
    static const QRegularExpression dayLabel(QStringLiteral("^Day (\\d+)$"));
    static const QRegularExpression groupLabel(QStringLiteral("^Group \\d$"));
    QList<ScheduleDay> days;
    for (int row = 2; row < schedule.rows(); ++row) {
        const QRegularExpressionMatch label = dayLabel.match(schedule.cellText(row, 1).trimmed());
        if (label.hasMatch()) {
            days.append(ScheduleDay{label.captured(1).toInt(), {}});
        }
        const QString name = schedule.cellText(row, 3).trimmed();
        if (!days.isEmpty() && !name.isEmpty() && !groupLabel.match(name).hasMatch()) {
            days.last().techniques << name;
        }
    }
    return days;
}

QString ScheduleProgress::text() const
{
    // Empty while no schedule was read, so a caller can show nothing.
    return days > 0 ? QCoreApplication::translate("Progress", "Day %1 of %2").arg(day).arg(days)
                    : QString();
}

ScheduleProgress scheduleProgress(
    const QList<ScheduleDay>& days, const QStringList& played, int daysPractised)
{
    ScheduleProgress progress;
    if (days.isEmpty()) {
        return progress;
    }
    QList<Technique> done;
    for (const QString& name : played) {
        done << techniqueOf(name);
    }
    // days is the number on the last label, which need not equal the count of days read.
    progress.days = days.last().number;
    // A schedule day is a day of learning: it is learnt when each technique it names has been
    // played to its end, and not before the person has practised on as many days as it counts.
    for (qsizetype learning = 0; learning < days.size(); ++learning) {
        const ScheduleDay& day = days[learning];
        QStringList left;
        for (const QString& technique : day.techniques) {
            if (!learnt(technique, done)) {
                left << technique;
            }
        }
        // The day at index i needs i + 1 practising days. With every technique played and
        // daysPractised 2, the first two days pass, and the third stops with all its techniques as
        // next. A day that still has techniques left offers only those.
        if (!left.isEmpty() || daysPractised <= learning) {
            progress.day = day.number;
            progress.next = left.isEmpty() ? day.techniques : left;
            return progress;
        }
    }
    // Every day passed both tests, so the last day is reported as reached with allLearnt set, and
    // next stays empty.
    progress.day = progress.days;
    progress.allLearnt = true;
    return progress;
}

ScheduleProgress scheduleReached(
    ProgramState program, JournalStore& journal, const QString& userName)
{
    // The schedule as the program screen builds it, read off screen.
    LoadProgramRecord(program);
    // Builds the schedule into a text grid as the program screen does, then reads it back through
    // scheduleDays. The techniques played to their end, and the days they were played on, come
    // from this user's journal.
    TextOnlyGrid schedule(30, 6);
    BuildScheduleGrid(schedule, PProgram(program));
    return scheduleProgress(scheduleDays(schedule),
        journal.endedItems(userName, JournalEntry::Kind::Technique),
        journal.endedDays(userName, JournalEntry::Kind::Technique));
}

QString shortDuration(int seconds)
{
    // Zero seconds reads "0 min", not "0 sec"; 59 s reads "59 sec", and 90 s rounds to "2 min".
    return seconds > 0 && seconds < 60
        ? QCoreApplication::translate("Progress", "%1 sec").arg(seconds)
        : QCoreApplication::translate("Progress", "%1 min").arg(minutesOf(seconds));
}

QString spokenDuration(int seconds)
{
    // QT_TRANSLATE_NOOP marks both forms so the translation tools find them. translate then looks
    // up whichever form the count picks, and only 1 takes the singular.
    const auto counted = [](int count, const char* one, const char* many) {
        return QCoreApplication::translate("Progress", count == 1 ? one : many).arg(count);
    };
    return seconds > 0 && seconds < 60
        ? counted(seconds, QT_TRANSLATE_NOOP("Progress", "%1 second"),
              QT_TRANSLATE_NOOP("Progress", "%1 seconds"))
        : counted(minutesOf(seconds), QT_TRANSLATE_NOOP("Progress", "%1 minute"),
              QT_TRANSLATE_NOOP("Progress", "%1 minutes"));
}

QString totalsText(const PracticeCalendar::Totals& totals)
{
    // Only seconds and practices are read here; the minutes field of the totals is not used.
    return QCoreApplication::translate("Progress", "%1 in %2 %3")
        .arg(shortDuration(totals.seconds))
        .arg(totals.practices)
        .arg(totals.practices == 1 ? QCoreApplication::translate("Progress", "session")
                                   : QCoreApplication::translate("Progress", "sessions"));
}

QString practiceName(const JournalEntry& entry)
{
    // Technique entries are indented by two spaces so they read as part of the program listed
    // above them. A kind outside these cases falls back to the bare item.
    switch (entry.kind) {
    case JournalEntry::Kind::Program:
        return QCoreApplication::translate("Progress", "Personal program");
    case JournalEntry::Kind::Technique:
        return QCoreApplication::translate("Progress", "  %1 (in the program)").arg(entry.item);
    case JournalEntry::Kind::Relief:
        return QCoreApplication::translate("Progress", "Relief session %1").arg(entry.item);
    case JournalEntry::Kind::Prevention:
        return QCoreApplication::translate("Progress", "Prevention session %1").arg(entry.item);
    }
    return entry.item;
}

QString heardText(int seconds)
{
    // Minutes are not capped at an hour: 305 s gives "5:05" and 3725 s gives "62:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString outcomeText(JournalEntry::Outcome outcome)
{
    return outcome == JournalEntry::Outcome::Ended
        ? QCoreApplication::translate("Progress", "Played to the end")
        : QCoreApplication::translate("Progress", "Stopped");
}

QString startedText(const QDateTime& startedAt)
{
    return QLocale().toString(startedAt, QStringLiteral("ddd d MMM yyyy HH:mm"));
}

QString scheduleText(const ScheduleProgress& progress)
{
    // No schedule gives no text, as ScheduleProgress::text does.
    if (progress.days == 0) {
        return QString();
    }
    return progress.allLearnt ? QCoreApplication::translate("Progress",
                                    "Every technique of your schedule played to its end.")
                              : QCoreApplication::translate("Progress", "Next to learn: %1")
                                    .arg(progress.next.join(QStringLiteral(", ")));
}
