/*
 * Helpers that the SQLite stores share for the users' tables, and the fixed statement texts they
 * run. On the way in, values become text: yes and no as "True" or "False", missing text as empty
 * text, and times as ISO text to the second with no zone. userOf, program and entries read that
 * text back into records, and skip or default whatever they do not recognise. A ReadLog goes with
 * a series of reads and keeps the worst outcome among them until it is taken. namesLike and
 * nameFound compare names in Qt rather than in SQL, so that case folding covers more than ASCII.
 */
#include "store/UserTables.h"

#include <algorithm>
#include <utility>

#include <QDateTime>

#include "store/Schema.h"
#include "store/UserDatabase.h"

namespace userTables {
namespace {
// Turns a fixed column array into a QStringList in the same order, so that index k still names
// technique or question k + 1.
template <size_t Count> QStringList names(const std::array<const char*, Count>& columns)
{
    QStringList names;
    for (const char* name : columns) {
        names << QString::fromLatin1(name);
    }
    return names;
}

// Only the exact texts "True" and "False" count as answers; empty text, NULL or anything else
// reads as unanswered.
std::optional<bool> answerOf(const QVariant& stored)
{
    const QString text = stored.toString();
    if (text == QLatin1String("True")) {
        return true;
    }
    if (text == QLatin1String("False")) {
        return false;
    }
    return std::nullopt;
}

// Built once and shared; its positions are the enum's values, so kindName and entries depend on
// this order matching JournalEntry::Kind.
const QStringList& kindNames()
{
    // JournalEntry::Kind order.
    static const QStringList names = {"program", "technique", "relief", "prevention"};
    return names;
}
} // namespace

const QStringList& techniqueColumns()
{
    static const QStringList columns = names(kTechniqueColumns);
    return columns;
}

const QStringList& answerColumns()
{
    static const QStringList columns = names(kAnswerColumns);
    return columns;
}

// Empty text is stored as empty text, not as a missing value.
QVariant text(const QString& value)
{
    // A null QString would otherwise bind as SQL NULL.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A yes-or-no answer: "True", "False", or empty text when it was not given.
QString answerText(const std::optional<bool>& answer)
{
    return answer ? trueFalse(*answer) : QStringLiteral("");
}

QString kindName(JournalEntry::Kind kind)
{
    // Indexes by the enum's value, so Kind::Relief (2) gives "relief".
    return kindNames()[static_cast<int>(kind)];
}

QString outcomeName(JournalEntry::Outcome outcome)
{
    return outcome == JournalEntry::Outcome::Ended ? QStringLiteral("ended")
                                                   : QStringLiteral("stopped");
}

QString timeText(const QDateTime& time)
{
    // No zone is written, so entries reads the time back with Qt::ISODate as local time, to the
    // second.
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void ReadLog::unopened(UserDatabase& database)
{
    // A database that could not be opened counts as held only when another program held the file
    // at the last try; any other cause counts as failed.
    worsen(database.heldByAnother() ? ReadOutcome::Held : ReadOutcome::Failed);
}

void ReadLog::note(const Statement& statement)
{
    if (!statement.ok()) {
        // A statement that went through leaves the outcome as it was; only a failure can worsen
        // it.
        worsen(failureOf(statement.error()) == Failure::Held ? ReadOutcome::Held
                                                             : ReadOutcome::Failed);
    }
}

ReadOutcome ReadLog::take()
{
    // Hands back the worst outcome since the last take and starts over at Read, so each series of
    // reads is judged on its own.
    return std::exchange(outcome_, ReadOutcome::Read);
}

void ReadLog::worsen(ReadOutcome outcome)
{
    // ReadOutcome is declared best to worst, so max keeps the worse one: after Held and then
    // Failed, the outcome stays Failed.
    outcome_ = std::max(outcome_, outcome);
}

QStringList namesLike(const QString& connection, const QString& userName)
{
    // Names that differ only in case are one name; SQLite's own folding knows only ASCII.
    QStringList names;
    Statement list(connection, QStringLiteral("Select UserName from Users"), {});
    // A failed or interrupted listing simply ends the loop, and this returns only the matches seen
    // so far, possibly none.
    while (list.ok() && list.query().next()) {
        const QString stored = list.query().value(0).toString();
        if (stored.compare(userName, Qt::CaseInsensitive) == 0) {
            names << stored;
        }
    }
    return names;
}

// Three answers: true when some other stored name matches, false when every name was read and none
// did, and nothing when the listing failed or stopped part-way.
std::optional<bool> nameFound(
    const QString& connection, const QString& userName, const QString& except)
{
    Statement list(connection, QStringLiteral("Select UserName from Users"), {});
    if (!list.ok()) {
        return std::nullopt;
    }
    while (list.query().next()) {
        const QString stored = list.query().value(0).toString();
        // `except` is compared exactly, so a user who renames only the case of their own name
        // ("anna" to "Anna") does not count as taking it.
        if (stored.compare(userName, Qt::CaseInsensitive) == 0 && stored != except) {
            return true;
        }
    }
    // A read that stopped part-way has not looked at every name.
    if (list.query().lastError().isValid()) {
        return std::nullopt;
    }
    return false;
}

bool nameTaken(const QString& connection, const QString& userName, const QString& except)
{
    // When the listing could not be read, the name counts as free.
    return nameFound(connection, userName, except).value_or(false);
}

std::optional<QSqlRecord> userRow(UserDatabase& database, const QString& userName)
{
    if (!database.readable()) {
        return std::nullopt;
    }
    return Statement(database.connection(), userStatements::selectUser(), {text(userName)}).first();
}

UserRecord userOf(const QSqlRecord& row)
{
    UserRecord user;
    // Columns are read by name, so their order in the table does not matter here; a missing column
    // reads as an empty value.
    user.userNo = row.value("UserNo").toLongLong();
    user.userName = row.value("UserName").toString();
    user.firstName = row.value("FirstName").toString();
    user.lastName = row.value("LastName").toString();
    user.registeredOn = QDate::fromString(row.value("RegisteredOn").toString(), Qt::ISODate);
    user.birthDate = row.value("BirthDate").toString();
    user.gender = row.value("Gender").toString();
    user.vehicle = row.value("Vehicle").toString();
    user.workingPosition = row.value("WorkingPosition").toString();
    user.travelTime = row.value("TravelTime").toDouble();
    user.pollution = answerOf(row.value("Pollution"));
    user.exercise = answerOf(row.value("Exercise"));
    user.mentalStrain = row.value("MentalStrain").toString();
    // Any text other than exactly "True", including empty text, turns the music off.
    user.bgMusic = row.value("BgMusic").toString() == QLatin1String("True");
    user.bgMusicClip = row.value("BgMusicClip").toString();
    user.bgMusicClipName = row.value("BgMusicClipName").toString();
    return user;
}
std::optional<StoredProgram> program(UserDatabase& database, const QString& userName)
{
    if (!database.readable()) {
        return std::nullopt;
    }
    Statement levels(database.connection(),
        QStringLiteral("Select * from UserAsana where UserName=?"), {text(userName)});
    Statement answers(database.connection(),
        QStringLiteral("Select * from QuestionIndex where UserName=?"), {text(userName)});
    const std::optional<QSqlRecord> levelRow = levels.first();
    const std::optional<QSqlRecord> answerRow = answers.first();
    // A program needs its row in both tables; a user who lacks either has no program.
    if (!levelRow || !answerRow) {
        return std::nullopt;
    }
    StoredProgram program;
    program.createdOn = levelRow->value("CreatedOn").toString();
    for (int k = 0; k < techniqueColumns().size(); ++k) {
        program.levels[static_cast<size_t>(k)] = levelRow->value(techniqueColumns()[k]).toInt();
    }
    for (int q = 0; q < answerColumns().size(); ++q) {
        program.answers[static_cast<size_t>(q)] = answerRow->value(answerColumns()[q]).toInt();
    }
    return program;
}

// `select` is appended after "from Journal ", so it carries the caller's where and order clauses,
// and `values` fill its placeholders.
QList<JournalEntry> entries(
    UserDatabase& database, const QString& select, const QVariantList& values, ReadLog& reads)
{
    QList<JournalEntry> entries;
    if (!database.readable()) {
        reads.unopened(database);
        return entries;
    }
    // Kept alive until the rows are read, so that these reads wait at most kReadWaitMs for a store
    // that another program holds.
    const LockWait shortly(database.connection(), kReadWaitMs);
    Statement rows(database.connection(),
        QStringLiteral("Select EntryNo,Kind,Item,StartedAt,Seconds,Outcome,%1 from Journal ")
                .arg(database.keepsFeelings() ? QStringLiteral("FeelBefore,FeelAfter")
                                              : QStringLiteral("0,0")) +
            select,
        values);
    reads.note(rows);
    QSqlQuery& row = rows.query();
    while (rows.ok() && row.next()) {
        const int kind = kindNames().indexOf(row.value(1).toString());
        const QDateTime started = QDateTime::fromString(row.value(3).toString(), Qt::ISODate);
        // Rows whose kind is not one of the four names, or whose start time does not parse, are
        // skipped rather than failing the read.
        if (kind < 0 || !started.isValid()) {
            continue; // not a row this program wrote
        }
        entries.append({row.value(0).toLongLong(), static_cast<JournalEntry::Kind>(kind),
            row.value(2).toString(), started, row.value(4).toInt(),
            row.value(5).toString() == QLatin1String("ended") ? JournalEntry::Outcome::Ended
                                                              : JournalEntry::Outcome::Stopped,
            row.value(6).toInt(), row.value(7).toInt()});
    }
    return entries;
}

bool insertUser(const QString& connection, const UserRecord& user, const QString& hashed)
{
    QStringList marks;
    // One placeholder is written per column that the schema lists, and the values below are bound
    // in order, so that list must name exactly these seventeen values' columns in this order.
    const QStringList columns = schema::columnNames(QStringLiteral("Users"));
    for (int i = 0; i < columns.size(); ++i) {
        marks << QStringLiteral("?");
    }
    return Statement(connection,
        QStringLiteral("Insert into Users (%1) values (%2)")
            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        {user.userNo, text(user.userName), hashed, text(user.firstName), text(user.lastName),
            user.registeredOn.toString(Qt::ISODate), text(user.birthDate), text(user.gender),
            text(user.vehicle), text(user.workingPosition), user.travelTime,
            answerText(user.pollution), answerText(user.exercise), text(user.mentalStrain),
            trueFalse(user.bgMusic), text(user.bgMusicClip), text(user.bgMusicClipName)})
        .ok();
}

bool writeProgram(const QString& connection, const QString& userName, const StoredProgram& program)
{
    QStringList levelSets{QStringLiteral("CreatedOn=?")};
    QVariantList levelValues{text(program.createdOn)};
    for (int k = 0; k < techniqueColumns().size(); ++k) {
        levelSets << techniqueColumns()[k] + QStringLiteral("=?");
        levelValues << program.levels[static_cast<size_t>(k)];
    }
    // The user name goes last, after the nineteen levels and CreatedOn, to fill the where clause's
    // placeholder.
    levelValues << text(userName);
    QStringList answerSets;
    QVariantList answerValues;
    for (int q = 0; q < answerColumns().size(); ++q) {
        answerSets << answerColumns()[q] + QStringLiteral("=?");
        answerValues << program.answers[static_cast<size_t>(q)];
    }
    answerValues << text(userName);
    return Statement(connection,
               QStringLiteral("Update UserAsana set %1 where UserName=?")
                   .arg(levelSets.join(QLatin1Char(','))),
               levelValues)
               .rowsAffected() == 1 &&
        Statement(connection,
            QStringLiteral("Update QuestionIndex set %1 where UserName=?")
                .arg(answerSets.join(QLatin1Char(','))),
            answerValues)
            .rowsAffected() == 1;
}
} // namespace userTables

namespace userStatements {
QString selectUser()
{
    // The blanks around the statement are part of its fixed text.
    return QStringLiteral(" Select * from Users where UserName=? ");
}

QString selectMusicSettings()
{
    return QStringLiteral(
        " Select BgMusic,BgMusicClip,BgMusicClipName,Gender from Users where UserName=? ");
}

// Written out as the program has always written it, blanks included; the columns it names are
// those of kTechniqueColumns, which a new user's program is read back through.
QString userAsanaDefaults()
{
    return QStringLiteral(
        "Update UserAsana set Relaxation='0',Shavasana='0',YogaNidra='0',Omkar='200',"
        "Pranayama='0',Meditation='0',Tadasana='100',TiryakTadasana='500',Katichakrasana='100',"
        "Hastapadasana='100',Trikonasana='100',Veerasana='100', JanusanchalanaI ='100', "
        "JanusanchalanaII='100',JanusanchalanaIII='100',ChakrasanaI='100',ChakrasanaII='100',"
        "ChakrasanaIII='100',Vajrasana='100',CreatedOn=? where UserName=? ");
}

QString questionIndexDefaults()
{
    // Builds "angry =0,fear =0,…", one term for each answer column, in the order of
    // kAnswerColumns.
    QStringList sets;
    for (const QString& column : userTables::answerColumns()) {
        sets << column + QStringLiteral(" =0");
    }
    return QStringLiteral("UPDATE QuestionIndex set  %1 where UserName = ?  ")
        .arg(sets.join(QLatin1Char(',')));
}

QString bgMusicOn()
{
    return QStringLiteral(" Update Users set BgMusic='True' where UserName=? ");
}

QString bgMusicOff()
{
    return QStringLiteral(" Update Users set BgMusic='False' where UserName=? ");
}

QString bgMusicAndClip()
{
    // Binds in order: BgMusic's text, the clip's name, then the user name.
    return QStringLiteral(" Update Users set BgMusic=?,BgMusicClipName=? where UserName=? ");
}
} // namespace userStatements
