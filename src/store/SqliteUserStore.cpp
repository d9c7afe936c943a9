/*
 * Opens the users' SQLite file and serves everything kept per user: the user rows, password
 * hashes, programs, preferences, practice journal, reminders and whole-user archives. open() runs
 * on the first readable() or writable() call. It checks the file, creates or upgrades the tables
 * in one transaction, and leaves state_ as Writable, ReadOnly, Held or Unavailable, with an
 * explanation in problem_. Each method that reads or writes users asks readable() or writable()
 * first, so a store that did not open answers empty or fails without touching the file.
 * Multi-table writes run in a Transaction, and journal writes run under NoLockWait.
 */
#include "store/SqliteUserStore.h"

#include <algorithm>
#include <sodium.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include "store/PasswordHash.h"

namespace {
// The layout of the store, kept in PRAGMA user_version. Stores made before it was kept read 0:
// the three user tables. 1 adds the practice journal, 2 each user's preferences, 3 how stressed
// the user felt before and after a practice, 4 each user's reminder setting. A store of a higher
// number was made by a newer program, and this one only reads it.
constexpr int kSchemaVersion = 4;

// How long a statement waits for another program that holds the file before it gives up.
constexpr int kLockWaitMs = 5000;
// How many journal entries a restore adds between two reports of its progress.
constexpr qint64 kProgressStep = 2000;

// What a failed statement says of the file, by SQLite's primary result code.
enum class Failure { Held, Damaged, Other };

// The low byte of SQLite's extended code is its primary result code. So 517 (a BUSY variant) gives
// 517 & 0xff = 5, which is Held. A code that is not a number reads as 0, which is Other.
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

// A column as the store declares it.
struct Column {
    QString name;
    QString type;
};
using Columns = QList<Column>;

// Gives every name the same declared type. techniqueColumns and answerColumns pass an empty type
// only to reach namesOf.
template <size_t Count>
Columns typed(const std::array<const char*, Count>& names, const QString& type)
{
    Columns columns;
    for (const char* name : names) {
        columns.append({QString::fromLatin1(name), type});
    }
    return columns;
}

QStringList namesOf(const Columns& columns)
{
    QStringList names;
    for (const Column& column : columns) {
        names << column.name;
    }
    return names;
}

// For example {{"Name","TEXT NOT NULL"},{"Value","TEXT"}} gives "Name TEXT NOT NULL,Value TEXT",
// the body of a Create table.
QString declared(const Columns& columns)
{
    QStringList declared;
    for (const Column& column : columns) {
        declared << column.name + QLatin1Char(' ') + column.type;
    }
    return declared.join(QLatin1Char(','));
}

const Columns& userColumns()
{
    // insertUser binds its values in exactly this column order, so a column added here needs its
    // value added there.
    static const Columns columns = {{"UserNo", "INTEGER"},
        {"UserName", "TEXT PRIMARY KEY NOT NULL"}, {"Password", "TEXT"}, {"FirstName", "TEXT"},
        {"LastName", "TEXT"}, {"RegisteredOn", "TEXT"}, {"BirthDate", "TEXT"}, {"Gender", "TEXT"},
        {"Vehicle", "TEXT"}, {"WorkingPosition", "TEXT"}, {"TravelTime", "REAL"},
        {"Pollution", "TEXT"}, {"Exercise", "TEXT"}, {"MentalStrain", "TEXT"}, {"BgMusic", "TEXT"},
        {"BgMusicClip", "TEXT"}, {"BgMusicClipName", "TEXT"}};
    return columns;
}

const QStringList& techniqueColumns()
{
    static const QStringList columns = namesOf(typed(kTechniqueColumns, QString()));
    return columns;
}

const QStringList& answerColumns()
{
    static const QStringList columns = namesOf(typed(kAnswerColumns, QString()));
    return columns;
}

const Columns& userAsanaColumns()
{
    // The key and CreatedOn come first, then one INTEGER column per kTechniqueColumns name.
    // program() and writeProgram walk levels in that same order.
    static const Columns columns =
        Columns{{"UserName", "TEXT PRIMARY KEY NOT NULL"}, {"CreatedOn", "TEXT"}} +
        typed(kTechniqueColumns, QStringLiteral("INTEGER"));
    return columns;
}

const Columns& questionIndexColumns()
{
    static const Columns columns = Columns{{"UserName", "TEXT PRIMARY KEY NOT NULL"}} +
        typed(kAnswerColumns, QStringLiteral("INTEGER"));
    return columns;
}

// Version 1: the practice journal.
const Columns& journalColumns()
{
    // The ratings are kept apart in feelingColumns so prepareLayout can check for them and add
    // them to an older journal. A new journal gets them from createStatements.
    static const Columns columns = {{"EntryNo", "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {"UserName", "TEXT NOT NULL"}, {"Kind", "TEXT NOT NULL"}, {"Item", "TEXT NOT NULL"},
        {"StartedAt", "TEXT NOT NULL"}, {"Seconds", "INTEGER NOT NULL"},
        {"Outcome", "TEXT NOT NULL"}};
    return columns;
}

// Version 3: the ratings, added to a journal made before.
const Columns& feelingColumns()
{
    static const Columns columns = {
        {"FeelBefore", "INTEGER NOT NULL DEFAULT 0"}, {"FeelAfter", "INTEGER NOT NULL DEFAULT 0"}};
    return columns;
}

// Version 2: each user's preferences, by name.
const Columns& preferenceColumns()
{
    static const Columns columns = {
        {"UserName", "TEXT NOT NULL"}, {"Name", "TEXT NOT NULL"}, {"Value", "TEXT NOT NULL"}};
    return columns;
}

// Version 4: each user's reminder setting.
const Columns& reminderColumns()
{
    static const Columns columns = {{"UserName", "TEXT PRIMARY KEY NOT NULL"},
        {"RemindersOn", "TEXT NOT NULL"}, {"Days", "INTEGER NOT NULL"}, {"At", "TEXT NOT NULL"}};
    return columns;
}

QStringList createStatements()
{
    // Every statement is "if not exists", so prepareLayout can run the whole list on an older
    // store and only the missing tables and index are made.
    return {
        QStringLiteral("Create table if not exists Users (%1)").arg(declared(userColumns())),
        QStringLiteral("Create table if not exists UserAsana (%1)")
            .arg(declared(userAsanaColumns())),
        QStringLiteral("Create table if not exists QuestionIndex (%1)")
            .arg(declared(questionIndexColumns())),
        QStringLiteral("Create table if not exists Journal (%1)")
            .arg(declared(journalColumns() + feelingColumns())),
        QStringLiteral("Create index if not exists JournalByUser on Journal (UserName,StartedAt)"),
        QStringLiteral("Create table if not exists Preferences (%1,PRIMARY KEY (UserName,Name))")
            .arg(declared(preferenceColumns())),
        QStringLiteral("Create table if not exists Reminders (%1)")
            .arg(declared(reminderColumns())),
    };
}

// Empty text is stored as empty text, not as a missing value.
QVariant text(const QString& value)
{
    // A null QString becomes empty text, so NOT NULL columns accept it and "where UserName=?"
    // matches rows stored from an empty name.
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

std::optional<bool> answerOf(const QVariant& stored)
{
    // Anything but "True" or "False", including empty text and NULL, reads as not given.
    const QString text = stored.toString();
    if (text == QLatin1String("True")) {
        return true;
    }
    if (text == QLatin1String("False")) {
        return false;
    }
    return std::nullopt;
}

// Prepares, binds the values positionally and executes at construction; ok_ records whether both
// worked. The connection is looked up by name without opening it, so a connection that is closed
// or removed just makes the statement fail.
class Statement {
public:
    Statement(const QString& connection, const QString& sql, const QVariantList& values)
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
    bool ok() const { return ok_; }
    // 0 for a failed statement, so "rowsAffected() == 1" tests both success and that exactly one
    // row matched.
    int rowsAffected() const { return ok_ ? query_.numRowsAffected() : 0; }
    // The first row, if the statement gave one.
    std::optional<QSqlRecord> first()
    {
        // Advances the query, so a later loop over query().next() starts from the second row.
        if (ok_ && query_.next()) {
            return query_.record();
        }
        return std::nullopt;
    }
    QSqlQuery& query() { return query_; }
    QSqlError error() const { return query_.lastError(); }

private:
    QSqlQuery query_;
    bool ok_ = false;
};

// While it lives, the connection's statements fail at once when another program holds the file,
// instead of waiting for it to let go.
class NoLockWait {
public:
    // Sets busy_timeout to 0 while it lives and back to kLockWaitMs on destruction, which is the
    // wait connect() gives a connection that may write.
    explicit NoLockWait(QString connection) : connection_(std::move(connection)) { wait(0); }
    ~NoLockWait() { wait(kLockWaitMs); }
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;

private:
    void wait(int milliseconds)
    {
        QSqlQuery(QSqlDatabase::database(connection_, false))
            .exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(milliseconds));
    }

    QString connection_;
};

// Commits when told to; rolls back otherwise, so a failed step leaves nothing half written.
class Transaction {
public:
    explicit Transaction(const QString& connection) : db_(QSqlDatabase::database(connection, false))
    {
        // begun_ stays false when the transaction cannot start; callers check begun() before
        // writing anything.
        begun_ = db_.transaction();
    }
    ~Transaction()
    {
        if (begun_) {
            db_.rollback();
        }
    }
    bool begun() const { return begun_; }
    QSqlError error() const { return db_.lastError(); }
    bool commit()
    {
        // A failed commit leaves begun_ true, so the destructor still rolls back. The return value
        // says whether the commit went through.
        begun_ = !db_.commit();
        return !begun_;
    }

private:
    QSqlDatabase db_;
    bool begun_ = false;
};
} // namespace

namespace UserStatements {
QString selectUser()
{
    // userRow and userOf read columns by name, so "*" and the column order do not matter to them.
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
    QStringList sets;
    // One "=0" per answer column, e.g. two columns A and B give "UPDATE QuestionIndex set  A =0,B
    // =0 where UserName = ?  ".
    for (const QString& column : answerColumns()) {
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
    return QStringLiteral(" Update Users set BgMusic=?,BgMusicClipName=? where UserName=? ");
}
} // namespace UserStatements

SqliteUserStore::SqliteUserStore(QString filePath, Access access)
    : path_(std::move(filePath)),
      connection_(QStringLiteral("users-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      access_(access)
{
}

QString SqliteUserStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/users.sqlite");
}

SqliteUserStore::~SqliteUserStore()
{
    // Removes the named connection. A Writable store is first switched back to deleting its
    // rollback journal.
    disconnect();
}

QString SqliteUserStore::problem()
{
    // Calls readable() so that a first call opens the file and fills problem_.
    readable();
    return problem_;
}

bool SqliteUserStore::locked()
{
    // Only a Held store is reset to Unopened and tried again; other states stay as they are. The
    // result is true while another program still holds the file.
    if (state_ == State::Held) {
        state_ = State::Unopened;
        problem_.clear();
    }
    readable();
    return state_ == State::Held;
}

bool SqliteUserStore::readable()
{
    // open() runs only from Unopened, and it leaves some other state behind on every path.
    if (state_ == State::Unopened) {
        open();
    }
    return state_ == State::Writable || state_ == State::ReadOnly;
}

bool SqliteUserStore::writable()
{
    readable();
    return state_ == State::Writable;
}

// Every path ends by setting state_. A reader opens an existing file read-only. A writer makes the
// folder, reads the version through a read-only connection, then connects in the right mode and
// prepares the tables. A newer store or one that cannot be upgraded falls back to read-only. A
// file that cannot be read, and that no writer is using, is moved aside and replaced by an empty
// store.
void SqliteUserStore::open()
{
    const QString shown = QDir::toNativeSeparators(path_);
    // libsodium must be initialised before its functions are used; a negative result means it
    // could not be.
    if (sodium_init() < 0) {
        unavailable(QStringLiteral("the password protection could not be started"));
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        unavailable(QStringLiteral("the SQLite driver of Qt is not installed"));
        return;
    }
    const QFileInfo file(path_);
    if (access_ == Access::Reader) {
        if (!file.exists()) {
            unavailable(QStringLiteral("%1 is not there").arg(shown));
            return;
        }
        // readable(Layout) accepts Usable and Newer, so a reader serves a newer program's store as
        // well.
        if (connect(true) && readable(prepareLayout(false))) {
            state_ = State::ReadOnly;
            return;
        }
        disconnect();
        unavailable(QStringLiteral("%1 cannot be read now").arg(shown));
        return;
    }
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        unavailable(
            QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const bool existed = file.exists();
    // SQLite writes its journal beside the file, so a locked folder makes the store read-only.
    const bool readOnly = existed && !(file.isWritable() && QFileInfo(folder).isWritable());
    // A newer program's store is only ever looked at through a read-only connection: a
    // connection that may write could change it on the way (its journal mode, say).
    Layout layout = Layout::Usable;
    if (existed) {
        // versionSeen only reads user_version. A failed connect leaves layout Usable, so the
        // connect below reports the failure.
        layout = connect(true) ? versionSeen() : Layout::Usable;
        disconnect();
    }
    if (layout == Layout::Usable) {
        // A connection that may write may also create or upgrade tables; a read-only one only
        // checks them.
        layout = connect(readOnly) ? prepareLayout(!readOnly) : Layout::Unusable;
    }
    if (layout == Layout::Usable) {
        if (readOnly) {
            state_ = State::ReadOnly;
            problem_ = QStringLiteral("The list of registered users can be read but not changed "
                                      "(%1 is read-only). You can log in, but new users and "
                                      "changes will not be kept.")
                           .arg(shown);
        } else {
            openForChanges();
        }
        return;
    }
    // The connection is closed before any retry, so the same connection name can be added again.
    disconnect();
    if (layout == Layout::Held) {
        held();
        return;
    }
    if (layout == Layout::Unreadable) {
        unavailable(QStringLiteral("%1 cannot be read").arg(shown));
        return;
    }
    if (layout == Layout::Newer || layout == Layout::NotUpgraded) {
        // Left exactly as it is: read through a read-only connection.
        if (connect(true) && readable(prepareLayout(false))) {
            state_ = State::ReadOnly;
            problem_ = (layout == Layout::Newer
                    ? QStringLiteral("The list of registered users (%1) was saved by a "
                                     "newer version of Pravanta. You can log in, but "
                                     "new users and changes will not be kept: the list "
                                     "stays as the newer version left it.")
                    : QStringLiteral("The list of registered users (%1) could not be "
                                     "brought up to date for this version of Pravanta. "
                                     "You can log in, but new users, changes and "
                                     "practices will not be kept."))
                           .arg(shown);
            return;
        }
        disconnect();
        unavailable(layout == Layout::Newer
                ? QStringLiteral("%1 was saved by a newer version of Pravanta").arg(shown)
                : QStringLiteral("%1 cannot be brought up to date").arg(shown));
        return;
    }
    // A new file that could not be made or prepared has nothing to move aside.
    if (!existed) {
        unavailable(QStringLiteral("%1 cannot be made").arg(shown));
        return;
    }
    // Reading the file played back any journal a writer left when it stopped; a journal that is
    // still there belongs to a program writing the file now, which is then not ours to move.
    if (QFileInfo(path_ + QStringLiteral("-journal")).size() > 0) {
        held();
        return;
    }
    if (!moveAside()) {
        unavailable(QStringLiteral("%1 cannot be read, and cannot be moved aside").arg(shown));
        return;
    }
    // With the old file renamed, connect creates a new empty file, and prepareLayout(true) builds
    // every table and sets the version.
    if (!connect(false) || prepareLayout(true) != Layout::Usable) {
        disconnect();
        unavailable(QStringLiteral("%1 cannot be made").arg(shown));
        return;
    }
    openForChanges();
    problem_ = QStringLiteral("The list of registered users could not be read. It has been kept "
                              "as %1, and a new, empty list has been started.")
                   .arg(QDir::toNativeSeparators(keptAside_));
}

void SqliteUserStore::openForChanges()
{
    // state_ is set first so that disconnect() later switches the journal mode back to DELETE.
    state_ = State::Writable;
    // Emptying the rollback journal instead of deleting it after each commit keeps a short
    // write (a practice begun or ended) to a couple of milliseconds, with full syncs kept.
    Statement(connection_, QStringLiteral("PRAGMA journal_mode=TRUNCATE"), {});
    // The store holds health answers and password hashes: for its owner's eyes only, as the
    // journal SQLite writes beside it takes the file's own permissions.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The results of both setPermissions calls are not checked. The folder also gets ExeOwner so
    // the owner can still reach the files in it.
    QFile::setPermissions(path_, owner);
    QFile::setPermissions(QFileInfo(path_).absolutePath(), owner | QFileDevice::ExeOwner);
}

bool SqliteUserStore::connect(bool readOnly)
{
    // open() calls disconnect() before each new connect, so only one connection of this name
    // exists at a time.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    if (access_ == Access::Reader) {
        // Another program's write is a matter of milliseconds; a longer lock is not waited out.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
    } else {
        // For example, readOnly true gives "QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000".
        db.setConnectOptions((readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") : QString()) +
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMs));
    }
    return db.open();
}

SqliteUserStore::Layout SqliteUserStore::versionSeen()
{
    // Reads only the version stamp, without the full check.
    Statement stamp(connection_, QStringLiteral("PRAGMA user_version"), {});
    const std::optional<QSqlRecord> row = stamp.first();
    if (!row) {
        // Anything but a lock is left to the check of the whole file.
        return layoutAfter(stamp.error()) == Layout::Held ? Layout::Held : Layout::Usable;
    }
    // For example, a stamp of 5 against kSchemaVersion 4 gives Newer.
    return row->value(0).toInt() > kSchemaVersion ? Layout::Newer : Layout::Usable;
}

bool SqliteUserStore::readable(Layout layout)
{
    return layout == Layout::Usable || layout == Layout::Newer;
}

SqliteUserStore::Layout SqliteUserStore::layoutAfter(const QSqlError& error)
{
    // Held maps to Held. Damaged maps to Unusable, which open() answers by moving the file aside.
    // Anything else maps to Unreadable, which open() reports without moving anything.
    switch (failureOf(error)) {
    case Failure::Held:
        return Layout::Held;
    case Failure::Damaged:
        return Layout::Unusable;
    case Failure::Other:
        break;
    }
    return Layout::Unreadable;
}

// Returns Usable when the tables match this program's layout or were brought up to it, and sets
// feelings_ and reminders_ to what the store holds. With canChange false, an older store that
// lacks only the journal, preferences or reminders is still Usable for its users.
SqliteUserStore::Layout SqliteUserStore::prepareLayout(bool canChange)
{
    // A file that is not a database, or a damaged one, fails here; so does one that another
    // program holds for longer than a statement waits, which is left as it is. A reader, which
    // changes nothing and reads the store again at each change of it, reads only what it asks
    // for: the check reads the whole file, 0.1 s a time for ten years of practice.
    if (access_ != Access::Reader) {
        // quick_check returns the single row "ok" for a sound file, and rows describing problems
        // otherwise.
        Statement check(connection_, QStringLiteral("PRAGMA quick_check"), {});
        const std::optional<QSqlRecord> verdict = check.first();
        if (!verdict) {
            return layoutAfter(check.error());
        }
        if (verdict->value(0).toString() != QLatin1String("ok")) {
            return Layout::Unusable;
        }
    }
    // The program makes plain tables and indexes only. A view, a trigger or a virtual table runs
    // what the file itself says on a read or a write, and can keep it running for ever: such a
    // file is not the program's, nor read as a newer program's.
    {
        Statement code(connection_,
            QStringLiteral("Select count(*) from sqlite_master "
                           "where type in ('view','trigger') or sql like 'create virtual%'"),
            {});
        const std::optional<QSqlRecord> found = code.first();
        if (!found) {
            return layoutAfter(code.error());
        }
        if (found->value(0).toInt() != 0) {
            return Layout::Unusable;
        }
    }
    Statement stampRead(connection_, QStringLiteral("PRAGMA user_version"), {});
    const std::optional<QSqlRecord> stamp = stampRead.first();
    if (!stamp) {
        return layoutAfter(stampRead.error());
    }
    // A newer stamp returns here, before any table is inspected or created.
    const int version = stamp->value(0).toInt();
    if (version > kSchemaVersion) {
        return Layout::Newer; // checked before anything is made or changed
    }
    // Only the base columns are required, and extra columns are allowed. The journal's ratings are
    // checked separately below.
    const QList<std::pair<QString, QStringList>> tables = {
        {QStringLiteral("Users"), namesOf(userColumns())},
        {QStringLiteral("UserAsana"), namesOf(userAsanaColumns())},
        {QStringLiteral("QuestionIndex"), namesOf(questionIndexColumns())},
        {QStringLiteral("Journal"), namesOf(journalColumns())},
        {QStringLiteral("Preferences"), namesOf(preferenceColumns())},
        {QStringLiteral("Reminders"), namesOf(reminderColumns())},
    };
    bool userTablesMissing = false;
    bool remindersMissing = false;
    bool missing = false;
    bool feelingsMissing = false;
    // For example, a store with every table except Reminders and a journal without ratings gives
    // missing, remindersMissing and feelingsMissing true, and userTablesMissing false. It is
    // upgraded when canChange is true and read as Usable otherwise.
    for (const auto& [table, columns] : tables) {
        Statement info(connection_, QStringLiteral("PRAGMA table_info(%1)").arg(table), {});
        if (!info.ok()) {
            return layoutAfter(info.error());
        }
        QStringList found;
        while (info.query().next()) {
            // table_info's second value is the column name. It is lower-cased because SQLite
            // treats column names without regard to case.
            found << info.query().value(1).toString().toLower();
        }
        // table_info gives no rows for a table that does not exist.
        if (found.isEmpty()) {
            missing = true;
            // The journal, the preferences and the reminders only add to the users' tables.
            userTablesMissing = userTablesMissing ||
                (table != QLatin1String("Journal") && table != QLatin1String("Preferences") &&
                    table != QLatin1String("Reminders"));
            remindersMissing = remindersMissing || table == QLatin1String("Reminders");
            continue;
        }
        for (const QString& column : columns) {
            if (!found.contains(column.toLower())) {
                return Layout::Unusable; // some other table of that name: not ours to change
            }
        }
        if (table == QLatin1String("Journal")) {
            const int kept = static_cast<int>(std::count_if(feelingColumns().cbegin(),
                feelingColumns().cend(),
                [&found](const Column& column) { return found.contains(column.name.toLower()); }));
            // Exactly one of the two rating columns is not a layout this code makes.
            if (kept != 0 && kept != feelingColumns().size()) {
                return Layout::Unusable;
            }
            feelingsMissing = kept == 0;
            missing = missing || feelingsMissing;
        }
    }
    // Set before any upgrade, so a store that stays unchanged reports only what it holds.
    feelings_ = !feelingsMissing;
    reminders_ = !remindersMissing;
    // The stamp alone can also call for the step list: all tables present but a stamp of 3 runs
    // the no-op creates and writes stamp 4.
    if (!missing && version == kSchemaVersion) {
        return Layout::Usable;
    }
    if (!canChange) {
        // An older store that cannot be brought up to date still serves its users; the journal
        // then keeps nothing.
        return userTablesMissing ? Layout::Unusable : Layout::Usable;
    }
    // Made or brought up to date in one go: a run that stops half-way, or a step that fails,
    // leaves the store as it was. A step held up by another program is tried again later, whole.
    const auto failed = [userTablesMissing](const QSqlError& error) {
        // A held step returns Held so a later open can retry the whole upgrade. Otherwise the
        // result depends on whether the users' own tables exist.
        if (failureOf(error) == Failure::Held) {
            return Layout::Held;
        }
        return userTablesMissing ? Layout::Unusable : Layout::NotUpgraded;
    };
    Transaction transaction(connection_);
    if (!transaction.begun()) {
        return failed(transaction.error());
    }
    QStringList steps = createStatements();
    // When Journal itself was missing, the branch for it never ran, so feelingsMissing stays
    // false; the new table gets its ratings from createStatements instead.
    for (const Column& column : feelingsMissing ? feelingColumns() : Columns()) {
        steps
            << QStringLiteral("Alter table Journal add column %1 %2").arg(column.name, column.type);
    }
    // The version is stamped last, in the same transaction as the tables it describes.
    steps << QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion);
    for (const QString& sql : steps) {
        Statement step(connection_, sql, {});
        if (!step.ok()) {
            return failed(step.error());
        }
    }
    if (!transaction.commit()) {
        return failed(transaction.error());
    }
    // After the commit every table and rating column exists.
    feelings_ = true;
    reminders_ = true;
    return Layout::Usable;
}

void SqliteUserStore::disconnect()
{
    // Only when a connection of this name exists, so calling it twice or before any connect does
    // nothing.
    if (QSqlDatabase::contains(connection_)) {
        if (state_ == State::Writable) {
            // Back to deleting the journal, which takes the emptied one away with it.
            Statement(connection_, QStringLiteral("PRAGMA journal_mode=DELETE"), {});
        }
        // The QSqlDatabase from database() is a temporary that is gone before removeDatabase runs.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool SqliteUserStore::moveAside()
{
    // The stamp is local time to the second, so two moves within one second need the numbered
    // suffix below.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Tries the plain name, then "-2", "-3" up to "-999"; names that exist are skipped, and a
    // failed rename ends the search at once.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString aside = path_ + QStringLiteral(".damaged-") + stamp;
        if (attempt > 1) {
            aside += QStringLiteral("-%1").arg(attempt);
        }
        if (QFile::exists(aside)) {
            continue;
        }
        if (!QFile::rename(path_, aside)) {
            return false;
        }
        // open() shows keptAside_ in its message about the new, empty list.
        keptAside_ = aside;
        return true;
    }
    return false;
}

void SqliteUserStore::held()
{
    state_ = State::Held;
    problem_ = QStringLiteral("The list of registered users (%1) is in use by another program "
                              "and cannot be read now.")
                   .arg(QDir::toNativeSeparators(path_));
}

// `why` is put into the message as it is, after "cannot be opened:".
void SqliteUserStore::unavailable(const QString& why)
{
    state_ = State::Unavailable;
    problem_ = QStringLiteral("The list of registered users cannot be opened: %1. You can go on "
                              "using Pravanta, but new users and changes will not be kept.")
                   .arg(why);
}

QStringList SqliteUserStore::userNames()
{
    // An empty list both for no users and for a store that cannot be read.
    QStringList names;
    if (!readable()) {
        return names;
    }
    Statement list(connection_, QStringLiteral("Select UserName from Users order by UserName"), {});
    while (list.ok() && list.query().next()) {
        names << list.query().value(0).toString();
    }
    return names;
}

bool SqliteUserStore::exists(const QString& userName)
{
    // Case-insensitive, through nameTaken.
    return readable() && nameTaken(userName, QString());
}

QStringList SqliteUserStore::namesLike(const QString& userName)
{
    // Names that differ only in case are one name; SQLite's own folding knows only ASCII.
    QStringList names;
    // Every name is read and compared with Qt's case folding. This finds "Émile" for "émile",
    // which SQLite's nocase, knowing only ASCII, would not.
    Statement list(connection_, QStringLiteral("Select UserName from Users"), {});
    while (list.ok() && list.query().next()) {
        const QString stored = list.query().value(0).toString();
        if (stored.compare(userName, Qt::CaseInsensitive) == 0) {
            names << stored;
        }
    }
    return names;
}

bool SqliteUserStore::nameTaken(const QString& userName, const QString& except)
{
    const QStringList names = namesLike(userName);
    // `except` lets a user keep their own name. When updateUser renames "anna" to "Anna", the only
    // match is "anna", which equals except, so the name is not taken.
    return std::any_of(
        names.cbegin(), names.cend(), [&](const QString& stored) { return stored != except; });
}

std::optional<QSqlRecord> SqliteUserStore::userRow(const QString& userName)
{
    if (!readable()) {
        return std::nullopt;
    }
    // An exact match on UserName: unlike nameTaken, a name in a different case finds no row.
    return Statement(connection_, UserStatements::selectUser(), {text(userName)}).first();
}

bool SqliteUserStore::checkPassword(const QString& userName, const QString& password)
{
    const std::optional<QSqlRecord> row = userRow(userName);
    if (!row) {
        return false;
    }
    // A missing user gives false, the same answer as a wrong password.
    return passwordHash::matches(row->value("Password").toString(), password);
}

namespace {
UserRecord userOf(const QSqlRecord& row)
{
    UserRecord user;
    user.userNo = row.value("UserNo").toLongLong();
    user.userName = row.value("UserName").toString();
    user.firstName = row.value("FirstName").toString();
    user.lastName = row.value("LastName").toString();
    // An unparsable RegisteredOn gives an invalid QDate; the other text fields are returned as
    // stored.
    user.registeredOn = QDate::fromString(row.value("RegisteredOn").toString(), Qt::ISODate);
    user.birthDate = row.value("BirthDate").toString();
    user.gender = row.value("Gender").toString();
    user.vehicle = row.value("Vehicle").toString();
    user.workingPosition = row.value("WorkingPosition").toString();
    user.travelTime = row.value("TravelTime").toDouble();
    // Pollution and Exercise read "True", "False", or not given.
    user.pollution = answerOf(row.value("Pollution"));
    user.exercise = answerOf(row.value("Exercise"));
    user.mentalStrain = row.value("MentalStrain").toString();
    user.bgMusic = row.value("BgMusic").toString() == QLatin1String("True");
    user.bgMusicClip = row.value("BgMusicClip").toString();
    user.bgMusicClipName = row.value("BgMusicClipName").toString();
    return user;
}
} // namespace

std::optional<UserRecord> SqliteUserStore::user(const QString& userName)
{
    const std::optional<QSqlRecord> row = userRow(userName);
    if (!row) {
        return std::nullopt;
    }
    return userOf(*row);
}

std::optional<MusicSettings> SqliteUserStore::musicSettings(const QString& userName)
{
    if (!readable()) {
        return std::nullopt;
    }
    Statement select(connection_, UserStatements::selectMusicSettings(), {text(userName)});
    const std::optional<QSqlRecord> row = select.first();
    if (!row) {
        return std::nullopt;
    }
    // Values in select order: BgMusic (true only for "True"), clip, clip name, Gender.
    return MusicSettings{row->value(0).toString() == QLatin1String("True"),
        row->value(1).toString(), row->value(2).toString(), row->value(3).toString()};
}

std::optional<StoredProgram> SqliteUserStore::program(const QString& userName)
{
    if (!readable()) {
        return std::nullopt;
    }
    // Both rows are required. Each level and answer is read by column name, so a value that is
    // missing or not a number reads as 0.
    Statement levels(
        connection_, QStringLiteral("Select * from UserAsana where UserName=?"), {text(userName)});
    Statement answers(connection_, QStringLiteral("Select * from QuestionIndex where UserName=?"),
        {text(userName)});
    const std::optional<QSqlRecord> levelRow = levels.first();
    const std::optional<QSqlRecord> answerRow = answers.first();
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

UserStore::Outcome SqliteUserStore::addUser(
    const UserRecord& user, const QString& password, const QString& shortDate)
{
    // The password is hashed before the transaction opens, and an empty hash fails the add.
    if (!writable()) {
        return Outcome::Failed;
    }
    const QString hashed = passwordHash::make(password);
    if (hashed.isEmpty()) {
        return Outcome::Failed;
    }
    Transaction transaction(connection_);
    if (!transaction.begun()) {
        return Outcome::Failed;
    }
    // Checked inside the transaction, so the check and the inserts commit together or not at all.
    // This return leaves the transaction to roll back.
    if (nameTaken(user.userName, QString())) {
        return Outcome::NameTaken;
    }
    const QString name = user.userName;
    // A name's practice, choices and reminder live only as long as its account: whatever an
    // earlier account of this name left (a registration that failed half-way in an older
    // program, a crash) is not the new person's.
    for (const char* table : {"Journal", "Preferences", "Reminders"}) {
        // "collate nocase" also removes leftovers stored under an ASCII case variant of the name.
        if (!Statement(connection_,
                QStringLiteral("Delete from %1 where UserName=? collate nocase")
                    .arg(QLatin1String(table)),
                {text(name)})
                 .ok()) {
            return Outcome::Failed;
        }
    }
    // Inserts the Users row and blank UserAsana and QuestionIndex rows, then fills in their
    // defaults. "== 1" confirms that the defaults reached the row just inserted.
    const bool written = insertUser(user, hashed) &&
        Statement(connection_, QStringLiteral("Insert into UserAsana (UserName) values (?)"),
            {text(name)})
            .ok() &&
        Statement(connection_, QStringLiteral("Insert into QuestionIndex (UserName) values (?)"),
            {text(name)})
            .ok() &&
        Statement(connection_, UserStatements::userAsanaDefaults(),
            {QStringLiteral(" ") + shortDate, text(name)})
                .rowsAffected() == 1 &&
        Statement(connection_, UserStatements::questionIndexDefaults(), {text(name)})
                .rowsAffected() == 1;
    return written && transaction.commit() ? Outcome::Saved : Outcome::Failed;
}

UserStore::Outcome SqliteUserStore::updateUser(
    const QString& userName, const UserRecord& user, const QString& password)
{
    // Renames the user across every table and stores a new hash. UserNo, RegisteredOn and the
    // music settings are left as stored.
    if (!writable()) {
        return Outcome::Failed;
    }
    const QString hashed = passwordHash::make(password);
    if (hashed.isEmpty()) {
        return Outcome::Failed;
    }
    Transaction transaction(connection_);
    if (!transaction.begun()) {
        return Outcome::Failed;
    }
    // The current name is passed as except, so changing only the case of one's own name is
    // allowed.
    if (nameTaken(user.userName, userName)) {
        return Outcome::NameTaken;
    }
    // Users must change exactly one row. The other tables may change none, since a user may have
    // no journal or preferences yet.
    const bool written =
        Statement(connection_,
            QStringLiteral("Update Users set UserName=?,Password=?,FirstName=?,LastName=?,"
                           "BirthDate=?,Gender=?,Vehicle=?,WorkingPosition=?,TravelTime=?,"
                           "Pollution=?,Exercise=?,MentalStrain=? where UserName=?"),
            {text(user.userName), hashed, text(user.firstName), text(user.lastName),
                text(user.birthDate), text(user.gender), text(user.vehicle),
                text(user.workingPosition), user.travelTime, answerText(user.pollution),
                answerText(user.exercise), text(user.mentalStrain), text(userName)})
                .rowsAffected() == 1 &&
        Statement(connection_, QStringLiteral("Update UserAsana set UserName=? where UserName=?"),
            {text(user.userName), text(userName)})
            .ok() &&
        Statement(connection_,
            QStringLiteral("Update QuestionIndex set UserName=? where UserName=?"),
            {text(user.userName), text(userName)})
            .ok() &&
        Statement(connection_, QStringLiteral("Update Journal set UserName=? where UserName=?"),
            {text(user.userName), text(userName)})
            .ok() &&
        Statement(connection_, QStringLiteral("Update Preferences set UserName=? where UserName=?"),
            {text(user.userName), text(userName)})
            .ok() &&
        (!reminders_ ||
            Statement(connection_,
                QStringLiteral("Update Reminders set UserName=? where UserName=?"),
                {text(user.userName), text(userName)})
                .ok());
    return written && transaction.commit() ? Outcome::Saved : Outcome::Failed;
}

bool SqliteUserStore::saveProgram(const QString& userName, const StoredProgram& program)
{
    if (!writable()) {
        return false;
    }
    Transaction transaction(connection_);
    // writeProgram's two updates are committed together or rolled back together.
    return transaction.begun() && writeProgram(userName, program) && transaction.commit();
}

bool SqliteUserStore::insertUser(const UserRecord& user, const QString& hashed)
{
    // One "?" per column in userColumns, bound in that same order.
    QStringList marks;
    const QStringList columns = namesOf(userColumns());
    for (int i = 0; i < columns.size(); ++i) {
        marks << QStringLiteral("?");
    }
    return Statement(connection_,
        QStringLiteral("Insert into Users (%1) values (%2)")
            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        {user.userNo, text(user.userName), hashed, text(user.firstName), text(user.lastName),
            user.registeredOn.toString(Qt::ISODate), text(user.birthDate), text(user.gender),
            text(user.vehicle), text(user.workingPosition), user.travelTime,
            answerText(user.pollution), answerText(user.exercise), text(user.mentalStrain),
            trueFalse(user.bgMusic), text(user.bgMusicClip), text(user.bgMusicClipName)})
        .ok();
}

bool SqliteUserStore::writeProgram(const QString& userName, const StoredProgram& program)
{
    // For example, it builds "Update UserAsana set CreatedOn=?,<each technique>=? where
    // UserName=?" with the name bound last.
    QStringList levelSets{QStringLiteral("CreatedOn=?")};
    QVariantList levelValues{text(program.createdOn)};
    for (int k = 0; k < techniqueColumns().size(); ++k) {
        levelSets << techniqueColumns()[k] + QStringLiteral("=?");
        levelValues << program.levels[static_cast<size_t>(k)];
    }
    levelValues << text(userName);
    QStringList answerSets;
    QVariantList answerValues;
    for (int q = 0; q < answerColumns().size(); ++q) {
        answerSets << answerColumns()[q] + QStringLiteral("=?");
        answerValues << program.answers[static_cast<size_t>(q)];
    }
    answerValues << text(userName);
    // Each update must hit exactly one row, so the user's UserAsana and QuestionIndex rows must
    // already exist.
    return Statement(connection_,
               QStringLiteral("Update UserAsana set %1 where UserName=?")
                   .arg(levelSets.join(QLatin1Char(','))),
               levelValues)
               .rowsAffected() == 1 &&
        Statement(connection_,
            QStringLiteral("Update QuestionIndex set %1 where UserName=?")
                .arg(answerSets.join(QLatin1Char(','))),
            answerValues)
            .rowsAffected() == 1;
}

bool SqliteUserStore::setBgMusic(const QString& userName, bool on)
{
    // False when the store cannot be written or no row has exactly this name.
    return writable() &&
        Statement(connection_, on ? UserStatements::bgMusicOn() : UserStatements::bgMusicOff(),
            {text(userName)})
            .rowsAffected() == 1;
}

bool SqliteUserStore::setBgMusicAndClip(const QString& userName, bool on, const QString& clipName)
{
    return writable() &&
        Statement(connection_, UserStatements::bgMusicAndClip(),
            {trueFalse(on), text(clipName), text(userName)})
            .rowsAffected() == 1;
}

namespace {
const QStringList& kindNames()
{
    // JournalEntry::Kind order.
    static const QStringList names = {"program", "technique", "relief", "prevention"};
    return names;
}

QString outcomeName(JournalEntry::Outcome outcome)
{
    // Any outcome other than Ended is stored as "stopped".
    return outcome == JournalEntry::Outcome::Ended ? QStringLiteral("ended")
                                                   : QStringLiteral("stopped");
}

QString timeText(const QDateTime& time)
{
    // Fixed-width text, so text order is time order; journal()'s range and endedDays' first ten
    // characters rely on it.
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}
} // namespace

qint64 SqliteUserStore::beginEntry(const QString& userName, const JournalEntry& entry)
{
    // Cleared first, so every early return reports "not held".
    lastWriteHeld_ = false;
    if (!writable() || userName.isEmpty()) {
        return 0;
    }
    // Statements in this scope fail at once on a held file instead of waiting kLockWaitMs.
    const NoLockWait noWait(connection_);
    {
        // A store another program holds is found here, before the name is looked for.
        Statement reading(connection_, QStringLiteral("Select 1 from Users limit 1"), {});
        if (!reading.ok()) {
            // Only a held file sets the flag; other failures return 0 with it false.
            lastWriteHeld_ = failureOf(reading.error()) == Failure::Held;
            return 0;
        }
    }
    // Practice is kept for registered users only.
    if (!nameTaken(userName, QString())) {
        return 0;
    }
    // The entry starts as "stopped"; completeEntry later sets its real seconds and outcome.
    Statement insert(connection_,
        QStringLiteral("Insert into Journal "
                       "(UserName,Kind,Item,StartedAt,Seconds,Outcome,FeelBefore) "
                       "values (?,?,?,?,?,?,?)"),
        {text(userName), kindNames()[static_cast<int>(entry.kind)], text(entry.item),
            timeText(entry.startedAt), entry.seconds, outcomeName(JournalEntry::Outcome::Stopped),
            entry.feelBefore});
    lastWriteHeld_ = !insert.ok() && failureOf(insert.error()) == Failure::Held;
    // The new row's integer key, or 0 when nothing was written.
    return insert.ok() ? insert.query().lastInsertId().toLongLong() : 0;
}

bool SqliteUserStore::completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome)
{
    lastWriteHeld_ = false;
    if (!writable() || entryNo <= 0) {
        return false;
    }
    const NoLockWait noWait(connection_);
    Statement update(connection_,
        QStringLiteral("Update Journal set Seconds=?,Outcome=? where EntryNo=?"),
        {seconds, outcomeName(outcome), entryNo});
    lastWriteHeld_ = !update.ok() && failureOf(update.error()) == Failure::Held;
    // True only when exactly one row changed; an unknown entryNo changes none.
    return update.rowsAffected() == 1;
}

// `select` is appended after "from Journal", so it carries the where, order and limit clauses. Its
// values are bound in order.
QList<JournalEntry> SqliteUserStore::entries(const QString& select, const QVariantList& values)
{
    QList<JournalEntry> entries;
    if (!readable()) {
        return entries;
    }
    Statement rows(connection_,
        QStringLiteral("Select EntryNo,Kind,Item,StartedAt,Seconds,Outcome,%1 from Journal ")
                .arg(feelings_ ? QStringLiteral("FeelBefore,FeelAfter") : QStringLiteral("0,0")) +
            select,
        values);
    QSqlQuery& row = rows.query();
    while (rows.ok() && row.next()) {
        const int kind = kindNames().indexOf(row.value(1).toString());
        const QDateTime started = QDateTime::fromString(row.value(3).toString(), Qt::ISODate);
        if (kind < 0 || !started.isValid()) {
            // A kind name not in kindNames, or a StartedAt that does not parse, skips the row.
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

QList<JournalEntry> SqliteUserStore::journal(
    const QString& userName, const QDateTime& from, const QDateTime& to)
{
    // Entries with from <= StartedAt < to, oldest first, with EntryNo ordering equal start times.
    return entries(QStringLiteral("where UserName=? and StartedAt>=? and StartedAt<? "
                                  "order by StartedAt,EntryNo"),
        {text(userName), timeText(from), timeText(to)});
}

QList<JournalEntry> SqliteUserStore::latestEntries(const QString& userName, int count)
{
    // The newest `count` entries, newest first.
    return entries(QStringLiteral("where UserName=? order by StartedAt desc,EntryNo desc limit ?"),
        {text(userName), count});
}

bool SqliteUserStore::setFeeling(const char* column, qint64 entryNo, int rating)
{
    // `column` goes into the SQL text rather than being bound; the two callers pass FeelBefore or
    // FeelAfter.
    lastWriteHeld_ = false;
    if (!writable() || entryNo <= 0) {
        return false;
    }
    const NoLockWait noWait(connection_);
    Statement update(connection_,
        QStringLiteral("Update Journal set %1=? where EntryNo=?").arg(QLatin1String(column)),
        {rating, entryNo});
    lastWriteHeld_ = !update.ok() && failureOf(update.error()) == Failure::Held;
    return update.rowsAffected() == 1;
}

bool SqliteUserStore::setFeelBefore(qint64 entryNo, int rating)
{
    return setFeeling("FeelBefore", entryNo, rating);
}

bool SqliteUserStore::setFeelAfter(qint64 entryNo, int rating)
{
    return setFeeling("FeelAfter", entryNo, rating);
}

QList<JournalEntry> SqliteUserStore::latestRated(const QString& userName, int count)
{
    // An empty list when the journal has no rating columns.
    if (!feelings_) {
        return {};
    }
    // Only entries rated both before and after, newest first, up to `count`.
    return entries(QStringLiteral("where UserName=? and FeelBefore>0 and FeelAfter>0 "
                                  "order by StartedAt desc,EntryNo desc limit ?"),
        {text(userName), count});
}

QStringList SqliteUserStore::endedItems(const QString& userName, JournalEntry::Kind kind)
{
    QStringList items;
    // An empty list both for a store that cannot be read and for no ended items.
    if (!readable()) {
        return items;
    }
    Statement select(connection_,
        QStringLiteral("Select distinct Item from Journal "
                       "where UserName=? and Kind=? and Outcome='ended' order by Item"),
        {text(userName), kindNames()[static_cast<int>(kind)]});
    while (select.ok() && select.query().next()) {
        items << select.query().value(0).toString();
    }
    return items;
}

int SqliteUserStore::endedDays(const QString& userName, JournalEntry::Kind kind)
{
    if (!readable()) {
        return 0;
    }
    // StartedAt is written "yyyy-MM-ddTHH:mm:ss": its first ten characters are the day.
    Statement count(connection_,
        QStringLiteral("Select count(distinct substr(StartedAt,1,10)) from Journal "
                       "where UserName=? and Kind=? and Outcome='ended'"),
        {text(userName), kindNames()[static_cast<int>(kind)]});
    return count.ok() && count.query().next() ? count.query().value(0).toInt() : 0;
}

std::optional<UserArchive> SqliteUserStore::archive(const QString& userName)
{
    const std::optional<QSqlRecord> row = userRow(userName);
    // A missing row or program, or a store that cannot be read, gives nullopt.
    std::optional<StoredProgram> program = this->program(userName);
    if (!row || !program) {
        return std::nullopt;
    }
    QMap<QString, QString> preferences;
    Statement chosen(connection_,
        QStringLiteral("Select Name,Value from Preferences where UserName=?"), {text(userName)});
    while (chosen.ok() && chosen.query().next()) {
        preferences.insert(chosen.query().value(0).toString(), chosen.query().value(1).toString());
    }
    // The journal is oldest first; the preferences are a map from name to value.
    return UserArchive{userOf(*row), row->value("Password").toString(), *program,
        entries(QStringLiteral("where UserName=? order by StartedAt,EntryNo"), {text(userName)}),
        preferences};
}

UserStore::Outcome SqliteUserStore::restore(const UserArchive& archive, bool replace)
{
    // Only a hash passwordHash::isOwn accepts is written back as stored.
    if (!writable() || !passwordHash::isOwn(archive.passwordHash)) {
        return Outcome::Failed;
    }
    Transaction transaction(connection_);
    if (!transaction.begun()) {
        return Outcome::Failed;
    }
    const QVariant name = text(archive.user.userName);
    const QStringList existing = namesLike(archive.user.userName);
    if (!existing.isEmpty() && !replace) {
        return Outcome::NameTaken;
    }
    // Rows of every name that namesLike matches are deleted from every user table before the
    // insert.
    for (const QString& replaced : existing) {
        for (const char* table :
            {"Users", "UserAsana", "QuestionIndex", "Journal", "Preferences", "Reminders"}) {
            if (!Statement(connection_,
                    QStringLiteral("Delete from %1 where UserName=?").arg(QLatin1String(table)),
                    {text(replaced)})
                     .ok()) {
                return Outcome::Failed;
            }
        }
    }
    // The && chain stops at the first failure. The blank rows must exist before writeProgram
    // updates them.
    bool written = insertUser(archive.user, archive.passwordHash) &&
        Statement(
            connection_, QStringLiteral("Insert into UserAsana (UserName) values (?)"), {name})
            .ok() &&
        Statement(
            connection_, QStringLiteral("Insert into QuestionIndex (UserName) values (?)"), {name})
            .ok() &&
        writeProgram(archive.user.userName, archive.program);
    for (auto preference = archive.preferences.cbegin(); preference != archive.preferences.cend();
         ++preference) {
        written = written &&
            Statement(connection_,
                QStringLiteral("Insert into Preferences (UserName,Name,Value) values (?,?,?)"),
                {name, text(preference.key()), text(preference.value())})
                .ok();
    }
    // One statement prepared for the whole journal, which may hold years of entries.
    QSqlQuery insert(QSqlDatabase::database(connection_, false));
    written = written &&
        insert.prepare(QStringLiteral("Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,"
                                      "Outcome,FeelBefore,FeelAfter) values (?,?,?,?,?,?,?,?)"));
    const qint64 total = archive.journal.size();
    // The loop stops after the first failed exec.
    for (qint64 done = 0; written && done < total; ++done) {
        const JournalEntry& entry = archive.journal[done];
        const QVariantList values = {name, kindNames()[static_cast<int>(entry.kind)],
            text(entry.item), timeText(entry.startedAt), entry.seconds,
            outcomeName(entry.outcome), entry.feelBefore, entry.feelAfter};
        for (const QVariant& value : values) {
            insert.addBindValue(value);
        }
        written = insert.exec();
        // With 4500 entries and kProgressStep 2000, progress is reported as 1, 2001, 4001 and 4500
        // of 4500.
        if (progress_ && (done % kProgressStep == 0 || done + 1 == total)) {
            progress_(done + 1, total);
        }
    }
    return written && transaction.commit() ? Outcome::Saved : Outcome::Failed;
}

QString SqliteUserStore::preference(const QString& userName, const QString& name)
{
    // A null QString both for a store that cannot be read and for a preference that was never set.
    if (!readable()) {
        return QString();
    }
    Statement find(connection_,
        QStringLiteral("Select Value from Preferences where UserName=? and Name=?"),
        {text(userName), text(name)});
    const std::optional<QSqlRecord> row = find.first();
    return row ? row->value(0).toString() : QString();
}

bool SqliteUserStore::setPreference(
    const QString& userName, const QString& name, const QString& value)
{
    // Only a registered name can keep preferences. UserName and Name form the key, so "insert or
    // replace" overwrites the earlier value.
    return writable() && !userName.isEmpty() && nameTaken(userName, QString()) &&
        Statement(connection_,
            QStringLiteral(
                "Insert or replace into Preferences (UserName,Name,Value) values (?,?,?)"),
            {text(userName), text(name), text(value)})
            .ok();
}

namespace {
QString timeOfDay(const QTime& at)
{
    // The same format reminderOf parses back.
    return at.toString(QStringLiteral("HH:mm:ss"));
}

// A stored setting; a time that cannot be read leaves the reminders off.
ReminderSetting reminderOf(const QVariant& on, const QVariant& days, const QVariant& at)
{
    ReminderSetting setting;
    setting.at = QTime::fromString(at.toString(), QStringLiteral("HH:mm:ss"));
    // Day bits outside kEveryDay are dropped.
    setting.days = days.toInt() & ReminderSetting::kEveryDay;
    // A row marked "True" whose time does not parse comes back off.
    setting.on = on.toString() == QLatin1String("True") && setting.at.isValid();
    return setting;
}
} // namespace

ReminderSetting SqliteUserStore::reminder(const QString& userName)
{
    // The default setting both for a store that cannot be read and for one without a Reminders
    // table.
    if (!readable() || !reminders_) {
        return {};
    }
    Statement find(connection_,
        QStringLiteral("Select RemindersOn,Days,At from Reminders where UserName=?"),
        {text(userName)});
    const std::optional<QSqlRecord> row = find.first();
    return row ? reminderOf(row->value(0), row->value(1), row->value(2)) : ReminderSetting{};
}

bool SqliteUserStore::setReminder(const QString& userName, const ReminderSetting& setting)
{
    // True only when the store is writable, the time is valid, the name is registered and the
    // insert succeeds; the UserName key makes it replace the earlier setting.
    return writable() && setting.at.isValid() && nameTaken(userName, QString()) &&
        Statement(connection_,
            QStringLiteral("Insert or replace into Reminders (UserName,RemindersOn,Days,At) "
                           "values (?,?,?,?)"),
            {text(userName), trueFalse(setting.on), setting.days & ReminderSetting::kEveryDay,
                timeOfDay(setting.at)})
            .ok();
}

std::optional<QList<UserReminder>> SqliteUserStore::remindedUsers()
{
    // nullopt means the store could not be read or the query failed, unlike an empty list.
    if (!readable()) {
        return std::nullopt;
    }
    QList<UserReminder> reminded;
    if (!reminders_) {
        return reminded;
    }
    // The join skips reminder rows whose user no longer exists.
    Statement select(connection_,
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
        // Rows marked on whose time does not parse are dropped here.
        if (setting.on) {
            reminded.append({row.value(0).toString(), setting});
        }
    }
    return reminded;
}
