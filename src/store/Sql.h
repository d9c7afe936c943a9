#pragma once

#include <optional>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

// Statements on a connection of the users' file: run with their values bound, waited for while
// another program holds the file, and grouped in transactions. Every value is a bound parameter:
// no name or text can change what a statement does.
namespace userTables {

// How long a statement waits for another program that holds the file before it gives up.
inline constexpr int kLockWaitMs = 5000;
// How long a read for a window waits: another program's write is a matter of milliseconds, and
// a longer hold is told to the user rather than waited out with the window frozen.
inline constexpr int kReadWaitMs = 250;

// What a failed statement says of the file, by SQLite's primary result code.
enum class Failure { Held, Damaged, Other };
Failure failureOf(const QSqlError& error);
// Whether a statement failed for want of room on the disk.
bool noRoom(const QSqlError& error);

// One statement run on the connection with its values bound.
class Statement {
public:
    Statement(const QString& connection, const QString& sql, const QVariantList& values);
    bool ok() const { return ok_; }
    int rowsAffected() const { return ok_ ? query_.numRowsAffected() : 0; }
    // The first row, if the statement gave one.
    std::optional<QSqlRecord> first();
    QSqlQuery& query() { return query_; }
    QSqlError error() const { return query_.lastError(); }

private:
    QSqlQuery query_;
    bool ok_ = false;
};

// While it lives, the connection's statements wait no longer than `milliseconds` for another
// program that holds the file (0: they fail at once), nor longer than they waited before.
class LockWait {
public:
    LockWait(QString connection, int milliseconds);
    ~LockWait();
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

private:
    void wait(int milliseconds);

    QString connection_;
    int previous_ = kLockWaitMs;
};

// Commits when told to; rolls back otherwise, so a failed step leaves nothing half written. The
// write lock is taken as it begins, so that what the transaction reads stays true until it
// commits: two writers never both find a name free.
class Transaction {
public:
    explicit Transaction(const QString& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begun() const { return begun_; }
    // The error of the beginning or the commit that failed.
    QSqlError error() const { return error_; }
    bool commit();

private:
    bool run(const QString& sql);

    QString connection_;
    QSqlError error_;
    bool begun_ = false;
};

} // namespace userTables
