#include "store/UserDatabase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStandardPaths>

#include "store/UserTables.h"
#include "store/WorkBreakTable.h"

using namespace userTables;

namespace {
// The steps of the layout, one per version: step n brings a store of version n - 1 to n.
using Step = QStringList (*)(const QString& connection);
const std::array<Step, UserDatabase::kSchemaVersion + 1> kSteps = {
    // 0: the three user tables of a new file (a store from before versions has them).
    [](const QString&) -> QStringList {
        return {
            QStringLiteral("Create table if not exists Users (%1)").arg(declared(userColumns())),
            QStringLiteral("Create table if not exists UserAsana (%1)")
                .arg(declared(userAsanaColumns())),
            QStringLiteral("Create table if not exists QuestionIndex (%1)")
                .arg(declared(questionIndexColumns())),
        };
    },
    // 1: the practice journal.
    [](const QString&) -> QStringList {
        return {
            QStringLiteral("Create table if not exists Journal (%1)")
                .arg(declared(journalColumns())),
            QStringLiteral(
                "Create index if not exists JournalByUser on Journal (UserName,StartedAt)"),
        };
    },
    // 2: each user's preferences, by name.
    [](const QString&) -> QStringList {
        return {QStringLiteral(
            "Create table if not exists Preferences (%1,PRIMARY KEY (UserName,Name))")
                    .arg(declared(preferenceColumns()))};
    },
    // 3: the ratings, added to the journal.
    [](const QString& connection) -> QStringList {
        Statement info(connection, QStringLiteral("PRAGMA table_info(Journal)"), {});
        QStringList found;
        while (info.ok() && info.query().next()) {
            found << info.query().value(1).toString().toLower();
        }
        QStringList statements;
        for (const Column& column : feelingColumns()) {
            if (!found.contains(column.name.toLower())) {
                statements << QStringLiteral("Alter table Journal add column %1 %2")
                                  .arg(column.name, column.type);
            }
        }
        return statements;
    },
    // 4: each user's reminder setting.
    [](const QString&) -> QStringList {
        return {QStringLiteral("Create table if not exists Reminders (%1)")
                    .arg(declared(reminderColumns()))};
    },
    // 5: each user's work breaks.
    [](const QString&) -> QStringList {
        return {QStringLiteral("Create table if not exists WorkBreaks (%1)")
                    .arg(declared(workBreakTable::columns()))};
    },
};

// Each table of the store, with the step that makes it.
struct Table {
    QString name;
    Columns columns;
    int version;
};

// Whether the file at `path` is a symbolic link (looked at, not followed).
bool isLink(const QString& path)
{
    struct stat seen = {};
    return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 && S_ISLNK(seen.st_mode);
}

// Makes a file or folder of the program's readable by its owner alone; a link stands for
// something the program did not make, and neither it nor what it points to is changed.
void keepPrivate(const QString& path, mode_t mode)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const int changed = ::fchmod(fd, mode);
    ::close(fd);
}

// Whether a rollback journal belongs to a writer: one that is writing the store now, or one that
// stopped half-way, whose changes SQLite undoes when the store is next read. Either has its
// header; a journal emptied or zeroed at the end of a write (as SQLite leaves it in its truncate
// and persist modes) belongs to nobody.
bool journalInUse(const QString& path)
{
    static const QByteArray header("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    QFile journal(path);
    return journal.open(QIODevice::ReadOnly) && journal.read(header.size()) == header;
}

// Whether a file's tables are the program's: none at all (a store not yet made), or the three
// user tables every layout has kept since the first, whatever a later one adds. Nothing when the
// file could not be read, with the error of the read.
std::optional<bool> tablesOurs(const QString& connection, QSqlError& error)
{
    Statement tables(connection,
        QStringLiteral("Select count(*),"
                       "count(case when lower(name) in ('users','userasana','questionindex') "
                       "then 1 end) from sqlite_master "
                       "where type in ('table','view') and name not like 'sqlite\\_%' escape '\\'"),
        {});
    const std::optional<QSqlRecord> counted = tables.first();
    if (!counted) {
        error = tables.error();
        return std::nullopt;
    }
    return counted->value(0).toInt() == 0 || counted->value(1).toInt() == 3;
}
} // namespace

