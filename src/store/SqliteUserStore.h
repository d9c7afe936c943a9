#pragma once

#include <QVariant>

#include "store/UserStore.h"

class QSqlError;
class QSqlRecord;

// The statements the program runs on the store. They keep the shape the program has always
// formed, but every value is a bound parameter: no name or text can change what they do.
namespace UserStatements {
QString selectUser();
QString selectMusicSettings();
QString userAsanaDefaults(); // binds CreatedOn (" " followed by the short date), UserName
QString questionIndexDefaults(); // binds UserName
QString bgMusicOn();
QString bgMusicOff();
QString bgMusicAndClip(); // binds BgMusic ("True" or "False"), BgMusicClipName, UserName
} // namespace UserStatements

// The registered users and their practice journal in one SQLite file, made on first use and
// brought up to date when an older program made it; a file from a newer program is only read.
// Passwords are kept as Argon2id hashes (libsodium), never in the clear. A file that SQLite finds
// damaged, or that is some other database, is moved aside under a new name, never overwritten,
// and a new store starts; a file another program holds is waited for a few seconds and then left
// as it is (see locked()); a store that cannot be opened at all leaves the run without stored
// users.
class SqliteUserStore : public UserStore {
public:
    // A reader only opens a store that is there and leaves it exactly as it is: it never makes,
    // upgrades or moves aside the file, and gives up at once on a file another program has
    // locked (that opening then finds nothing). It does not check the whole file as it opens
    // it: a damaged part it reads fails that read alone.
    enum class Access { ReadWrite, Reader };

    explicit SqliteUserStore(QString filePath, Access access = Access::ReadWrite);

    // The desktop user's store: users.sqlite in the program's data folder (the application's
    // name must be set).
    static QString defaultPath();
    ~SqliteUserStore() override;
    SqliteUserStore(const SqliteUserStore&) = delete;
    SqliteUserStore& operator=(const SqliteUserStore&) = delete;

    // Where a damaged file was put this run; empty if none was.
    const QString& keptAside() const { return keptAside_; }

    QString problem() override;
    bool locked() override;
    QStringList userNames() override;
    bool exists(const QString& userName) override;
    bool checkPassword(const QString& userName, const QString& password) override;
    std::optional<UserRecord> user(const QString& userName) override;
    std::optional<MusicSettings> musicSettings(const QString& userName) override;
    std::optional<StoredProgram> program(const QString& userName) override;
    Outcome addUser(
        const UserRecord& user, const QString& password, const QString& shortDate) override;
    Outcome updateUser(
        const QString& userName, const UserRecord& user, const QString& password) override;
    bool saveProgram(const QString& userName, const StoredProgram& program) override;
    bool setBgMusic(const QString& userName, bool on) override;
    bool setBgMusicAndClip(const QString& userName, bool on, const QString& clipName) override;
    qint64 beginEntry(const QString& userName, const JournalEntry& entry) override;
    bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) override;
    bool lastWriteHeld() override { return lastWriteHeld_; }
    QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) override;
    QList<JournalEntry> latestEntries(const QString& userName, int count) override;
    bool setFeelBefore(qint64 entryNo, int rating) override;
    bool setFeelAfter(qint64 entryNo, int rating) override;
    QList<JournalEntry> latestRated(const QString& userName, int count) override;
    QStringList endedItems(const QString& userName, JournalEntry::Kind kind) override;
    int endedDays(const QString& userName, JournalEntry::Kind kind) override;
    QString preference(const QString& userName, const QString& name) override;
    bool setPreference(const QString& userName, const QString& name, const QString& value) override;
    ReminderSetting reminder(const QString& userName) override;
    bool setReminder(const QString& userName, const ReminderSetting& setting) override;
    std::optional<QList<UserReminder>> remindedUsers() override;
    std::optional<UserArchive> archive(const QString& userName) override;
    Outcome restore(const UserArchive& archive, bool replace) override;
    void setProgress(Progress progress) override { progress_ = std::move(progress); }

private:
    // Held: another program holds the file; it is tried again when asked whether it is locked.
    enum class State { Unopened, Writable, ReadOnly, Held, Unavailable };
    // Unusable: damaged, or some other database, and moved aside; Unreadable: failed otherwise
    // (an I/O error, say), and left as it is.
    enum class Layout { Usable, Newer, NotUpgraded, Unusable, Held, Unreadable };

    bool readable();
    bool writable();
    void open();
    bool connect(bool readOnly);
    // On a connection just made: Newer when a newer program made the store, Held when another
    // program holds it, Usable otherwise (the rest is for prepareLayout to check).
    Layout versionSeen();
    static Layout layoutAfter(const QSqlError& error);
    // Whether a read-only connection can serve a store of that layout.
    static bool readable(Layout layout);
    // Checks the tables and, where it may change the file, makes or upgrades them.
    Layout prepareLayout(bool canChange);
    void disconnect();
    bool moveAside();
    void held();
    void unavailable(const QString& why);
    // The store is open for changes, its file and folder kept private.
    void openForChanges();
    // The row of table Users named `userName`, if the store can be read and has it.
    std::optional<QSqlRecord> userRow(const QString& userName);
    // The stored user names equal to `userName` but for case.
    QStringList namesLike(const QString& userName);
    // Another user than `except` has `userName`, in any case.
    bool nameTaken(const QString& userName, const QString& except);
    // Statements of a write that its caller holds in a transaction.
    bool insertUser(const UserRecord& user, const QString& hashed);
    bool writeProgram(const QString& userName, const StoredProgram& program);
    // Sets one of the journal's ratings of entry `entryNo`.
    bool setFeeling(const char* column, qint64 entryNo, int rating);
    // Journal entries chosen by `select` (the statement's where and order clauses).
    QList<JournalEntry> entries(const QString& select, const QVariantList& values);

    QString path_;
    QString connection_;
    QString keptAside_;
    QString problem_;
    // Whether the journal keeps the ratings of how the user felt (an older store read as it is
    // may not).
    bool feelings_ = true;
    // Whether the store keeps reminder settings (an older store read as it is does not).
    bool reminders_ = true;
    Access access_;
    State state_ = State::Unopened;
    bool lastWriteHeld_ = false;
    Progress progress_;
};
