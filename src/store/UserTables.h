#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "store/UserRecords.h"

class UserDatabase;

// The tables of the users' file as the SQLite stores read and write them: their columns, the
// conversions of values, and the statements more than one store runs. Every value is a bound
// parameter: no name or text can change what a statement does.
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

// A column as the store declares it.
struct Column {
    QString name;
    QString type;
};
using Columns = QList<Column>;

QStringList namesOf(const Columns& columns);
// The columns as a create statement declares them.
QString declared(const Columns& columns);

const Columns& userColumns();
const Columns& userAsanaColumns();
const Columns& questionIndexColumns();
const QStringList& techniqueColumns();
const QStringList& answerColumns();
const Columns& journalColumns(); // as version 1 made the journal
const Columns& feelingColumns(); // added to the journal by version 3
const Columns& preferenceColumns();
const Columns& reminderColumns();

// Empty text is stored as empty text, not as a missing value.
QVariant text(const QString& value);
QString trueFalse(bool value);
// A yes-or-no answer: "True", "False", or empty text when it was not given.
QString answerText(const std::optional<bool>& answer);
QString kindName(JournalEntry::Kind kind);
QString outcomeName(JournalEntry::Outcome outcome);
QString timeText(const QDateTime& time);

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

// How the reads of one store went since it was last asked (see ReadOutcome): the worst of them.
class ReadLog {
public:
    // A read of a store that could not be opened for it.
    void unopened(UserDatabase& database);
    // A read by `statement`.
    void note(const Statement& statement);
    ReadOutcome take();

private:
    void worsen(ReadOutcome outcome);

    ReadOutcome outcome_ = ReadOutcome::Read;
};

// The stored user names equal to `userName` but for case.
QStringList namesLike(const QString& connection, const QString& userName);
// Whether another user than `except` has `userName`, in any case; none when the names could not
// be read.
std::optional<bool> nameFound(
    const QString& connection, const QString& userName, const QString& except);
// Another user than `except` has `userName`, in any case; false when the names could not be read.
bool nameTaken(const QString& connection, const QString& userName, const QString& except);
// The row of table Users named `userName`, if the store can be read and has it.
std::optional<QSqlRecord> userRow(UserDatabase& database, const QString& userName);
UserRecord userOf(const QSqlRecord& row);
// The user's program, if the store can be read and has it.
std::optional<StoredProgram> program(UserDatabase& database, const QString& userName);
// Journal entries chosen by `select` (the statement's where and order clauses), waiting for a
// held store no longer than a window may; how the read went goes to `reads`.
QList<JournalEntry> entries(
    UserDatabase& database, const QString& select, const QVariantList& values, ReadLog& reads);

// Statements of a write that its caller holds in a transaction.
bool insertUser(const QString& connection, const UserRecord& user, const QString& hashed);
bool writeProgram(const QString& connection, const QString& userName, const StoredProgram& program);
} // namespace userTables

// The statements the program has always formed for the users' tables, in that shape, every value
// bound.
namespace userStatements {
QString selectUser();
QString selectMusicSettings();
QString userAsanaDefaults(); // binds CreatedOn (" " followed by the short date), UserName
QString questionIndexDefaults(); // binds UserName
QString bgMusicOn();
QString bgMusicOff();
QString bgMusicAndClip(); // binds BgMusic ("True" or "False"), BgMusicClipName, UserName
} // namespace userStatements
