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

#include "store/Sql.h"
#include "store/UserRecords.h"

class UserDatabase;

// The tables of the users' file as the SQLite stores read and write them: the conversions of
// values, and the statements more than one store runs. Every value is a bound parameter: no name
// or text can change what a statement does.
namespace userTables {

// The columns of a user's program, in the order of StoredProgram's entries.
const QStringList& techniqueColumns();
const QStringList& answerColumns();

// Empty text is stored as empty text, not as a missing value.
QVariant text(const QString& value);
QString trueFalse(bool value);
// A yes-or-no answer: "True", "False", or empty text when it was not given.
QString answerText(const std::optional<bool>& answer);
QString kindName(JournalEntry::Kind kind);
QString outcomeName(JournalEntry::Outcome outcome);
QString timeText(const QDateTime& time);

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
