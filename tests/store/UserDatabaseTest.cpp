/*
 * Tests the user store on a real SQLite file in the fixture's own temporary folder. Each test
 * builds a file, through the StoreFiles helpers or a connection of its own, and opens it through
 * UserStores. It then checks what the stores report and, from outside, the file's bytes,
 * permissions, version and neighbours. Files from older or newer layouts, damaged, foreign, linked
 * or locked are each expected to be upgraded, read without change, kept aside under a new path or
 * waited for. Each named connection made here sits in a block that ends before removeDatabase is
 * called with its name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/PasswordHash.h"
#include "store/StoreFiles.h"

namespace {

// Adds nothing to StoreFileTest: it gives these tests their own suite name, the fixture's
// temporary folder, and the data/users.sqlite path that every open() uses.
class UserDatabaseTest : public StoreFileTest { };

// Health answers and password hashes are for their owner alone: a new store's file is 0600 and
// its folder 0700, and a store another program left open to all is made so when opened.
TEST_F(UserDatabaseTest, TheStoreAndItsFolderAreTheOwnersAlone)
{
    // The mode expected of the file: read and write for its owner, nothing for group or others.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Read and search for group and others, the bits a folder left open to all would carry; they
    // are added below to see the store take them away.
    const QFileDevice::Permissions everyone = QFileDevice::ReadGroup | QFileDevice::ReadOther |
        QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // The current user's bits are masked out because QFile reports them by who runs the test; only
    // the owner, group and other bits are compared.
    const auto permissions = [](const QString& file) {
        return QFile::permissions(file) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    {
        // The store is closed at the end of the block, so the permissions are checked on what it
        // left and not while it holds the file.
        auto store = open();
        ASSERT_EQ(
            store->accounts.addUser(someone("ASHA"), "s3cret", "12/13/2026"), SaveOutcome::Saved);
    }
    // The folder is data/, which the store made itself; the owner needs ExeOwner on it to enter
    // it.
    const QString folder = QFileInfo(path()).absolutePath();
    EXPECT_EQ(permissions(path()), owner);
    EXPECT_EQ(permissions(folder), owner | QFileDevice::ExeOwner);

    // Opened up as another program might leave them: the file readable by group and others, the
    // folder readable and searchable by all.
    ASSERT_TRUE(
        QFile::setPermissions(path(), owner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder, owner | QFileDevice::ExeOwner | everyone));
    // Opening the store and asking for ASHA is enough to make both the owner's alone again, and
    // the user written before is still found.
    EXPECT_TRUE(open()->accounts.exists("ASHA"));
    EXPECT_EQ(permissions(path()), owner);
    EXPECT_EQ(permissions(folder), owner | QFileDevice::ExeOwner);
}

TEST_F(UserDatabaseTest, AStoreFromBeforeVersionsIsUpgradedAndKeepsItsUsers)
{
    // The helper leaves a file with user_version 0, so opening it must run every upgrade step, and
    // nothing may be kept aside.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    ASSERT_EQ(userVersion(path()), 0);
    {
        auto store = open();
        // The problem text is streamed into the failure message, so a broken upgrade shows why it
        // broke.
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keptAside().isEmpty());
        EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA"});
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "old store pw"));
        // The values read back are the helper's: createdOn 11/2/2026, level 3 of 200, answer 15 of
        // 49, and the clip name with its leading backslash as stored.
        const std::optional<StoredProgram> program = store->accounts.program("ASHA");
        ASSERT_TRUE(program);
        EXPECT_EQ(program->createdOn, "11/2/2026");
        EXPECT_EQ(program->levels[3], 200);
        EXPECT_EQ(program->answers[15], 49);
        EXPECT_EQ(store->accounts.musicSettings("ASHA")->bgMusicClipName, "\\MediBgMusic.wav");
        // The journal and preferences did not exist in that file, so these writes succeed only if
        // the upgrade made them; beginEntry gives a positive entry number when it saves.
        EXPECT_GT(
            store->journal.beginEntry("ASHA",
                practice(JournalEntry::Kind::Prevention, "PH-15", QDateTime::currentDateTime())),
            0);
        EXPECT_TRUE(store->accounts.setPreference("ASHA", "ShowStreak", "True"));
    }
    // Once the store is closed, the header carries the current kSchemaVersion.
    EXPECT_EQ(userVersion(path()), UserDatabase::kSchemaVersion);
}

TEST_F(UserDatabaseTest, AVersionTwoStoreGainsTheRatingsAndKeepsItsJournal)
{
    // A store as the program left it at version 2, with one practice in its journal.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    // The version-2 journal and preferences are written by hand, with no FeelBefore or FeelAfter
    // columns, and one ended relief practice of 600 seconds.
    ASSERT_TRUE(runSql(path(),
        {"Create table Journal (EntryNo INTEGER PRIMARY KEY AUTOINCREMENT,UserName TEXT NOT NULL,"
         "Kind TEXT NOT NULL,Item TEXT NOT NULL,StartedAt TEXT NOT NULL,"
         "Seconds INTEGER NOT NULL,Outcome TEXT NOT NULL)",
            "Create index JournalByUser on Journal (UserName,StartedAt)",
            "Create table Preferences (UserName TEXT NOT NULL,Name TEXT NOT NULL,"
            "Value TEXT NOT NULL,PRIMARY KEY (UserName,Name))",
            "Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome) values "
            "('ASHA','relief','RH-10','2026-12-12T06:00:00',600,'ended')",
            "Insert into Preferences values ('ASHA','ShowStreak','True')",
            "PRAGMA user_version=2"}));
    // A fixed start time, so the entry read back can be compared exactly.
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        const QList<JournalEntry> kept = store->journal.latestEntries("ASHA", 5);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0].item, "RH-10");
        EXPECT_EQ(kept[0].seconds, 600);
        // The old row has no ratings, and the columns the upgrade added read 0 for it.
        EXPECT_EQ(kept[0].feelBefore, 0);
        EXPECT_EQ(kept[0].feelAfter, 0);
        EXPECT_EQ(store->accounts.preference("ASHA", "ShowStreak"), "True");
        JournalEntry rated = practice(JournalEntry::Kind::Program, "", nine);
        rated.feelBefore = 4;
        // A program practice rated 4 before; setFeelAfter then rates that entry 2 after, and gives
        // false for the number after it, an entry that does not exist yet.
        const qint64 program = store->journal.beginEntry("ASHA", rated);
        ASSERT_GT(program, 0);
        EXPECT_TRUE(store->journal.setFeelAfter(program, 2));
        EXPECT_FALSE(store->journal.setFeelAfter(program + 1, 2));
        // Rated before only: shown as it came.
        JournalEntry half = practice(JournalEntry::Kind::Relief, "RH-10", nine.addSecs(60));
        half.feelBefore = 5;
        ASSERT_GT(store->journal.beginEntry("ASHA", half), 0);
    }
    EXPECT_EQ(userVersion(path()), UserDatabase::kSchemaVersion);
    // Reopened, so the ratings are read from the file rather than from the connection that wrote
    // them.
    auto store = open();
    // Newest first, and only entries with a rating: of the three entries the unrated version-2 one
    // is left out, so the relief rated 5 comes first, then the program rated 4 and 2.
    const QList<JournalEntry> rated = store->journal.latestRated("ASHA", 10);
    ASSERT_EQ(rated.size(), 2);
    EXPECT_EQ(rated[0].kind, JournalEntry::Kind::Relief);
    EXPECT_EQ(rated[0].feelBefore, 5);
    EXPECT_EQ(rated[0].feelAfter, 0);
    EXPECT_EQ(rated[1].kind, JournalEntry::Kind::Program);
    EXPECT_EQ(rated[1].startedAt, nine);
    EXPECT_EQ(rated[1].feelBefore, 4);
    EXPECT_EQ(rated[1].feelAfter, 2);
    // The count caps the list, and a user with no entries gives an empty list.
    EXPECT_EQ(store->journal.latestRated("ASHA", 1).size(), 1);
    EXPECT_TRUE(store->journal.latestRated("RAVI", 10).isEmpty());
}

TEST_F(UserDatabaseTest, AnUpgradeThatFailsHalfWayLeavesTheOldStoreWholeAndReadable)
{
    // Something of the old store holds the name the upgrade gives the journal's index, so the
    // upgrade fails after it has made the journal's table.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    // A table named JournalByUser takes the name of the index the upgrade makes, so that step
    // fails after the Journal table has been made.
    ASSERT_TRUE(runSql(path(), {"Create table JournalByUser (x)"}));
    // The whole file before opening, to show the failed upgrade was undone and not left half made.
    const QByteArray before = contents(path());
    {
        auto store = open();
        // The store still reads the old tables, so ASHA's password checks, but every write is
        // refused with Failed.
        EXPECT_TRUE(store->accounts.problem().contains("could not be brought up to date"))
            << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keptAside().isEmpty());
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "old store pw"));
        EXPECT_EQ(
            store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Failed);
    }
    // Byte for byte the same file, and still stamped 0, as before the upgrade.
    EXPECT_EQ(contents(path()), before);
    EXPECT_EQ(userVersion(path()), 0);
}

TEST_F(UserDatabaseTest, AStoreFromANewerProgramIsReadButNeverChanged)
{
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // 7 is one above the 6 that this program writes, as a later test checks, and the extra table
    // stands for what a newer program adds.
    ASSERT_TRUE(runSql(path(), {"PRAGMA user_version=7", "Create table Later (x)"}));
    const QByteArray before = contents(path());
    // The modification time is kept as well, because a write that put the same bytes back would
    // still change it.
    const QDateTime modified = QFileInfo(path()).lastModified();
    {
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().contains("newer version"))
            << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keptAside().isEmpty());
        EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA"});
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "pw"));
        EXPECT_TRUE(store->accounts.program("ASHA"));
        // Every write through every store is refused: Failed for accounts, false for the setters
        // and 0 for a journal entry.
        EXPECT_EQ(
            store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Failed);
        EXPECT_EQ(store->accounts.updateUser("ASHA", someone("ASHA"), "new"), SaveOutcome::Failed);
        EXPECT_FALSE(store->accounts.saveProgram("ASHA", aProgram()));
        EXPECT_FALSE(store->accounts.setBgMusic("ASHA", false));
        EXPECT_FALSE(store->accounts.setPreference("ASHA", "ShowStreak", "True"));
        EXPECT_EQ(store->journal.beginEntry("ASHA",
                      practice(JournalEntry::Kind::Relief, "RH-10", QDateTime::currentDateTime())),
            0);
    }
    EXPECT_EQ(contents(path()), before);
    EXPECT_EQ(QFileInfo(path()).lastModified(), modified);
    // Nor is a -journal file left, which a write in SQLite's default rollback mode makes while it
    // runs.
    EXPECT_FALSE(QFile::exists(path() + "-journal"));
}

// Another application's database is not the program's, whatever number its header bears: not a
// newer store to read, and not a store to make the tables in. It is kept aside as it is.
TEST_F(UserDatabaseTest, AnotherApplicationsDatabaseIsKeptAsideUnchanged)
{
    // The data folder is made first, since the file is written here outside the store.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // Versions 0 and 4 are ones this program writes and 9 is newer, yet each file is kept aside,
    // because its Accounts table is not the program's.
    for (const int version : {0, 4, 9}) {
        SCOPED_TRACE(version);
        // The store of the round before closed at the end of that round; its file is removed so
        // that the foreign one is written fresh.
        QFile::remove(path());
        ASSERT_TRUE(runSql(path(),
            {QStringLiteral("PRAGMA user_version=%1").arg(version), "Create table Accounts (x)",
                "Insert into Accounts values ('KEEP ME')"}));
        // Readable by others, to check that the file kept aside keeps its own permissions and is
        // not made private.
        ASSERT_TRUE(QFile::setPermissions(
            path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const QByteArray before = contents(path());

        auto store = open();
        const QString problem = store->accounts.problem();
        // keptAside gives the path the file was moved to, and is empty when nothing was moved.
        ASSERT_FALSE(store->database.keptAside().isEmpty()) << problem.toStdString();
        // The 9 in the header must not be taken for a newer store of the program's.
        EXPECT_FALSE(problem.contains("newer version")) << problem.toStdString();
        EXPECT_EQ(contents(store->database.keptAside()), before);
        EXPECT_TRUE(QFile::permissions(store->database.keptAside()) & QFileDevice::ReadOther);
        // A new store is made at the path, and it takes a user.
        EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        QFile::remove(store->database.keptAside());
    }
}

// A link in the store's place points at a file the program did not make: neither the file nor
// its permissions change. A link to another application's database, or to nothing, is moved
// aside itself, and the store is made as a file in its place; a link to a store of the program's
// serves as its store.
TEST_F(UserDatabaseTest, ALinkInTheStoresPlaceNeverHasItsFileChangedOrMadePrivate)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    const QString elsewhere = temp_.filePath("elsewhere.sqlite");
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;

    // Another application's database, readable by others, that the link will point at.
    ASSERT_TRUE(runSql(elsewhere, {"Create table Accounts (x)"}));
    ASSERT_TRUE(QFile::setPermissions(elsewhere, shared));
    const QFileDevice::Permissions before = QFile::permissions(elsewhere);
    const QByteArray foreign = contents(elsewhere);
    // path() becomes a symbolic link to that database.
    ASSERT_TRUE(QFile::link(elsewhere, path()));
    {
        auto store = open();
        const QString problem = store->accounts.problem(); // opens the store
        // What is moved aside is the link itself, still pointing at elsewhere, and not the file it
        // names.
        const QString aside = store->database.keptAside();
        ASSERT_FALSE(aside.isEmpty()) << problem.toStdString();
        EXPECT_EQ(QFileInfo(aside).symLinkTarget(), elsewhere);
        EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        QFile::remove(aside);
    }
    // The linked file keeps its contents and its permissions, and a real file now stands at
    // path().
    EXPECT_EQ(contents(elsewhere), foreign);
    EXPECT_EQ(QFile::permissions(elsewhere), before);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());

    // A link whose target does not exist.
    const QString nowhere = temp_.filePath("nowhere.sqlite");
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QFile::link(nowhere, path()));
    {
        auto store = open();
        // Opening reports a problem, moves the dangling link aside and makes a store at path();
        // nothing is made at the link's target.
        EXPECT_FALSE(store->accounts.problem().isEmpty());
        ASSERT_FALSE(store->database.keptAside().isEmpty());
        EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_FALSE(QFileInfo(path()).isSymLink());

    // The store just made is moved out, opened to others and linked to, as a store of the
    // program's own reached through a link.
    ASSERT_TRUE(QFile::rename(path(), elsewhere + ".ours"));
    ASSERT_TRUE(QFile::setPermissions(elsewhere + ".ours", shared));
    ASSERT_TRUE(QFile::link(elsewhere + ".ours", path()));
    {
        auto store = open();
        // Read through the link with no problem, it still holds ASHA and takes RAVI as well.
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keptAside().isEmpty());
        EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA"});
        EXPECT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // The linked store keeps the shared permissions: the store does not make a file it reaches
    // through a link private.
    EXPECT_EQ(QFile::permissions(elsewhere + ".ours"), before);
}

// The data folder linked to a folder of the user's own (the home folder, say) is not made private:
// the program never changes what a link it did not make points to.
TEST_F(UserDatabaseTest, ALinkedDataFolderKeepsItsPermissions)
{
    const QString documents = temp_.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    // The permissions mkpath gave Documents, which must let others read it for the test to mean
    // anything; the local named open hides the member, so the store is opened through
    // this->open().
    const QFileDevice::Permissions open = QFile::permissions(documents);
    ASSERT_TRUE(open & QFileDevice::ReadOther);
    // The data folder itself is a link to Documents, so the store's file is made inside Documents.
    ASSERT_TRUE(QFile::link(documents, QFileInfo(path()).absolutePath()));
    {
        auto store = this->open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // Documents keeps the permissions it had, while the store's file appears inside it.
    EXPECT_EQ(QFile::permissions(documents), open);
    EXPECT_TRUE(QFileInfo::exists(documents + "/users.sqlite"));
}

// The header's layout number of the program's stores is 0 or more: a number below it is a
// damaged header (one flipped byte), and the file is kept aside like any damaged one.
TEST_F(UserDatabaseTest, AStoreStampedBelowZeroIsKeptAside)
{
    // Each negative number is written into the header of an otherwise good version-4 store.
    for (const int version : {-1, -2, -1000}) {
        SCOPED_TRACE(version);
        QFile::remove(path());
        ASSERT_TRUE(makeStoreOfVersion4(path()));
        ASSERT_TRUE(runSql(path(), {QStringLiteral("PRAGMA user_version=%1").arg(version)}));
        const QByteArray before = contents(path());
        {
            // A reader gives nullopt, as it does for a store it cannot read, and leaves the bytes
            // as they were.
            UserStores reader(path(), UserDatabase::Access::Reader);
            EXPECT_EQ(reader.reminderSettings.remindedUsers(), std::nullopt);
        }
        EXPECT_EQ(contents(path()), before);

        // Opened for writing, the file is moved aside with its bytes unchanged and a new store
        // starts.
        auto store = open();
        const QString problem = store->accounts.problem(); // opens the store
        ASSERT_FALSE(store->database.keptAside().isEmpty()) << problem.toStdString();
        EXPECT_EQ(contents(store->database.keptAside()), before);
        EXPECT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
        QFile::remove(store->database.keptAside());
    }
}

// SQLite's persist mode leaves the journal of the last write behind with its header zeroed: it
// belongs to no writer, and a damaged store beside it is kept aside rather than waited for.
TEST_F(UserDatabaseTest, ADamagedStoreBesideAJournalOfNoWriterIsKeptAside)
{
    ASSERT_TRUE(makeStoreOfVersion4(path()));
    // Persist mode keeps the journal after the update commits, with its header zeroed, as the two
    // asserts below check.
    ASSERT_TRUE(
        runSql(path(), {"PRAGMA journal_mode=PERSIST", "Update Users set LastName='IYER'"}));
    const QString journal = path() + "-journal";
    ASSERT_GT(QFileInfo(journal).size(), 0);
    ASSERT_EQ(contents(journal).left(8), QByteArray(8, '\0'));
    // Every byte after the first 4096 is overwritten with 0x7f, keeping the first page, where the
    // header is; the file must be longer than that for anything to be damaged.
    QByteArray broken = contents(path());
    ASSERT_GT(broken.size(), 4096);
    broken.replace(4096, broken.size() - 4096, QByteArray(broken.size() - 4096, '\x7f'));
    write(path(), broken);

    auto store = open();
    EXPECT_FALSE(store->accounts.locked()); // opens the store
    // The leftover journal does not make the store report itself locked; the damaged file goes
    // aside unchanged and a new store takes RAVI.
    ASSERT_FALSE(store->database.keptAside().isEmpty()) << store->accounts.problem().toStdString();
    EXPECT_EQ(contents(store->database.keptAside()), broken);
    EXPECT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
}

TEST_F(UserDatabaseTest, ADamagedFileIsKeptAsideNeverOverwrittenAndANewStoreStarts)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // A store whose table pages were overwritten after the first page.
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    QByteArray broken = contents(path());
    ASSERT_GT(broken.size(), 4096);
    broken.replace(4096, broken.size() - 4096, QByteArray(broken.size() - 4096, '\x7f'));

    // Two damaged files in turn: plain text, which is no database at all, and the store with its
    // later pages overwritten.
    const QList<QByteArray> damaged = {
        QByteArray("this is not a database, but it was someone's file"), broken};
    QStringList asides;
    for (const QByteArray& bytes : damaged) {
        // Each write replaces the store that the round before made with the next damaged file.
        write(path(), bytes);
        auto store = open();
        const QString problem = store->accounts.problem();
        ASSERT_FALSE(store->database.keptAside().isEmpty());
        // The message the user is given names where the file went, in the platform's separators.
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(store->database.keptAside())))
            << problem.toStdString();
        EXPECT_EQ(contents(store->database.keptAside()), bytes);
        // Each file goes to a path not used before, so the second cannot overwrite the first.
        EXPECT_FALSE(asides.contains(store->database.keptAside()));
        asides << store->database.keptAside();
        EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // The first file kept aside is still there, untouched by the second.
    EXPECT_EQ(contents(asides[0]), damaged[0]);
    // The store the last round made, with ASHA only, now opens with no problem.
    auto store = open();
    EXPECT_TRUE(store->accounts.problem().isEmpty());
    EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA"});
}

TEST_F(UserDatabaseTest, ADatabaseWithOtherTablesOfTheseNamesIsKeptAside)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    {
        // A connection of the test's own makes a Users table of another shape; only the table's
        // name matches the program's.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("Create table Users (Name TEXT, Age INTEGER)"));
        ASSERT_TRUE(QSqlQuery(db).exec("Insert into Users values ('KEEP ME', 3)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign");
    const QByteArray before = contents(path());

    // The problem is reported and the file kept aside unchanged, as for any other foreign file.
    auto store = open();
    EXPECT_FALSE(store->accounts.problem().isEmpty());
    EXPECT_EQ(contents(store->database.keptAside()), before);
    EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
}

// A view or a trigger runs what the file says: a view of Users without end held the login's list
// of names for ever, and a trigger can undo what the program writes. The program never makes
// either, so a file that has one is not its own: set aside when it has the program's version or
// an older one, left as it is and not read when it comes from a newer program.
TEST_F(UserDatabaseTest, AStoreWithAViewOrATriggerIsNeverRun)
{
    // A view named Users whose recursive query never ends, with columns named as a user's fields,
    // so only its being a view marks it as foreign.
    const QString endlessUsers = QStringLiteral(
        "Create view Users as with recursive n(i) as (select 1 union all select i+1 from n) "
        "select i as UserNo,'U'||i as UserName,'' as Password,'' as FirstName,'' as LastName,"
        "'' as RegisteredOn,'' as BirthDate,'' as Gender,'' as Vehicle,'' as WorkingPosition,"
        "0.0 as TravelTime,'' as Pollution,'' as Exercise,'' as MentalStrain,'' as BgMusic,"
        "'' as BgMusicClip,'' as BgMusicClipName from n order by i");
    // what labels the trace, statements are run on a good store, and newer says whether they also
    // stamp version 7.
    struct Case {
        const char* what;
        QStringList statements;
        bool newer;
    };
    const Case cases[] = {
        {"a view of users without end", {"Drop table Users", endlessUsers}, false},
        {"a trigger that forgets every user as a practice begins",
            {"Create trigger Forget after insert on Journal begin delete from Users; end"}, false},
        {"a newer store's view of users without end",
            {"Drop table Users", endlessUsers, "PRAGMA user_version=7"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        {
            auto store = open();
            ASSERT_EQ(
                store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        }
        // The statements run outside the store, on the file it has just made.
        ASSERT_TRUE(runSql(path(), c.statements));
        const QByteArray before = contents(path());

        auto store = open();
        const QString problem = store->accounts.problem(); // opens the store
        // A newer store's file is refused as one that cannot be opened and left where it is; the
        // current one is kept aside; either way no user is listed from it.
        if (c.newer) {
            ASSERT_TRUE(problem.contains("cannot be opened")) << problem.toStdString();
            EXPECT_TRUE(store->database.keptAside().isEmpty());
            EXPECT_EQ(contents(path()), before);
        } else {
            ASSERT_FALSE(store->database.keptAside().isEmpty()) << problem.toStdString();
            EXPECT_EQ(contents(store->database.keptAside()), before);
            QFile::remove(store->database.keptAside());
        }
        EXPECT_EQ(store->accounts.userNames(), QStringList{});
    }
}

TEST_F(UserDatabaseTest, AStoreThatCannotBeOpenedLeavesTheRunWithoutStoredUsers)
{
    // A file stands where the store's folder should be.
    write(temp_.filePath("data"), "a file, not a folder");
    // open() must make data/users.sqlite and cannot, because data is a file.
    auto store = open();
    EXPECT_FALSE(store->accounts.problem().isEmpty());
    // Every query answers as for an empty store, every write fails, and the file named data is
    // left as it was.
    EXPECT_TRUE(store->accounts.userNames().isEmpty());
    EXPECT_FALSE(store->accounts.exists("ASHA"));
    EXPECT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Failed);
    EXPECT_FALSE(store->accounts.checkPassword("ASHA", "pw"));
    EXPECT_FALSE(store->accounts.setBgMusic("ASHA", true));
    EXPECT_EQ(contents(temp_.filePath("data")), QByteArray("a file, not a folder"));
}

TEST_F(UserDatabaseTest, AStoreAnotherProgramHoldsIsWaitedForThenLeftWholeAndTriedAgain)
{
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    const QString journal = path() + "-journal";
    {
        // Another program is in the middle of a write: it holds the file and its journal.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "holder");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery hold(db);
        ASSERT_TRUE(hold.exec("Begin exclusive"));
        ASSERT_TRUE(hold.exec("Update Users set LastName='HELD'"));
        const QByteArray before = contents(path());
        const QByteArray journalBefore = contents(journal);
        ASSERT_FALSE(journalBefore.isEmpty());

        // locked() opens the store, which waits at least four seconds for the lock before it gives
        // up.
        auto store = open();
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(store->accounts.locked());
        EXPECT_GE(waited.elapsed(), 4000);
        EXPECT_TRUE(store->database.keptAside().isEmpty());
        EXPECT_TRUE(store->accounts.problem().contains("in use by another program"))
            << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->accounts.userNames().isEmpty());
        // While locked, nothing is read, and a write gives Held rather than Failed.
        EXPECT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Held);
        EXPECT_EQ(contents(path()), before);
        EXPECT_EQ(contents(journal), journalBefore);
        // Nothing else is made in the folder: no copy kept aside, no second journal.
        EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
            (QStringList{"users.sqlite", "users.sqlite-journal"}));

        // The other program finishes; asked again, the store opens.
        ASSERT_TRUE(hold.exec("Commit"));
        db.close();
        // The same UserStores, asked again after the commit, now opens and sees the held change,
        // LastName HELD, and takes RAVI.
        EXPECT_FALSE(store->accounts.locked());
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_EQ(store->accounts.user("ASHA")->lastName, "HELD");
        EXPECT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    QSqlDatabase::removeDatabase("holder");
}

TEST_F(UserDatabaseTest, AStoreHeldForAMomentIsWaitedFor)
{
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // The promise tells the test when the lock is taken, or has failed, before it opens the store,
    // so the open surely meets the held lock.
    std::promise<bool> holding;
    // The thread makes its own named connection, because a Qt connection may be used only in the
    // thread that made it; it holds the lock for one second, then rolls back.
    std::thread holder([this, &holding] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "moment");
            db.setDatabaseName(path());
            QSqlQuery hold(db);
            holding.set_value(db.open() && hold.exec("Begin exclusive"));
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            hold.exec("Rollback");
            db.close();
        }
        QSqlDatabase::removeDatabase("moment");
    });
    // Blocks until the holder has its lock.
    const bool held = holding.get_future().get();
    auto store = open();
    // A hold of one second ends within the store's wait, so the store opens rather than reporting
    // locked.
    EXPECT_FALSE(store->accounts.locked());
    holder.join();
    // held is checked only after join, because an ASSERT returning earlier would destroy a
    // joinable std::thread, which ends the program.
    ASSERT_TRUE(held);
    EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
    EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA"});
}

TEST_F(UserDatabaseTest, ANewerStoreInWalModeIsOpenedWithoutChangingAByte)
{
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    }
    // Switches the file to WAL mode, which changes bytes 18 and 19 of its header, and stamps it
    // newer.
    ASSERT_TRUE(runSql(path(), {"PRAGMA journal_mode=WAL", "PRAGMA user_version=7"}));
    const QByteArray before = contents(path());
    ASSERT_EQ(before.mid(18, 2), QByteArray("\x02\x02", 2)); // the header's mark of WAL mode
    {
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().contains("newer version"))
            << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "pw"));
        EXPECT_EQ(
            store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Failed);
    }
    // The main file's bytes are unchanged after the store has read it.
    EXPECT_EQ(contents(path()), before);
    // A reader of a WAL store leaves SQLite's index and an empty log beside it, nothing else.
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
        (QStringList{"users.sqlite", "users.sqlite-shm", "users.sqlite-wal"}));
    EXPECT_EQ(contents(path() + "-wal"), QByteArray());
    // The mode is read back on a read-only connection, so the check itself cannot change the file
    // or its mode.
    QString mode;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mode");
        db.setDatabaseName(path());
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() && query.exec("PRAGMA journal_mode") && query.next()) {
            mode = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("mode");
    EXPECT_EQ(mode, "wal");
}

TEST_F(UserDatabaseTest, AVersionThreeStoreGainsRemindersAndKeepsItsUsersAndJournal)
{
    // A store as the program left it at version 3.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    // The version-3 journal already has FeelBefore and FeelAfter, with a relief practice rated 4
    // and 2.
    ASSERT_TRUE(runSql(path(),
        {"Create table Journal (EntryNo INTEGER PRIMARY KEY AUTOINCREMENT,UserName TEXT NOT NULL,"
         "Kind TEXT NOT NULL,Item TEXT NOT NULL,StartedAt TEXT NOT NULL,"
         "Seconds INTEGER NOT NULL,Outcome TEXT NOT NULL,"
         "FeelBefore INTEGER NOT NULL DEFAULT 0,FeelAfter INTEGER NOT NULL DEFAULT 0)",
            "Create index JournalByUser on Journal (UserName,StartedAt)",
            "Create table Preferences (UserName TEXT NOT NULL,Name TEXT NOT NULL,"
            "Value TEXT NOT NULL,PRIMARY KEY (UserName,Name))",
            "Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome,FeelBefore,"
            "FeelAfter) values ('ASHA','relief','RH-10','2026-12-12T06:00:00',600,'ended',4,2)",
            "PRAGMA user_version=3"}));
    {
        // A reader leaves an older store as it is, and finds nobody to remind.
        UserStores reader(path(), UserDatabase::Access::Reader);
        // A reader of this older store gives an empty list, not nullopt, and a default reminder
        // for ASHA.
        EXPECT_EQ(reader.reminderSettings.remindedUsers(), QList<UserReminder>{});
        EXPECT_EQ(reader.reminderSettings.reminder("ASHA"), ReminderSetting{});
    }
    // Still version 3: the reader did not upgrade the file.
    EXPECT_EQ(userVersion(path()), 3);
    {
        // Opened for writing, the store upgrades the file, keeping the password and the rated
        // entry, and takes a reminder.
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "old store pw"));
        EXPECT_EQ(store->journal.latestRated("ASHA", 5).size(), 1);
        EXPECT_EQ(store->reminderSettings.reminder("ASHA"), ReminderSetting{});
        EXPECT_TRUE(store->reminderSettings.setReminder("ASHA", weekdaysAt(QTime(7, 30))));
    }
    EXPECT_EQ(userVersion(path()), UserDatabase::kSchemaVersion);
    // A reader of the upgraded file now lists ASHA with weekdaysAt(7:30) and reads her one entry.
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(reader.reminderSettings.remindedUsers(),
        (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 30))}}));
    EXPECT_EQ(reader.journal.latestEntries("ASHA", 5).size(), 1);
}

// The background reminders read the store again after each change of it (every journal write
// of a practice): a reader reads what it asks for, not the whole file. A damaged journal page far
// from the reminders does not stop it, and the file stays as it was.
TEST_F(UserDatabaseTest, AReaderReadsWhatItAsksForNotTheWholeFile)
{
    {
        auto store = open();
        // An archive of one user with 20000 entries, restored in one go, to make a file of many
        // pages.
        UserArchive archive;
        archive.user = someone("ASHA");
        archive.passwordHash = passwordHash::make("pw");
        for (int n = 0; n < 20000; ++n) {
            JournalEntry entry;
            entry.kind = JournalEntry::Kind::Technique;
            entry.item = QStringLiteral("Janusanchalana Type III");
            // Five entries a day, at 7:00 to 7:04: n = 7 gives n / 5 = 1 and n % 5 = 2, so 2
            // January 2016 at 7:02.
            entry.startedAt = QDateTime(QDate(2016, 1, 1).addDays(n / 5), QTime(7, n % 5));
            entry.seconds = 180;
            entry.outcome = JournalEntry::Outcome::Ended;
            archive.journal << entry;
        }
        // Its progress is told as it goes, every 2000 entries and at the end.
        QList<std::pair<qint64, qint64>> told;
        // Records each (done, total) pair the restore reports.
        store->userFiles.setProgress([&told](qint64 done, qint64 total) {
            told.append({done, total});
            return true;
        });
        ASSERT_EQ(store->userFiles.restore(archive, false), SaveOutcome::Saved);
        // Eleven reports: after entries 1, 2001, 4001 and on to 18001, which makes ten, then one
        // at 20000.
        ASSERT_EQ(told.size(), 11);
        EXPECT_EQ(told.first(), std::make_pair(qint64{1}, qint64{20000}));
        EXPECT_EQ(told[1].first, 2001);
        EXPECT_EQ(told.last(), std::make_pair(qint64{20000}, qint64{20000}));
        ASSERT_TRUE(store->reminderSettings.setReminder("ASHA", weekdaysAt(QTime(7, 30))));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    constexpr qint64 kPage = 4096;
    // More than 200 pages of 4096 bytes, so the damaged page can lie far from the reminder rows.
    ASSERT_GT(file.size(), 200 * kPage);
    // A page of the journal, three quarters into the file: its tables come first.
    ASSERT_TRUE(file.seek(file.size() / kPage * 3 / 4 * kPage));
    // The page starts at file.size() / kPage * 3 / 4 * kPage, counted in whole pages: for a file
    // of 800 pages that is page 600, at byte 2457600; it is filled with 0xff.
    file.write(QByteArray(kPage, '\xff'));
    file.close();
    const QByteArray damaged = contents(path());

    // The reader still finds ASHA's reminder, and the damaged bytes stay as they were.
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(reader.reminderSettings.remindedUsers(),
        (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 30))}}));
    EXPECT_EQ(contents(path()), damaged);
}

TEST_F(UserDatabaseTest, AReaderNeverMakesTheStoreAndGivesUpOnALockedOne)
{
    {
        // A reader where there is no file gives nullopt and makes neither the file nor its data
        // folder.
        UserStores reader(path(), UserDatabase::Access::Reader);
        EXPECT_EQ(reader.reminderSettings.remindedUsers(), std::nullopt);
    }
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QDir(temp_.filePath("data")).exists());
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        ASSERT_TRUE(store->reminderSettings.setReminder("ASHA", weekdaysAt(QTime(7, 0))));
    }
    const QByteArray before = contents(path());
    {
        // Another program is writing: the reader cannot read now, and waits no longer than a
        // moment.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
        db.setDatabaseName(path());
        // Another connection holds an exclusive lock while the reader is made and asked.
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec("Begin exclusive"));
        QElapsedTimer waited;
        waited.start();
        // The reader gives nullopt in under two seconds, unlike the wait of four seconds or more
        // made by a store opened for writing.
        UserStores reader(path(), UserDatabase::Access::Reader);
        EXPECT_EQ(reader.reminderSettings.remindedUsers(), std::nullopt);
        EXPECT_LT(waited.elapsed(), 2000);
        // Rolled back, so the file stays as it was before.
        ASSERT_TRUE(lock.exec("Rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase("writer");
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(contents(path()), before);
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(reader.reminderSettings.remindedUsers(),
        (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 0))}}));
    // A reader refuses writes.
    EXPECT_FALSE(reader.reminderSettings.setReminder("ASHA", ReminderSetting{}));
}

// Each table's columns as the file declares them, and each index's statement.
QStringList layoutOf(const QString& path)
{
    QStringList layout;
    // Tables come from sqlite_master, leaving out SQLite's own sqlite_ tables, such as
    // sqlite_sequence made for AUTOINCREMENT, and sorted by name so two files compare line by
    // line.
    for (const QVariantList& table : rowsOf(path,
             "Select name from sqlite_master where type='table' and name not like 'sqlite_%' "
             "order by name")) {
        const QString name = table[0].toString();
        for (const QVariantList& column :
            rowsOf(path, QStringLiteral("PRAGMA table_info(%1)").arg(name))) {
            layout << QStringLiteral("%1.%2 %3 notnull %4 default %5 key %6")
                          .arg(name, column[1].toString(), column[2].toString(),
                              column[3].toString(), column[4].toString(), column[5].toString());
        }
    }
    // Indexes are compared by their statements; an index SQLite makes for a key has no statement
    // and gives an empty one.
    for (const QVariantList& index :
        rowsOf(path, "Select name,sql from sqlite_master where type='index' order by name")) {
        layout << index[0].toString() + ": " + index[1].toString();
    }
    return layout;
}

// Every statement the file keeps of its tables and indexes, as written.
QStringList schemaOf(const QString& path)
{
    QStringList schema;
    // Unlike layoutOf, every entry is kept with its exact statement, SQLite's own included, so any
    // rewrite of the schema shows.
    for (const QVariantList& row :
        rowsOf(path, "Select type,name,sql from sqlite_master order by name")) {
        schema << row[0].toString() + " " + row[1].toString() + ": " + row[2].toString();
    }
    return schema;
}

TEST_F(UserDatabaseTest, AStoreAsThisProgramWritesItOpensUnchangedAndReadsWhole)
{
    // The version-6 helper stands for a store just as this program writes it.
    ASSERT_TRUE(makeStoreOfVersion6(path()));
    const QByteArray before = contents(path());
    const QStringList schema = schemaOf(path());
    ASSERT_EQ(userVersion(path()), 6);
    // Opened once for writing and once as a reader, the store must read the whole fixture and
    // leave the file's bytes, schema and version as they were.
    for (const UserDatabase::Access access :
        {UserDatabase::Access::ReadWrite, UserDatabase::Access::Reader}) {
        SCOPED_TRACE(access == UserDatabase::Access::Reader ? "reader" : "read-write");
        {
            UserStores store(path(), access);
            EXPECT_TRUE(store.accounts.problem().isEmpty())
                << store.accounts.problem().toStdString();
            // writable() follows the access asked for.
            EXPECT_TRUE(store.database.writable() == (access == UserDatabase::Access::ReadWrite));
            EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA"});
            EXPECT_TRUE(store.accounts.checkPassword("ASHA", "old store pw"));
            const std::optional<StoredProgram> program = store.accounts.program("ASHA");
            ASSERT_TRUE(program);
            EXPECT_EQ(program->createdOn, "11/2/2026");
            EXPECT_EQ(program->levels[18], 200);
            EXPECT_EQ(program->answers[0], 4);
            EXPECT_EQ(
                store.accounts.musicSettings("ASHA")->bgMusicClipName, "\\YoganidraBgMusic.wav");
            EXPECT_EQ(store.accounts.preference("ASHA", "ShowStreak"), "True");
            const QList<JournalEntry> rated = store.journal.latestRated("ASHA", 5);
            ASSERT_EQ(rated.size(), 1);
            EXPECT_EQ(rated[0].kind, JournalEntry::Kind::Program);
            EXPECT_EQ(rated[0].startedAt, QDateTime(QDate(2026, 12, 12), QTime(6, 0)));
            EXPECT_EQ(rated[0].seconds, 1500);
            EXPECT_EQ(rated[0].outcome, JournalEntry::Outcome::Ended);
            EXPECT_EQ(rated[0].feelBefore, 4);
            EXPECT_EQ(rated[0].feelAfter, 2);
            // Days with an ended program practice: the single one, on 12 December, gives 1.
            EXPECT_EQ(store.journal.endedDays("ASHA", JournalEntry::Kind::Program), 1);
            EXPECT_EQ(store.reminderSettings.reminder("ASHA"), weekdaysAt(QTime(7, 0)));
            EXPECT_EQ(store.reminderSettings.remindedUsers(),
                (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 0))}}));
            EXPECT_EQ(store.workBreaks.workBreaks("ASHA"), fixtureWorkBreaks());
            EXPECT_EQ(store.workBreaks.workBreakUsers(),
                (QList<UserWorkBreaks>{{"ASHA", fixtureWorkBreaks()}}));
            const std::optional<UserArchive> archive = store.userFiles.archive("ASHA");
            ASSERT_TRUE(archive);
            EXPECT_EQ(archive->workBreaks, fixtureWorkBreaks());
            // Breaks from midnight of 14 December to midnight of 15 December are those the helper
            // recorded that day.
            EXPECT_EQ(
                store.workBreaks.breaksBetween("ASHA", QDateTime(QDate(2026, 12, 14), QTime()),
                    QDateTime(QDate(2026, 12, 15), QTime())),
                fixtureBreaks());
        }
        EXPECT_EQ(contents(path()), before);
        EXPECT_EQ(schemaOf(path()), schema);
        EXPECT_EQ(userVersion(path()), 6);
    }
}

// Step n of the layout, run alone on a store of version n - 1, adds that version's part, and
// nothing of a later one, and stamps the store n; all the steps together make the layout this
// program has always written.
TEST_F(UserDatabaseTest, EachStepAloneBringsTheVersionBeforeItUp)
{
    // Each case names the version a step makes, a column that step adds and a column only a later
    // step adds.
    struct Case {
        int version;
        QString added; // a column of table.column form that the step makes
        QString later; // one a later step makes; empty after the last
    };
    const QList<Case> cases = {
        {0, "Users.UserName", "Journal.EntryNo"},
        {1, "Journal.EntryNo", "Preferences.Value"},
        {2, "Preferences.Value", "Journal.FeelBefore"},
        {3, "Journal.FeelAfter", "Reminders.RemindersOn"},
        {4, "Reminders.RemindersOn", "WorkBreaks.BreaksOn"},
        {5, "WorkBreaks.PreventionAt", "BreakEvents.Kind"},
        {6, "BreakEvents.Kind", ""},
    };
    // Keeps only the table.column names of layoutOf; an index line gives its name with a colon,
    // which matches no case.
    const auto columns = [](const QString& file) {
        QStringList names;
        for (const QString& column : layoutOf(file)) {
            names << column.section(u' ', 0, 0);
        }
        return names;
    };
    // For case n a new file is taken to version n - 1 by steps 0 to n - 1, each run in turn on a
    // named connection, and then step n runs alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QString file = temp_.filePath(QStringLiteral("step-%1.sqlite").arg(c.version));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "steps");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            for (int before = 0; before < c.version; ++before) {
                // upgradeStep gives an invalid QSqlError when the step succeeds.
                ASSERT_FALSE(UserDatabase::upgradeStep("steps", before).isValid());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("steps");
        // Steps 0 to n - 1 stamp the file n - 1; for case 0 no step runs and the new file reads 0,
        // hence the max.
        EXPECT_EQ(userVersion(file), std::max(c.version - 1, 0));
        EXPECT_FALSE(columns(file).contains(c.added));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "steps");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            const QSqlError error = UserDatabase::upgradeStep("steps", c.version);
            EXPECT_FALSE(error.isValid()) << error.text().toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("steps");
        EXPECT_EQ(userVersion(file), c.version);
        EXPECT_TRUE(columns(file).contains(c.added));
        if (!c.later.isEmpty()) {
            // The later column is not made yet, so the step adds only its own part.
            EXPECT_FALSE(columns(file).contains(c.later));
        }
    }
    ASSERT_TRUE(makeStoreOfVersion6(path()));
    // The file built by steps 0 to 6 matches the version-6 helper column by column and index by
    // index.
    EXPECT_EQ(layoutOf(temp_.filePath("step-6.sqlite")), layoutOf(path()));
}

} // namespace
