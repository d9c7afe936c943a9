#include "store/Sql.h"

#include <algorithm>
#include <utility>

#include <QSqlDatabase>

namespace userTables {

Failure failureOf(const QSqlError& error)
{
    constexpr int kBusy = 5; // SQLITE_BUSY: another connection holds the file
    constexpr int kLocked = 6; // SQLITE_LOCKED: a table is held within this process
    constexpr int kCorrupt = 11; // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26; // SQLITE_NOTADB
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return Failure::Held;
    case kCorrupt:
    case kNotADatabase:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

bool noRoom(const QSqlError& error)
{
    constexpr int kFull = 13; // SQLITE_FULL: the disk, or the file system's share of it, is full
    return (error.nativeErrorCode().toInt() & 0xff) == kFull;
}

Statement::Statement(const QString& connection, const QString& sql, const QVariantList& values)
    : query_(QSqlDatabase::database(connection, false))
{
    ok_ = query_.prepare(sql);
    if (ok_) {
        for (const QVariant& value : values) {
            query_.addBindValue(value);
        }
        ok_ = query_.exec();
    }
}

std::optional<QSqlRecord> Statement::first()
{
    if (ok_ && query_.next()) {
        return query_.record();
    }
    return std::nullopt;
}

LockWait::LockWait(QString connection, int milliseconds) : connection_(std::move(connection))
{
    QSqlQuery current(QSqlDatabase::database(connection_, false));
    if (current.exec(QStringLiteral("PRAGMA busy_timeout")) && current.next()) {
        previous_ = current.value(0).toInt();
    }
    wait(std::min(previous_, milliseconds));
}

LockWait::~LockWait()
{
    wait(previous_);
}

void LockWait::wait(int milliseconds)
{
    QSqlQuery(QSqlDatabase::database(connection_, false))
        .exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(milliseconds));
}

Transaction::Transaction(const QString& connection) : connection_(connection)
{
    begun_ = run(QStringLiteral("Begin immediate"));
}

Transaction::~Transaction()
{
    if (begun_) {
        run(QStringLiteral("Rollback"));
    }
}

bool Transaction::commit()
{
    // A commit that fails (another program still reading, say) leaves the transaction open, to
    // be rolled back.
    begun_ = !run(QStringLiteral("Commit"));
    return !begun_;
}

bool Transaction::run(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (query.exec(sql)) {
        return true;
    }
    error_ = query.lastError();
    return false;
}

} // namespace userTables
