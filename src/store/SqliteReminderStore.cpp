/*
 * Reads and writes each user's reminder setting (on or off, days, time of day) in the Reminders
 * table, and lists the users whose reminders are on. Stored rows go through reminderOf, which
 * keeps only the day bits within kEveryDay and switches a reminder off when its time cannot be
 * parsed. Reads log their outcome in reads_, which reminderReads() hands over.
 */
#include "store/SqliteReminderStore.h"

#include "store/UserDatabase.h"
#include "store/UserTables.h"

using namespace userTables;

namespace {
// The same "HH:mm:ss" format reminderOf parses, so a saved time reads back equal to the second.
QString timeOfDay(const QTime& at)
{
    return at.toString(QStringLiteral("HH:mm:ss"));
}

// A stored setting; a time that cannot be read leaves the reminders off.
ReminderSetting reminderOf(const QVariant& on, const QVariant& days, const QVariant& at)
{
    ReminderSetting setting;
    setting.at = QTime::fromString(at.toString(), QStringLiteral("HH:mm:ss"));
    // Bits outside kEveryDay are dropped, both here and on writing.
    setting.days = days.toInt() & ReminderSetting::kEveryDay;
    // A row marked "True" whose time does not parse still comes back off.
    setting.on = on.toString() == QLatin1String("True") && setting.at.isValid();
    return setting;
}
} // namespace

ReminderSetting SqliteReminderStore::reminder(const QString& userName)
{
    // A store that cannot be read is logged; it and a store without a Reminders table both give a
    // default-constructed setting.
    if (!database_.readable()) {
        reads_.unopened(database_);
        return {};
    }
    if (!database_.keepsReminders()) {
        return {};
    }
    const LockWait shortly(database_.connection(), kReadWaitMs);
    Statement find(database_.connection(),
        QStringLiteral("Select RemindersOn,Days,At from Reminders where UserName=?"),
        {text(userName)});
    reads_.note(find);
    const std::optional<QSqlRecord> row = find.first();
    // A user with no row gets the default setting too.
    return row ? reminderOf(row->value(0), row->value(1), row->value(2)) : ReminderSetting{};
}

// True only when the store is writable, the time is valid, the name is registered and the insert
// succeeds. UserName is the table's key, so "insert or replace" overwrites the user's earlier
// setting.
bool SqliteReminderStore::setReminder(const QString& userName, const ReminderSetting& setting)
{
    return database_.writable() && setting.at.isValid() &&
        nameTaken(database_.connection(), userName, QString()) &&
        Statement(database_.connection(),
            QStringLiteral("Insert or replace into Reminders (UserName,RemindersOn,Days,At) "
                           "values (?,?,?,?)"),
            {text(userName), trueFalse(setting.on), setting.days & ReminderSetting::kEveryDay,
                timeOfDay(setting.at)})
            .ok();
}

// nullopt means the store could not be read or the query failed. An empty list means nobody has
// reminders on, and that includes a store that keeps no reminders.
std::optional<QList<UserReminder>> SqliteReminderStore::remindedUsers()
{
    if (!database_.readable()) {
        return std::nullopt;
    }
    QList<UserReminder> reminded;
    if (!database_.keepsReminders()) {
        return reminded;
    }
    // The join leaves out reminder rows whose user is no longer in Users.
    Statement select(database_.connection(),
        QStringLiteral("Select Reminders.UserName,RemindersOn,Days,At from Reminders "
                       "join Users on Users.UserName=Reminders.UserName "
                       "where RemindersOn='True' order by Reminders.UserName"),
        {});
    if (!select.ok()) {
        return std::nullopt;
    }
    while (select.query().next()) {
        const QSqlQuery& row = select.query();
        const ReminderSetting setting = reminderOf(row.value(1), row.value(2), row.value(3));
        // Rows marked on whose time does not parse are dropped here by reminderOf.
        if (setting.on) {
            reminded.append({row.value(0).toString(), setting});
        }
    }
    return reminded;
}