QSqlError UserDatabase::upgradeStep(const QString& connection, int version)
{
    QStringList statements = kSteps[static_cast<size_t>(version)](connection);
    statements << QStringLiteral("PRAGMA user_version=%1").arg(version);
    for (const QString& sql : statements) {
        Statement step(connection, sql, {});
        if (!step.ok()) {
            return step.error();
        }
    }
    return QSqlError();
}

UserDatabase::UserDatabase(QString filePath, Access access)
    : path_(std::move(filePath)),
      connection_(QStringLiteral("users-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      access_(access)
{
}

QString UserDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/users.sqlite");
}

UserDatabase::~UserDatabase()
{
    disconnect();
}

QString UserDatabase::problem()
{
    readable();
    return problem_;
}

bool UserDatabase::locked()
{
    if (state_ == State::Held) {
        state_ = State::Unopened;
        problem_.clear();
    }
    readable();
    return state_ == State::Held;
}

bool UserDatabase::readable()
{
    if (state_ == State::Unopened) {
        open();
    }
    return state_ == State::Writable || state_ == State::ReadOnly;
}

bool UserDatabase::writable()
{
    readable();
    return state_ == State::Writable;
}

void UserDatabase::open()
{
    const QString shown = QDir::toNativeSeparators(path_);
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
    // A link to nothing is there too: making the store through it would write where the link
    // points.
    const bool existed = file.exists() || isLink(path_);
    // SQLite writes its journal beside the file, so a locked folder makes the store read-only.
    const bool readOnly = existed && !(file.isWritable() && QFileInfo(folder).isWritable());
    // A newer program's store is only ever looked at through a read-only connection: a
    // connection that may write could change it on the way (its journal mode, say).
    Layout layout = Layout::Usable;
    if (existed) {
        layout = connect(true) ? versionSeen() : Layout::Usable;
        disconnect();
    }
    if (layout == Layout::Usable) {
        layout = connect(readOnly) ? prepareLayout(!readOnly) : Layout::Unusable;
    }
    if (layout == Layout::Usable) {
        if (readOnly) {
            state_ = State::ReadOnly;
            problem_ = QCoreApplication::translate("UserDatabase",
                "The list of registered users can be read but not changed "
                "(%1 is read-only). You can log in, but new users and "
                "changes will not be kept.")
                           .arg(shown);
        } else {
            openForChanges();
        }
        return;
    }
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
            problem_ =
                (layout == Layout::Newer ? QCoreApplication::translate("UserDatabase",
                                               "The list of registered users (%1) was saved by a "
                                               "newer version of Pravanta. You can log in, but "
                                               "new users and changes will not be kept: the list "
                                               "stays as the newer version left it.")
                                         : QCoreApplication::translate("UserDatabase",
                                               "The list of registered users (%1) could not be "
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
    if (!existed) {
        unavailable(QStringLiteral("%1 cannot be made").arg(shown));
        return;
    }
    // Reading the file played back any journal a writer left when it stopped; a journal that is
    // still there belongs to a program writing the file now, which is then not ours to move.
    // SQLite keeps the journal beside the file a link points to.
    const QString target = QFileInfo(path_).canonicalFilePath();
    if (!target.isEmpty() && journalInUse(target + QStringLiteral("-journal"))) {
        held();
        return;
    }
    if (!moveAside()) {
        unavailable(QStringLiteral("%1 cannot be read, and cannot be moved aside").arg(shown));
        return;
    }
    if (!connect(false) || prepareLayout(true) != Layout::Usable) {
        disconnect();
        unavailable(QStringLiteral("%1 cannot be made").arg(shown));
        return;
    }
    openForChanges();
    problem_ = QCoreApplication::translate("UserDatabase",
        "The list of registered users could not be read. It has been kept "
        "as %1, and a new, empty list has been started.")
                   .arg(QDir::toNativeSeparators(keptAside_));
}

void UserDatabase::openForChanges()
{
    state_ = State::Writable;
    // Emptying the rollback journal instead of deleting it after each commit keeps a short
    // write (a practice begun or ended) to a couple of milliseconds, with full syncs kept.
    Statement(connection_, QStringLiteral("PRAGMA journal_mode=TRUNCATE"), {});
    // The store holds health answers and password hashes: for its owner's eyes only, as the
    // journal SQLite writes beside it takes the file's own permissions.
    // A link in their place (the folder linked to the home folder, say) is left as it is.
    keepPrivate(path_, S_IRUSR | S_IWUSR);
    keepPrivate(QFileInfo(path_).absolutePath(), S_IRWXU);
}

bool UserDatabase::connect(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    if (access_ == Access::Reader) {
        // Another program's write is a matter of milliseconds; a longer lock is not waited out.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
    } else {
        db.setConnectOptions((readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") : QString()) +
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMs));
    }
    return db.open();
}

UserDatabase::Layout UserDatabase::versionSeen()
{
    Statement stamp(connection_, QStringLiteral("PRAGMA user_version"), {});
    const std::optional<QSqlRecord> row = stamp.first();
    if (!row) {
        // Anything but a lock is left to the check of the whole file.
        return layoutAfter(stamp.error()) == Layout::Held ? Layout::Held : Layout::Usable;
    }
    if (row->value(0).toInt() <= kSchemaVersion) {
        return Layout::Usable;
    }
    // Another application's file is not a newer store of ours for bearing a higher number.
    QSqlError error;
    const std::optional<bool> ours = tablesOurs(connection_, error);
    if (!ours) {
        return layoutAfter(error) == Layout::Held ? Layout::Held : Layout::Usable;
    }
    return *ours ? Layout::Newer : Layout::Unusable;
}

bool UserDatabase::readable(Layout layout)
{
    return layout == Layout::Usable || layout == Layout::Newer;
}

UserDatabase::Layout UserDatabase::layoutAfter(const QSqlError& error)
{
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

UserDatabase::Layout UserDatabase::prepareLayout(bool canChange)
{
    // A file that is not a database, or a damaged one, fails here; so does one that another
    // program holds for longer than a statement waits, which is left as it is. A reader, which
    // changes nothing and reads the store again at each change of it, reads only what it asks
    // for: the check reads the whole file, 0.1 s a time for ten years of practice.
    if (access_ != Access::Reader) {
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
    // Another application's database is not made into a store: not a table of it is changed.
    {
        QSqlError error;
        const std::optional<bool> ours = tablesOurs(connection_, error);
        if (!ours) {
            return layoutAfter(error);
        }
        if (!*ours) {
            return Layout::Unusable;
        }
    }
    Statement stampRead(connection_, QStringLiteral("PRAGMA user_version"), {});
    const std::optional<QSqlRecord> stamp = stampRead.first();
    if (!stamp) {
        return layoutAfter(stampRead.error());
    }
    const int version = stamp->value(0).toInt();
    // The program stamps 0 and up: a number below is a damaged header.
    if (version < 0) {
        return Layout::Unusable;
    }
    if (version > kSchemaVersion) {
        return Layout::Newer; // checked before anything is made or changed
    }
    const QList<Table> tables = {
        {QStringLiteral("Users"), userColumns(), 0},
        {QStringLiteral("UserAsana"), userAsanaColumns(), 0},
        {QStringLiteral("QuestionIndex"), questionIndexColumns(), 0},
        {QStringLiteral("Journal"), journalColumns(), 1},
        {QStringLiteral("Preferences"), preferenceColumns(), 2},
        {QStringLiteral("Reminders"), reminderColumns(), 4},
        {QStringLiteral("WorkBreaks"), workBreakTable::columns(), 5},
    };
    constexpr int kFeelingsVersion = 3;
    // The first step to run: the one after the stamped version, or the earliest whose part the
    // file lacks.
    int firstStep = version + 1;
    bool feelingsMissing = false;
    bool remindersMissing = false;
    bool workBreaksMissing = false;
    for (const Table& table : tables) {
        Statement info(connection_, QStringLiteral("PRAGMA table_info(%1)").arg(table.name), {});
        if (!info.ok()) {
            return layoutAfter(info.error());
        }
        QStringList found;
        while (info.query().next()) {
            found << info.query().value(1).toString().toLower();
        }
        if (found.isEmpty()) {
            firstStep = std::min(firstStep, table.version);
            remindersMissing = remindersMissing || table.name == QLatin1String("Reminders");
            workBreaksMissing = workBreaksMissing || table.name == QLatin1String("WorkBreaks");
            continue;
        }
        for (const QString& column : namesOf(table.columns)) {
            if (!found.contains(column.toLower())) {
                return Layout::Unusable; // some other table of that name: not ours to change
            }
        }
        if (table.name == QLatin1String("Journal")) {
            const int kept = static_cast<int>(std::count_if(feelingColumns().cbegin(),
                feelingColumns().cend(),
                [&found](const Column& column) { return found.contains(column.name.toLower()); }));
            if (kept != 0 && kept != feelingColumns().size()) {
                return Layout::Unusable;
            }
            feelingsMissing = kept == 0;
            if (feelingsMissing) {
                firstStep = std::min(firstStep, kFeelingsVersion);
            }
        }
    }
    // The journal, the preferences, the reminders and the work breaks only add to the users'
    // tables.
    const bool userTablesMissing = firstStep == 0;
    feelings_ = !feelingsMissing;
    reminders_ = !remindersMissing;
    workBreaks_ = !workBreaksMissing;
    if (firstStep > kSchemaVersion) {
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
        if (failureOf(error) == Failure::Held) {
            return Layout::Held;
        }
        return userTablesMissing ? Layout::Unusable : Layout::NotUpgraded;
    };
    Transaction transaction(connection_);
    if (!transaction.begun()) {
        return failed(transaction.error());
    }
    for (int step = firstStep; step <= kSchemaVersion; ++step) {
        const QSqlError error = upgradeStep(connection_, step);
        if (error.isValid()) {
            return failed(error);
        }
    }
    if (!transaction.commit()) {
        return failed(transaction.error());
    }
    feelings_ = true;
    reminders_ = true;
    workBreaks_ = true;
    return Layout::Usable;
}

void UserDatabase::disconnect()
{
    if (QSqlDatabase::contains(connection_)) {
        if (state_ == State::Writable) {
            // Back to deleting the journal, which takes the emptied one away with it.
            Statement(connection_, QStringLiteral("PRAGMA journal_mode=DELETE"), {});
        }
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool UserDatabase::moveAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString aside = path_ + QStringLiteral(".damaged-") + stamp;
        if (attempt > 1) {
            aside += QStringLiteral("-%1").arg(attempt);
        }
        struct stat seen = {};
        if (::lstat(QFile::encodeName(aside).constData(), &seen) == 0) {
            continue;
        }
        // A link is moved itself, and what it points to stays where it is, unchanged.
        if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) !=
            0) {
            return false;
        }
        keptAside_ = aside;
        return true;
    }
    return false;
}

void UserDatabase::held()
{
    state_ = State::Held;
    problem_ = QCoreApplication::translate("UserDatabase",
        "The list of registered users (%1) is in use by another program "
        "and cannot be read now.")
                   .arg(QDir::toNativeSeparators(path_));
}

void UserDatabase::unavailable(const QString& why)
{
    state_ = State::Unavailable;
    problem_ = QCoreApplication::translate("UserDatabase",
        "The list of registered users cannot be opened: %1. You can go on "
        "using Pravanta, but new users and changes will not be kept.")
                   .arg(why);
}
