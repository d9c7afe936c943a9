#pragma once

#include <QSqlError>
#include <QString>

// The one owner of the users' SQLite file, which the stores of accounts, the journal, reminders
// and user files run their statements through. It opens the file on first use, makes it or
// brings it up to date when an older program made it, one step per version of its layout, and
// only reads a file from a newer program. A file that SQLite finds damaged, or that is some
// other database (its tables are not the program's, whatever version its header gives), is moved
// aside under a new name, never overwritten, and a new store starts; a link in the file's place
// is moved aside itself, what it points to left as it was. A file another program holds is waited
// for a few seconds and then left as it is (see locked()); a store that cannot be opened at all
// leaves the run without stored users. The file and its folder are made private to their owner,
// unless they are links: the program never changes what a link it did not make points to.
class UserDatabase {
public:
    // A reader only opens a store that is there and leaves it exactly as it is: it never makes,
    // upgrades or moves aside the file, and gives up at once on a file another program has
    // locked (that opening then finds nothing). It does not check the whole file as it opens
    // it: a damaged part it reads fails that read alone.
    enum class Access { ReadWrite, Reader };

    // The layout of the store, kept in PRAGMA user_version. Stores made before it was kept read
    // 0: the three user tables. 1 adds the practice journal, 2 each user's preferences, 3 how
    // stressed the user felt before and after a practice, 4 each user's reminder setting, 5 each
    // user's work breaks, 6 each user's record of breaks. A store of a higher number was made by a
    // newer program, and this one only reads it; every version keeps the three user tables, by
    // which a store is known from another application's file.
    static constexpr int kSchemaVersion = 6;

    explicit UserDatabase(QString filePath, Access access = Access::ReadWrite);
    ~UserDatabase();
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    // The desktop user's store: users.sqlite in the program's data folder (the application's
    // name must be set).
    static QString defaultPath();

    // The step that brings a store of version `version` - 1 to `version` and stamps it so, run
    // on an open connection; step 0 makes the three user tables of a new file. Each step makes
    // only what the file lacks. The error of the statement that failed; none when all ran.
    static QSqlError upgradeStep(const QString& connection, int version);

    // What went wrong with the stored users this run, in words for the user (a damaged file kept
    // aside, a store that cannot keep changes); empty while all is well.
    QString problem();
    // Whether another program holds the file, so that it cannot be read now even after a few
    // seconds' wait; nothing is read or written meanwhile. Asked again, it tries again.
    bool locked();
    // Whether another program held the file when it was last tried (see locked()).
    bool heldByAnother() const { return state_ == State::Held; }
    // Where a damaged file was put this run; empty if none was.
    const QString& keptAside() const { return keptAside_; }

    // Whether the stores may read, or also write; the file is opened on the first question.
    bool readable();
    bool writable();
    // The name of the connection the stores' statements run on.
    const QString& connection() const { return connection_; }
    // Whether the journal keeps the ratings of how the user felt, and whether the store keeps
    // reminder and work-break settings and the record of breaks: an older store read as it is
    // may not.
    bool keepsFeelings() const { return feelings_; }
    bool keepsReminders() const { return reminders_; }
    bool keepsWorkBreaks() const { return workBreaks_; }
    bool keepsBreakEvents() const { return breakEvents_; }

private:
    // Held: another program holds the file; it is tried again when asked whether it is locked.
    enum class State { Unopened, Writable, ReadOnly, Held, Unavailable };
    // Unusable: damaged, or some other database, and moved aside; Unreadable: failed otherwise
    // (an I/O error, say), and left as it is.
    enum class Layout { Usable, Newer, NotUpgraded, Unusable, Held, Unreadable };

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

    QString path_;
    QString connection_;
    QString keptAside_;
    QString problem_;
    bool feelings_ = true;
    bool reminders_ = true;
    bool workBreaks_ = true;
    bool breakEvents_ = true;
    Access access_;
    State state_ = State::Unopened;
};
