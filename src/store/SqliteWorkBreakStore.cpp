#include "store/SqliteWorkBreakStore.h"

#include "store/UserDatabase.h"
#include "store/WorkBreakTable.h"

WorkBreakSetting SqliteWorkBreakStore::workBreaks(const QString& userName)
{
    if (!database_.readable() || !database_.keepsWorkBreaks()) {
        return {};
    }
    userTables::ReadLog reads;
    return workBreakTable::read(database_.connection(), userName, reads)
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
    if (!database_.readable()) {
        return std::nullopt;
    }
    if (!database_.keepsWorkBreaks()) {
        return QList<UserWorkBreaks>{};
    }
    return workBreakTable::turnedOn(database_.connection());
}
