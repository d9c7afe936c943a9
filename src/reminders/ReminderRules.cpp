/*
 * Works out when reminders fall due and what they say. nextReminder() finds the next chosen
 * weekday at the set time. ReminderPlan::take() checks each user's next moment since the previous
 * reading against now and keeps every setting for the next call. next() gives the earliest coming
 * moment. reminderText() and dueToday() build the body from the learning schedule or a relief
 * session.
 */
#include "reminders/ReminderRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/Session.h"
#include "journal/Progress.h"
#include "medical/AsanaNames.h"

namespace {
// Enough of the journal to find the latest relief session.
constexpr int kLatest = 50;
constexpr int kWeek = 7;

// The relief session a reminder suggests to a user who has played none yet.
JournalEntry firstRelief()
{
    JournalEntry entry;
    entry.kind = JournalEntry::Kind::Relief;
    entry.item = QStringLiteral("RH-10");
    return entry;
}

// "A", "A and B", "A, B and C".
QString inWords(const QStringList& names)
{
    // Zero names give an empty string; one name gives that name alone.
    if (names.size() < 2) {
        return names.join(QString());
    }
    // For example, {A, B, C} joins "A, B" and appends the translated " and " and "C".
    return names.first(names.size() - 1).join(QStringLiteral(", ")) +
        QCoreApplication::translate("ReminderRules", " and ") + names.last();
}
} // namespace

QDateTime nextReminder(const ReminderSetting& setting, const QDateTime& after)
{
    // Only the seven weekday bits count, so a days value with none of them set never reminds.
    if (!setting.on || !setting.at.isValid() || (setting.days & ReminderSetting::kEveryDay) == 0) {
        return {};
    }
    // A week and a day: the day of `after` may be chosen but already past.
    for (int ahead = 0; ahead <= kWeek; ++ahead) {
        const QDate day = after.date().addDays(ahead);
        const QDateTime moment(day, setting.at);
        if (setting.onDay(day.dayOfWeek()) && moment > after) {
            return moment;
        }
    }
    return {};
}

QStringList ReminderPlan::take(const QList<UserReminder>& reminded, const QDateTime& now)
{
    QStringList due;
    QMap<QString, Seen> seen;
    // The first call sees no previous reading.
    const bool first = !now_.isValid();
    for (const UserReminder& user : reminded) {
        const auto before = seen_.constFind(user.userName);
        QDateTime since;
        // An unchanged setting counts from the previous reading. A new or changed one counts from
        // start_ only on the first reading; on later readings it gives no reminder now and counts
        // from this reading on.
        if (before != seen_.cend() && before->setting == user.setting) {
            since = before->since;
        } else if (first && start_.isValid()) {
            since = start_;
        }
        if (since.isValid()) {
            const QDateTime moment = nextReminder(user.setting, since);
            // Only the first moment after since is tested, so several missed moments give one
            // reminder.
            if (moment.isValid() && moment <= now) {
                due << user.userName;
            }
        }
        seen.insert(user.userName, Seen{user.setting, now});
    }
    // Users missing from this reading are forgotten, so one who is removed and added again starts
    // afresh.
    seen_ = seen;
    now_ = now;
    return due;
}

QDateTime ReminderPlan::next() const
{
    QDateTime next;
    for (const Seen& user : seen_) {
        // Each user's since is the last reading, so this is the earliest moment still ahead.
        const QDateTime moment = nextReminder(user.setting, now_);
        if (moment.isValid() && (!next.isValid() || moment < next)) {
            next = moment;
        }
    }
    return next;
}

QString reminderText(
    const ScheduleProgress& schedule, const QList<JournalEntry>& latest, QDate today)
{
    // For example, with today 10 March, a newest entry from 3 March makes the user lapsed. An
    // empty journal is never lapsed.
    const bool lapsed =
        !latest.isEmpty() && latest.first().startedAt.date() <= today.addDays(-kWeek);
    // days 0 means no schedule was reached; dueToday leaves it that way when no program is stored.
    if (schedule.days > 0 && !schedule.allLearnt && !lapsed) {
        return QCoreApplication::translate("ReminderRules", "Day %1: %2")
            .arg(schedule.day)
            .arg(inWords(schedule.next));
    }
    const auto relief = std::ranges::find_if(
        latest, [](const JournalEntry& entry) { return entry.kind == JournalEntry::Kind::Relief; });
    // Falls back to RH-10 when none of the latest entries is a relief session.
    return practiceName(relief != latest.cend() ? *relief : firstRelief());
}

QString dueToday(
    AccountStore& accounts, JournalStore& journal, const QString& userName, QDate today)
{
    ScheduleProgress schedule;
    if (const std::optional<StoredProgram> program = accounts.program(userName)) {
        Session session;
        // Slots 1 to kTechniqueCount take levels 0 to kTechniqueCount - 1 of the stored program.
        for (int k = 1; k <= kTechniqueCount; ++k) {
            session.UserAsanaRow[userAsanaSlot(k)] = program->levels[static_cast<size_t>(k - 1)];
        }
        schedule = scheduleReached(session, journal, userName);
    }
    return reminderText(schedule, journal.latestEntries(userName, kLatest), today);
}

QString reminderTitle(const QString& userName)
{
    return QCoreApplication::translate("ReminderRules", "Time to practise, %1").arg(userName);
}
