/*
 * Reads and writes each user's work-break setting and record of breaks through the shared
 * UserDatabase connection. Each method first asks the database whether it is readable or writable,
 * which opens it on first use. A store without the work-break or break-event tables gives empty
 * results on reads and false on writes. Writes go ahead only when userTables::nameTaken finds the
 * user name.
 */
#include "store/SqliteWorkBreakStore.h"

#include "store/UserDatabase.h"
#include "store/WorkBreakTable.h"

WorkBreakSetting SqliteWorkBreakStore::workBreaks(const QString& userName)
{
    if (!database_.readable()) {
        // The failed read is noted in reads_, for workBreakReads to hand on.
        reads_.unopened(database_);
        return {};
    }
    if (!database_.keepsWorkBreaks()) {
        return {};
    }
    // shortly lives until the return, so the wait it sets covers this read alone.
    const userTables::LockWait shortly(database_.connection(), userTables::kReadWaitMs);
    // A user with no stored row gets the default setting.
    return workBreakTable::read(database_.connection(), userName, reads_)
        .value_or(WorkBreakSetting{});
}

bool SqliteWorkBreakStore::setWorkBreaks(const QString& userName, const WorkBreakSetting& setting)
{
    return database_.writable() &&
        userTables::nameTaken(database_.connection(), userName, QString()) &&
        workBreakTable::write(database_.connection(), userName, setting);
}

std::optional<QList<UserWorkBreaks>> SqliteWorkBreakStore::workBreakUsers()
{
    // Nothing means the store could not be read, unlike an empty list, which means no user has
    // breaks turned on.
    if (!database_.readable()) {
        return std::nullopt;
    }
    if (!database_.keepsWorkBreaks()) {
        return QList<UserWorkBreaks>{};
    }
    return workBreakTable::turnedOn(database_.connection());
}

bool SqliteWorkBreakStore::noteBreak(const QString& userName, const WorkBreakEvent& event)
{
    return database_.writable() && database_.keepsBreakEvents() &&
        userTables::nameTaken(database_.connection(), userName, QString()) &&
        workBreakTable::note(database_.connection(), userName, event);
}

std::optional<QList<WorkBreakEvent>> SqliteWorkBreakStore::breaksBetween(
    const QString& userName, const QDateTime& from, const QDateTime& until)
{
    if (!database_.readable()) {
        return std::nullopt;
    }
    if (!database_.keepsBreakEvents()) {
        return QList<WorkBreakEvent>{};
    }
    return workBreakTable::between(database_.connection(), userName, from, until);
}
