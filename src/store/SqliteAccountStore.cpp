/*
 * Keeps accounts in the users' SQLite file held by database_: it reads names, users, music
 * settings and programs, and writes accounts, programs, music choices and preferences. Most
 * methods first ask database_ whether the file can be read or written, and give an empty, absent
 * or false result when it cannot. Creating and renaming an account both go through writeAccount(),
 * which hashes the password, takes the write lock with an immediate transaction, checks that the
 * new name is free, and only then runs the given writes, so they are committed or rolled back
 * together. Preference reads record their outcome in reads_.
 */
#include "store/SqliteAccountStore.h"

#include "store/PasswordHash.h"
#include "store/UserDatabase.h"
#include "store/UserTables.h"

using namespace userTables;

QString SqliteAccountStore::problem()
{
    return database_.problem();
}

bool SqliteAccountStore::locked()
{
    return database_.locked();
}

// If the statement fails, the loop never runs, so an unreadable file and a failed read both give
// an empty list.
QStringList SqliteAccountStore::userNames()
{
    QStringList names;
    if (!database_.readable()) {
        return names;
    }
    Statement list(
        database_.connection(), QStringLiteral("Select UserName from Users order by UserName"), {});
    while (list.ok() && list.query().next()) {
        names << list.query().value(0).toString();
    }
    return names;
}

// Passes no name to except, as addUser does through writeAccount.
bool SqliteAccountStore::exists(const QString& userName)
{
    return database_.readable() && nameTaken(database_.connection(), userName, QString());
}

// An unknown user and a wrong password both give false, so the caller cannot tell them apart.
// matches() also refuses any hash that is not of this program's own kind and cost.
bool SqliteAccountStore::checkPassword(const QString& userName, const QString& password)
{
    const std::optional<QSqlRecord> row = userRow(database_, userName);
    if (!row) {
        return false;
    }
    return passwordHash::matches(row->value("Password").toString(), password);
}

std::optional<UserRecord> SqliteAccountStore::user(const QString& userName)
{
    const std::optional<QSqlRecord> row = userRow(database_, userName);
    if (!row) {
        return std::nullopt;
    }
    return userOf(*row);
}

std::optional<MusicSettings> SqliteAccountStore::musicSettings(const QString& userName)
{
    if (!database_.readable()) {
        return std::nullopt;
    }
    Statement select(
        database_.connection(), userStatements::selectMusicSettings(), {text(userName)});
    const std::optional<QSqlRecord> row = select.first();
    if (!row) {
        return std::nullopt;
    }
    // The columns are in the order userStatements::selectMusicSettings() selects them. Only the
    // exact text "True" in the first column reads as on.
    return MusicSettings{row->value(0).toString() == QLatin1String("True"),
        row->value(1).toString(), row->value(2).toString(), row->value(3).toString()};
}

std::optional<StoredProgram> SqliteAccountStore::program(const QString& userName)
{
    return userTables::program(database_, userName);
}

SqliteAccountStore::Outcome SqliteAccountStore::addUser(
    const UserRecord& user, const QString& password, const QString& shortDate)
{
    // Called with no name to except, so any existing account with the new name ends the write as
    // NameTaken before these statements run.
    return writeAccount(user.userName, QString(), password, [&](const QString& hashed) {
        const QString name = user.userName;
        // A name's practice, choices, reminder, work breaks and record of breaks live only as long
        // as its account: whatever an earlier account of this name left (a registration that
        // failed half-way in an older program, a crash) is not the new person's.
        for (const char* table :
            {"Journal", "Preferences", "Reminders", "WorkBreaks", "BreakEvents"}) {
            // The delete ignores case (collate nocase), so data left under "Anna" is removed for
            // "anna" too. If any delete fails, the write fails and writeAccount's transaction
            // rolls back.
            if (!Statement(database_.connection(),
                    QStringLiteral("Delete from %1 where UserName=? collate nocase")
                        .arg(QLatin1String(table)),
                    {text(name)})
                     .ok()) {
                return false;
            }
        }
        // The && chain stops at the first failure. Each of the two default updates must change
        // exactly the one row inserted just before it. The short date is bound with a space placed
        // in front of it.
        return insertUser(database_.connection(), user, hashed) &&
            Statement(database_.connection(),
                QStringLiteral("Insert into UserAsana (UserName) values (?)"), {text(name)})
                .ok() &&
            Statement(database_.connection(),
                QStringLiteral("Insert into QuestionIndex (UserName) values (?)"), {text(name)})
                .ok() &&
            Statement(database_.connection(), userStatements::userAsanaDefaults(),
                {QStringLiteral(" ") + shortDate, text(name)})
                .rowsAffected() == 1 &&
            Statement(database_.connection(), userStatements::questionIndexDefaults(), {text(name)})
                .rowsAffected() == 1;
    });
}

