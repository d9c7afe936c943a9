/*
 * Tests the account part of the user store against a real SQLite file opened through the
 * StoreFileTest fixture: registration, lookup, password checks, renames, music settings and the
 * per-name data tied to an account. Most tests open the store with open(), register users built by
 * someone() or unanswered(), and compare what comes back with the same builders. Some close the
 * store by leaving a scope and open it again to show what lasts. Others reach the file from
 * outside, through a second QSqlDatabase connection, runSql or a HeldStore holding an exclusive
 * lock, to show how the store answers edited rows or a busy file. SaveOutcome separates Saved,
 * NameTaken, Held and Failed, and each test pins which one a case yields.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/HeldStore.h"
#include "store/StoreFiles.h"
#include "store/UserTables.h"

namespace {

// Adds nothing of its own; every test gets open() and path() from StoreFileTest, so each works on
// the fixture's store file.
class AccountStoreTest : public StoreFileTest { };

// Compares each statement's text character for character, blanks included, so any change in
// wording fails here. Every value a caller supplies is a ? placeholder, and only the fixed
// defaults are literal.
TEST_F(AccountStoreTest, StatementsKeepTheirShapeWithEveryValueBound)
{
    EXPECT_EQ(userStatements::selectUser(), " Select * from Users where UserName=? ");
    EXPECT_EQ(userStatements::selectMusicSettings(),
        " Select BgMusic,BgMusicClip,BgMusicClipName,Gender from Users where UserName=? ");
    // The nineteen literals follow the column order of the defaults array checked in the next
    // test. CreatedOn and UserName are the only bound values.
    EXPECT_EQ(userStatements::userAsanaDefaults(),
        "Update UserAsana set Relaxation='0',Shavasana='0',YogaNidra='0',Omkar='200',"
        "Pranayama='0',Meditation='0',Tadasana='100',TiryakTadasana='500',Katichakrasana='100',"
        "Hastapadasana='100',Trikonasana='100',Veerasana='100', JanusanchalanaI ='100', "
        "JanusanchalanaII='100',JanusanchalanaIII='100',ChakrasanaI='100',ChakrasanaII='100',"
        "ChakrasanaIII='100',Vajrasana='100',CreatedOn=? where UserName=? ");
    EXPECT_EQ(userStatements::questionIndexDefaults(),
        "UPDATE QuestionIndex set  angry =0,fear =0,shout =0,blame =0,tired =0,uneasy =0,"
        "concentration =0,memory =0,sleep =0,dream =0,backache =0,headache =0,hypertension =0,"
        "surgery =0,heart =0,schedule =0 where UserName = ?  ");
    EXPECT_EQ(userStatements::bgMusicOn(), " Update Users set BgMusic='True' where UserName=? ");
    EXPECT_EQ(userStatements::bgMusicOff(), " Update Users set BgMusic='False' where UserName=? ");
    EXPECT_EQ(userStatements::bgMusicAndClip(),
        " Update Users set BgMusic=?,BgMusicClipName=? where UserName=? ");
}

TEST_F(AccountStoreTest, ANewUserStartsWithTheNewUserDefaults)
{
    auto store = open();
    // addUser takes the record, the clear password and the creation date as text.
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    const std::optional<StoredProgram> program = store->accounts.program("ASHA");
    ASSERT_TRUE(program);
    // The date follows a blank, as the defaults statement has always written it.
    EXPECT_EQ(program->createdOn, " 12/13/2026");
    // Same order as the columns of userAsanaDefaults: index 3 is Omkar at 200 and index 7 is
    // TiryakTadasana at 500.
    const std::array<int, 19> defaults = {
        0, 0, 0, 200, 0, 0, 100, 500, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    EXPECT_EQ(program->levels, defaults);
    // All sixteen answers start at zero, as questionIndexDefaults sets them.
    EXPECT_EQ(program->answers, (std::array<int, 16>{}));
    // An empty problem() shows the add left no error text behind.
    EXPECT_TRUE(store->accounts.problem().isEmpty());
    EXPECT_EQ(userVersion(path()), UserDatabase::kSchemaVersion);
}

// Writes through one store, closes it at the end of the scope, then reads everything back through
// a newly opened one.
TEST_F(AccountStoreTest, ARegisteredUserComesBackAfterARestart)
{
    {
        auto store = open();
        ASSERT_EQ(
            store->accounts.addUser(someone("ASHA"), "s3cret 1", "12/13/2026"), SaveOutcome::Saved);
        ASSERT_TRUE(store->accounts.saveProgram("ASHA", aProgram()));
        // unanswered() is the second user, with pollution and exercise left empty.
        ASSERT_EQ(
            store->accounts.addUser(unanswered(), "s3cret 2", "12/13/2026"), SaveOutcome::Saved);
    }
    // Nothing is left beside the store once it is closed.
    EXPECT_EQ(
        QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"users.sqlite"});
    auto store = open();
    EXPECT_EQ(store->accounts.userNames(), (QStringList{"ASHA", "RAVI"}));
    // The empty optionals come back empty, not as false.
    EXPECT_EQ(
        store->accounts.user("RAVI"), unanswered()); // and not "No" for what he left unanswered
    // Checking is exact: another user's password, a change of case or an unknown name all fail.
    EXPECT_TRUE(store->accounts.checkPassword("ASHA", "s3cret 1"));
    EXPECT_FALSE(store->accounts.checkPassword("ASHA", "s3cret 2"));
    EXPECT_FALSE(store->accounts.checkPassword("ASHA", "S3CRET 1"));
    EXPECT_FALSE(store->accounts.checkPassword("NOBODY", "s3cret 1"));
    EXPECT_EQ(store->accounts.user("ASHA"), someone("ASHA"));
    EXPECT_EQ(store->accounts.program("ASHA"), aProgram());
    // Fields follow the columns of selectMusicSettings: music on, an empty clip, the clip name and
    // the gender "2" that someone() sets.
    EXPECT_EQ(store->accounts.musicSettings("ASHA"),
        (MusicSettings{true, "", "\\YoganidraBgMusic.wav", "2"}));
    // An unknown name yields an empty optional rather than a blank record.
    EXPECT_FALSE(store->accounts.user("NOBODY"));
}

// Values full of quotes, comment markers, wildcards and backslashes go into every text field, the
// password and the creation date.
TEST_F(AccountStoreTest, QuotesAndStatementTextInValuesAreStoredVerbatimAndTouchNoOtherRow)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_TRUE(store->accounts.saveProgram("ASHA", aProgram()));

    // Each string mixes single or double quotes with statement text, LIKE wildcards or a
    // backslash. Each is also a user name, so a statement that pasted values into its text would
    // fail or reach other rows.
    const QStringList hostile = {
        "O'BRIEN", "X' OR '1'='1", "'; DROP TABLE Users; --", "\" OR \"\"=\"", "%_\\?", "ASHA' --"};
    for (const QString& name : hostile) {
        UserRecord user = someone(name);
        user.firstName = name + " F";
        user.lastName = "L " + name;
        user.birthDate = name;
        user.gender = name;
        user.vehicle = name;
        user.workingPosition = name;
        user.mentalStrain = name;
        user.bgMusicClip = name;
        user.bgMusicClipName = name;
        // The string also serves as the password and the creation date.
        ASSERT_EQ(store->accounts.addUser(user, name, name), SaveOutcome::Saved)
            << name.toStdString();
        EXPECT_EQ(store->accounts.user(name), user) << name.toStdString();
        EXPECT_TRUE(store->accounts.checkPassword(name, name)) << name.toStdString();
        // The creation date comes back after the usual leading blank, so it too passes through the
        // defaults statement unchanged.
        EXPECT_EQ(store->accounts.program(name)->createdOn, " " + name) << name.toStdString();
        // Appending one quote leaves an odd number of quotes in the clip name.
        EXPECT_TRUE(store->accounts.setBgMusicAndClip(name, false, name + "'"))
            << name.toStdString();
        EXPECT_EQ(store->accounts.musicSettings(name)->bgMusicClipName, name + "'")
            << name.toStdString();
    }
    // One account for each string plus the first user, so no add overwrote another.
    EXPECT_EQ(store->accounts.userNames().size(), hostile.size() + 1);
    // After all those writes, the first user's record, program and password are still as they
    // were.
    EXPECT_EQ(store->accounts.user("ASHA"), someone("ASHA"));
    EXPECT_EQ(store->accounts.program("ASHA"), aProgram());
    EXPECT_TRUE(store->accounts.checkPassword("ASHA", "pw"));
}

// Writes the password twice, at registration and again through updateUser, then searches the
// closed file's raw bytes.
TEST_F(AccountStoreTest, ThePasswordNeverReachesTheFileInTheClear)
{
    const QString password = QStringLiteral("Zq7#kX9w");
    {
        auto store = open();
        ASSERT_EQ(
            store->accounts.addUser(someone("ASHA"), password, "12/13/2026"), SaveOutcome::Saved);
        ASSERT_EQ(
            store->accounts.updateUser("ASHA", someone("ASHA"), password), SaveOutcome::Saved);
    }
    // Read after the store's scope has ended, so all writes have reached the file.
    const QByteArray file = contents(path());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains(password.toUtf8()));
    // The UTF-16 form takes two bytes per QChar in host byte order; neither it nor the UTF-8 form
    // may appear anywhere in the file.
    EXPECT_FALSE(file.contains(
        QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    // What is kept instead: an Argon2id hash with its own salt.
    EXPECT_TRUE(file.contains("$argon2id$"));
}

// A stored hash whose cost differs from the store's own is refused without being run, both at
// login and when a user file is restored.
TEST_F(AccountStoreTest, OnlyAHashOfTheStoresOwnCostIsEverCheckedOrTakenIn)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    // archive() exports the user as it would go into a user file, hash included.
    std::optional<UserArchive> archive = store->userFiles.archive("ASHA");
    ASSERT_TRUE(archive);
    const QString own = archive->passwordHash;
    // The same hash with a time cost that would hold a login for ever, as an edited store or a
    // crafted user file would bring it.
    QString endless = own;
    // Only the t= field changes, so the hash keeps its form; the ASSERT_NE below shows the store's
    // own hash did contain ",t=2,".
    endless.replace(",t=2,", ",t=4294967295,");
    ASSERT_NE(endless, own);
    {
        // A separate named connection edits the file behind the store's back. Its Update has no
        // where clause, so it changes every row's password.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "editor");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery edit(db);
        ASSERT_TRUE(edit.prepare("Update Users set Password=?"));
        edit.addBindValue(endless);
        ASSERT_TRUE(edit.exec());
        db.close();
    }
    // Removed only after the QSqlDatabase handle has left its scope, so Qt does not find the
    // connection still in use.
    QSqlDatabase::removeDatabase("editor");
    QElapsedTimer checking;
    checking.start();
    EXPECT_FALSE(store->accounts.checkPassword("ASHA", "pw"));
    // Coming back in under two seconds shows the hash was refused, not computed with the huge
    // cost.
    EXPECT_LT(checking.elapsed(), 2000);

    // A name the store does not hold, so the restore would add a new account.
    archive->user.userName = "RAVI";
    archive->passwordHash = endless;
    EXPECT_EQ(store->userFiles.restore(*archive, false), SaveOutcome::Failed);
    // The refused restore wrote nothing.
    EXPECT_FALSE(store->accounts.exists("RAVI"));
    archive->passwordHash = own;
    // The same archive with the store's own hash is taken in, and the old password works under the
    // new name.
    EXPECT_EQ(store->userFiles.restore(*archive, false), SaveOutcome::Saved);
    EXPECT_TRUE(store->accounts.checkPassword("RAVI", "pw"));
}

// Checks that names are unique regardless of case, and that a rename obeys the same rule.
TEST_F(AccountStoreTest, ASecondUserOfTheSameNameIsRefused)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "one", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "two", "12/13/2026"), SaveOutcome::Saved);
    EXPECT_EQ(
        store->accounts.addUser(someone("ASHA"), "three", "12/13/2026"), SaveOutcome::NameTaken);
    // Names that differ only in case are one name, beyond ASCII too.
    EXPECT_TRUE(store->accounts.exists("asha"));
    EXPECT_EQ(
        store->accounts.addUser(someone("Asha"), "three", "12/13/2026"), SaveOutcome::NameTaken);
    ASSERT_EQ(
        store->accounts.addUser(someone("\u00c9VA"), "four", "12/13/2026"), SaveOutcome::Saved);
    EXPECT_TRUE(store->accounts.exists("\u00e9va"));
    // Renaming a user to another spelling of its own name is allowed and keeps the new spelling.
    EXPECT_EQ(store->accounts.updateUser("RAVI", someone("ravi"), "two"), SaveOutcome::Saved);
    // The old name is found in any case, but the new one clashes with the first user.
    EXPECT_EQ(store->accounts.updateUser("ravi", someone("asha"), "two"), SaveOutcome::NameTaken);
    EXPECT_EQ(store->accounts.updateUser("RAVI", someone("ASHA"), "two"), SaveOutcome::NameTaken);
    // The refused attempts left the first user's password unchanged.
    EXPECT_TRUE(store->accounts.checkPassword("ASHA", "one"));
    // Names come back as they were last stored, not case-folded.
    EXPECT_EQ(store->accounts.userNames(), (QStringList{"ASHA", "ravi", "\u00c9VA"}));
}

// updateUser changes personal fields, the name and the password, and keeps the registration date,
// the music settings and the program.
TEST_F(AccountStoreTest, AnEditKeepsTheProgramDateAndMusicAndMayRename)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "old", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_TRUE(store->accounts.saveProgram("ASHA", aProgram()));
    ASSERT_TRUE(store->accounts.setBgMusicAndClip("ASHA", false, "\\MediBgMusic.wav"));

    UserRecord edited = someone("ASHA R");
    edited.lastName = "IYER";
    // Values for the registration date and the music that the edit must not carry into the store.
    edited.registeredOn = QDate(2030, 1, 1);
    edited.bgMusic = true;
    edited.bgMusicClipName = "other";
    ASSERT_EQ(store->accounts.updateUser("ASHA", edited, "new"), SaveOutcome::Saved);

    EXPECT_EQ(store->accounts.userNames(), QStringList{"ASHA R"});
    EXPECT_TRUE(store->accounts.checkPassword("ASHA R", "new"));
    EXPECT_FALSE(store->accounts.checkPassword("ASHA R", "old"));
    const std::optional<UserRecord> stored = store->accounts.user("ASHA R");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastName, "IYER");
    // Still the date given at registration, not the edited one.
    EXPECT_EQ(stored->registeredOn, QDate(2026, 12, 13));
    // Music stays as setBgMusicAndClip left it before the edit.
    EXPECT_FALSE(stored->bgMusic);
    EXPECT_EQ(stored->bgMusicClipName, "\\MediBgMusic.wav");
    EXPECT_EQ(store->accounts.program("ASHA R"), aProgram());
    // An unknown old name is Failed, not NameTaken.
    EXPECT_EQ(store->accounts.updateUser("NOBODY", someone("ZED"), "x"), SaveOutcome::Failed);
}

// A name's practice, choices and reminder exist only while its account does: nothing is kept
// for a name that has none, and a new registration of a name finds nothing of an earlier one.
TEST_F(AccountStoreTest, PracticeIsKeptOnlyForAnAccountAndANewAccountStartsWithNone)
{
    // Before the name is registered, every write for it is refused.
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        // beginEntry returns 0 when no entry was written.
        EXPECT_EQ(
            store->journal.beginEntry("ASHA", practice(JournalEntry::Kind::Relief, "RH-10", nine)),
            0);
        EXPECT_FALSE(store->accounts.setPreference("ASHA", "ShowStreak", "True"));
        EXPECT_FALSE(
            store->reminderSettings.setReminder("ASHA", ReminderSetting{true, 1, QTime(7, 0)}));
    }
    // What an older program left under a name whose registration then failed.
    ASSERT_TRUE(runSql(path(),
        {"Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome) values "
         "('ASHA','relief','RH-10','2026-12-12T06:00:00',600,'ended')",
            "Insert into Preferences values ('ASHA','ShowStreak','True')",
            "Insert into Reminders (UserName,RemindersOn,Days,At) values "
            "('asha','True',127,'07:00:00')"}));
    // Reopened after the rows were written from outside, still with no account for the name.
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "s3cret", "12/13/2026"), SaveOutcome::Saved);
    EXPECT_TRUE(store->journal.latestEntries("ASHA", 5).isEmpty());
    EXPECT_TRUE(store->accounts.preference("ASHA", "ShowStreak").isEmpty());
    // The reminder row was written under a lower-case spelling, and it still does not switch
    // reminders on for the new account.
    EXPECT_FALSE(store->reminderSettings.reminder("ASHA").on);
    // Once registered, journal writes for the name succeed and give a positive id.
    EXPECT_GT(
        store->journal.beginEntry("ASHA", practice(JournalEntry::Kind::Relief, "RH-10", nine)), 0);
    EXPECT_EQ(store->journal.latestEntries("ASHA", 5).size(), 1);
}

// setBgMusic uses the on and off statements and reports false when no such user exists.
TEST_F(AccountStoreTest, TheMusicStatementsSwitchTheStoredSetting)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    EXPECT_TRUE(store->accounts.setBgMusic("ASHA", false));
    EXPECT_FALSE(store->accounts.musicSettings("ASHA")->bgMusic);
    EXPECT_TRUE(store->accounts.setBgMusic("ASHA", true));
    EXPECT_TRUE(store->accounts.musicSettings("ASHA")->bgMusic);
    // Unknown users get false from both the music and the program writes.
    EXPECT_FALSE(store->accounts.setBgMusic("NOBODY", true));
    EXPECT_FALSE(store->accounts.saveProgram("NOBODY", aProgram()));
}

// Registering while another program holds the store writes nothing and says so: not a name
// found free, not a failure to give up on, but a write to make again once the store is free.
TEST_F(AccountStoreTest, AddingOrRenamingWhileAnotherProgramHoldsTheStoreIsHeld)
{
    // Two users exist before another connection locks the file.
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "hers", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "his", "12/13/2026"), SaveOutcome::Saved);
    {
        // HeldStore takes an exclusive SQLite transaction from its own thread and connection;
        // held() tells whether that transaction began.
        HeldStore other(path());
        ASSERT_TRUE(other.held());
        // The answer is Held, not NameTaken, although the name exists: while the file is locked,
        // the store gives no verdict on the name.
        EXPECT_EQ(
            store->accounts.addUser(someone("ASHA"), "mine", "12/13/2026"), SaveOutcome::Held);
        // A rename onto a taken name is Held for the same reason.
        EXPECT_EQ(store->accounts.updateUser("RAVI", someone("ASHA"), "mine"), SaveOutcome::Held);
    }
    // HeldStore's destructor has let the file go, so the same add now gets its real answer, and
    // the password shows nothing was written while the file was held.
    EXPECT_EQ(
        store->accounts.addUser(someone("ASHA"), "mine", "12/13/2026"), SaveOutcome::NameTaken);
    EXPECT_TRUE(store->accounts.checkPassword("ASHA", "hers"));
    EXPECT_EQ(store->accounts.userNames(), (QStringList{"ASHA", "RAVI"}));
}

// Two people register one name at the same moment, each in a session of their own, while
// another program is in the middle of a write: one account and one refusal, whichever comes
// first.
TEST_F(AccountStoreTest, TwoRegistrationsOfOneNameAtOnceMakeOneAccountAndOneRefusal)
{
    // The temporary store is destroyed at the end of this statement, before the sessions open.
    ASSERT_EQ(open()->accounts.addUser(someone("RAVI"), "his", "12/13/2026"), SaveOutcome::Saved);
    std::promise<void> go;
    const std::shared_future<void> started = go.get_future().share();
    // Each thread opens its own UserStores, says it is ready, then waits for the shared start, so
    // both adds begin while the writer below holds the file.
    const auto registering = [&](const QString& name, std::promise<void>& ready) {
        // A session's store, on a connection of its own thread.
        UserStores session(path());
        // A session whose accounts report locked() counts as Failed, which the counts at the end
        // do not allow.
        const bool opened = !session.accounts.locked();
        ready.set_value();
        started.wait();
        return opened ? session.accounts.addUser(someone(name), "pw", "12/13/2026")
                      : SaveOutcome::Failed;
    };
    std::promise<void> firstReady;
    std::promise<void> secondReady;
    // std::ref lets the thread fulfil the promise owned here rather than a copy.
    auto first =
        std::async(std::launch::async, registering, QStringLiteral("MEERA"), std::ref(firstReady));
    auto second =
        std::async(std::launch::async, registering, QStringLiteral("Meera"), std::ref(secondReady));
    // Both sessions are open before the writer takes its lock.
    firstReady.get_future().wait();
    secondReady.get_future().wait();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery write(db);
        // Begin immediate takes SQLite's write lock at once, and go is released only after that,
        // so both adds meet a busy file.
        ASSERT_TRUE(write.exec("Begin immediate"));
        go.set_value();
        // Long enough for both to hash their passwords and reach the store.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // Rolled back after the sleep, so both adds are waiting when the file becomes free and one
        // of them must find the name taken.
        ASSERT_TRUE(write.exec("Rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase("writer");
    // get() waits for each thread to finish.
    const QList<SaveOutcome> outcomes{first.get(), second.get()};
    EXPECT_EQ(outcomes.count(SaveOutcome::Saved), 1);
    EXPECT_EQ(outcomes.count(SaveOutcome::NameTaken), 1);
    // Exactly one account exists for the name in any spelling.
    EXPECT_EQ(open()->accounts.userNames().filter("MEERA", Qt::CaseInsensitive).size(), 1);
}

} // namespace