SqliteAccountStore::Outcome SqliteAccountStore::updateUser(
    const QString& userName, const UserRecord& user, const QString& password)
{
    // user.userName is the new name and userName the old one, which is excepted from the name
    // check, so an account may keep its name. A fresh hash of `password` is always written. The
    // Users update must change exactly one row; each other table may change none. Journal and
    // Preferences are always renamed, while Reminders, WorkBreaks and BreakEvents are renamed only
    // when database_ says the file keeps them.
    return writeAccount(user.userName, userName, password, [&](const QString& hashed) {
        return Statement(database_.connection(),
                   QStringLiteral("Update Users set UserName=?,Password=?,FirstName=?,LastName=?,"
                                  "BirthDate=?,Gender=?,Vehicle=?,WorkingPosition=?,TravelTime=?,"
                                  "Pollution=?,Exercise=?,MentalStrain=? where UserName=?"),
                   {text(user.userName), hashed, text(user.firstName), text(user.lastName),
                       text(user.birthDate), text(user.gender), text(user.vehicle),
                       text(user.workingPosition), user.travelTime, answerText(user.pollution),
                       answerText(user.exercise), text(user.mentalStrain), text(userName)})
                   .rowsAffected() == 1 &&
            Statement(database_.connection(),
                QStringLiteral("Update UserAsana set UserName=? where UserName=?"),
                {text(user.userName), text(userName)})
                .ok() &&
            Statement(database_.connection(),
                QStringLiteral("Update QuestionIndex set UserName=? where UserName=?"),
                {text(user.userName), text(userName)})
                .ok() &&
            Statement(database_.connection(),
                QStringLiteral("Update Journal set UserName=? where UserName=?"),
                {text(user.userName), text(userName)})
                .ok() &&
            Statement(database_.connection(),
                QStringLiteral("Update Preferences set UserName=? where UserName=?"),
                {text(user.userName), text(userName)})
                .ok() &&
            (!database_.keepsReminders() ||
                Statement(database_.connection(),
                    QStringLiteral("Update Reminders set UserName=? where UserName=?"),
                    {text(user.userName), text(userName)})
                    .ok()) &&
            (!database_.keepsWorkBreaks() ||
                Statement(database_.connection(),
                    QStringLiteral("Update WorkBreaks set UserName=? where UserName=?"),
                    {text(user.userName), text(userName)})
                    .ok()) &&
            (!database_.keepsBreakEvents() ||
                Statement(database_.connection(),
                    QStringLiteral("Update BreakEvents set UserName=? where UserName=?"),
                    {text(user.userName), text(userName)})
                    .ok());
    });
}

// Returns Held when the file is locked, and NameTaken or Failed when it cannot be written.
// Otherwise it hashes, begins, checks the name, writes and commits, and each failure returns at
// once.
SqliteAccountStore::Outcome SqliteAccountStore::writeAccount(const QString& newName,
    const QString& except, const QString& password,
    const std::function<bool(const QString&)>& write)
{
    if (database_.locked()) {
        return Outcome::Held;
    }
    if (!database_.writable()) {
        // A store that cannot keep changes still tells a taken name, where it can be read.
        return database_.readable() &&
                nameFound(database_.connection(), newName, except).value_or(false)
            ? Outcome::NameTaken
            : Outcome::Failed;
    }
    // The hash is made before the transaction begins, so the write lock is not held during the
    // slow Argon2id hash. An empty hash (the library did not start, or hashing failed) fails the
    // write.
    const QString hashed = passwordHash::make(password);
    if (hashed.isEmpty()) {
        return Outcome::Failed;
    }
    // A busy or locked file gives Held, so that the caller can try again later; any other error
    // gives Failed.
    const auto failed = [](const QSqlError& error) {
        return failureOf(error) == Failure::Held ? Outcome::Held : Outcome::Failed;
    };
    // "Begin immediate" takes the write lock here, so the name check below stays true until the
    // commit. Any return before the commit leaves the destructor to roll back.
    Transaction transaction(database_.connection());
    if (!transaction.begun()) {
        return failed(transaction.error());
    }
    // Only a name looked for and not found is free: a read that failed says nothing of it.
    const std::optional<bool> taken = nameFound(database_.connection(), newName, except);
    if (!taken) {
        return Outcome::Failed;
    }
    if (*taken) {
        return Outcome::NameTaken;
    }
    if (!write(hashed)) {
        return Outcome::Failed;
    }
    // A commit that fails leaves the transaction open, and the destructor then rolls it back.
    return transaction.commit() ? Outcome::Saved : failed(transaction.error());
}

// There is no locked() check here; a file held by another program makes begun() false, and the
// save returns false.
bool SqliteAccountStore::saveProgram(const QString& userName, const StoredProgram& program)
{
    if (!database_.writable()) {
        return false;
    }
    Transaction transaction(database_.connection());
    return transaction.begun() && writeProgram(database_.connection(), userName, program) &&
        transaction.commit();
}

// A single statement with no transaction. It is true only when exactly one row changed, so an
// unknown name gives false.
bool SqliteAccountStore::setBgMusic(const QString& userName, bool on)
{
    return database_.writable() &&
        Statement(database_.connection(),
            on ? userStatements::bgMusicOn() : userStatements::bgMusicOff(), {text(userName)})
            .rowsAffected() == 1;
}

// Sets the on/off value and the clip name in one statement, and is false unless exactly one user
// row changed.
bool SqliteAccountStore::setBgMusicAndClip(
    const QString& userName, bool on, const QString& clipName)
{
    return database_.writable() &&
        Statement(database_.connection(), userStatements::bgMusicAndClip(),
            {trueFalse(on), text(clipName), text(userName)})
            .rowsAffected() == 1;
}

// An unreadable file is recorded in reads_ as unopened. `shortly` limits the wait for a held file
// to kReadWaitMs and brings back the previous wait when it goes out of scope. A missing preference
// and a failed read both give an empty string; reads_ is what tells them apart.
QString SqliteAccountStore::preference(const QString& userName, const QString& name)
{
    if (!database_.readable()) {
        reads_.unopened(database_);
        return QString();
    }
    const LockWait shortly(database_.connection(), kReadWaitMs);
    Statement find(database_.connection(),
        QStringLiteral("Select Value from Preferences where UserName=? and Name=?"),
        {text(userName), text(name)});
    reads_.note(find);
    const std::optional<QSqlRecord> row = find.first();
    return row ? row->value(0).toString() : QString();
}

// Needs a non-empty name that belongs to an existing user. "Insert or replace" on the
// UserName,Name key overwrites an earlier value of the same preference.
bool SqliteAccountStore::setPreference(
    const QString& userName, const QString& name, const QString& value)
{
    return database_.writable() && !userName.isEmpty() &&
        nameTaken(database_.connection(), userName, QString()) &&
        Statement(database_.connection(),
            QStringLiteral(
                "Insert or replace into Preferences (UserName,Name,Value) values (?,?,?)"),
            {text(userName), text(name), text(value)})
            .ok();
}
