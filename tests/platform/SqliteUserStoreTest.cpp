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
#include <QTemporaryDir>

#include "store/PasswordHash.h"
#include "store/SqliteUserStore.h"

namespace {

// Sets every field of the record, so comparing a stored user with this one checks each column;
// only the name varies between calls.
UserRecord someone(const QString& name)
{
    UserRecord user;
    user.userName = name;
    user.firstName = QStringLiteral("ASHA");
    user.lastName = QStringLiteral("RAO");
    user.registeredOn = QDate(2026, 12, 13);
    user.birthDate = QStringLiteral("4/7/1980");
    user.gender = QStringLiteral("2");
    user.vehicle = QStringLiteral("3");
    user.workingPosition = QStringLiteral("1");
    user.travelTime = 2;
    user.pollution = true;
    user.exercise = false;
    user.mentalStrain = QStringLiteral("2");
    user.bgMusic = true;
    user.bgMusicClip = QString();
    user.bgMusicClipName = QStringLiteral("\\YoganidraBgMusic.wav");
    return user;
}

// Pollution and exercise left unanswered at registration.
UserRecord unanswered()
{
    UserRecord user = someone(QStringLiteral("RAVI"));
    user.pollution.reset();
    user.exercise.reset();
    return user;
}

// Levels alternate 300 and 100 from index 0 (index 1 gets 100, since 1 % 2 is true). Answer q is
// 3(q+1)+1, so 4 for the first and 49 for the sixteenth. None of them equal the new-user defaults,
// so a saved program is told apart from a fresh one.
StoredProgram aProgram()
{
    StoredProgram program;
    program.createdOn = QStringLiteral("12/14/2026");
    for (int k = 0; k < 19; ++k) {
        program.levels[static_cast<size_t>(k)] = k % 2 ? 100 : 300;
    }
    for (int q = 0; q < 16; ++q) {
        program.answers[static_cast<size_t>(q)] = 3 * (q + 1) + 1;
    }
    return program;
}

// Gives empty bytes for a file that cannot be opened, so a comparison with saved bytes also fails
// when the file has gone.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs statements on the file at `path` outside the store, as another program would; false when
// one of them fails.
bool runSql(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "outside");
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements) {
            // Once a statement fails, && skips the rest, so no later statement runs on top of a
            // half-done change.
            ok = ok && QSqlQuery(db).exec(statement);
        }
        db.close();
    }
    // The QSqlDatabase handle has ended with the block before removeDatabase drops the named
    // connection, which Qt needs to release it without a still-in-use warning.
    QSqlDatabase::removeDatabase("outside");
    return ok;
}

// A store as the program left it before stores carried a version, made from its script.
bool makeStoreBeforeVersions(const QString& path)
{
    QFile script(QStringLiteral(PRAVANTA_SOURCE_DIR) +
        QStringLiteral("/tests/platform/fixtures/users-before-versions.sql"));
    // The store sits in a data folder that a fresh temporary folder does not have, so the folder
    // is made first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !script.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringList statements;
    // Each line that is neither a -- comment nor blank is run as one whole statement, so the
    // script must keep one statement per line.
    for (const QString& line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("--")) && !line.trimmed().isEmpty()) {
            statements << line;
        }
    }
    return runSql(path, statements);
}

int userVersion(const QString& path)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
        db.setDatabaseName(path);
        // Opened read-only, so asking for the version never changes the file it checks; -1 stays
        // when the file cannot be opened or read.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() && query.exec("PRAGMA user_version") && query.next()) {
            version = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("version");
    return version;
}

JournalEntry practice(JournalEntry::Kind kind, const QString& item, const QDateTime& startedAt)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.startedAt = startedAt;
    return entry;
}

class SqliteUserStoreTest : public ::testing::Test {
protected:
    // Every path lies in this folder, which is removed with the fixture, so no test sees another
    // test's store.
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    // The data folder is not made here: the store, or a helper, must make it.
    QString path() const { return temp_.filePath(QStringLiteral("data/users.sqlite")); }
    // Each call makes a new store on the same path, which stands for a restart of the program.
    std::unique_ptr<SqliteUserStore> open() { return std::make_unique<SqliteUserStore>(path()); }

    QTemporaryDir temp_;
};

TEST_F(SqliteUserStoreTest, StatementsKeepTheirShapeWithEveryValueBound)
{
    // The statements are compared character for character, blanks included, and carry only ?
    // placeholders for user values.
    EXPECT_EQ(UserStatements::selectUser(), " Select * from Users where UserName=? ");
    EXPECT_EQ(UserStatements::selectMusicSettings(),
        " Select BgMusic,BgMusicClip,BgMusicClipName,Gender from Users where UserName=? ");
    EXPECT_EQ(UserStatements::userAsanaDefaults(),
        "Update UserAsana set Relaxation='0',Shavasana='0',YogaNidra='0',Omkar='200',"
        "Pranayama='0',Meditation='0',Tadasana='100',TiryakTadasana='500',Katichakrasana='100',"
        "Hastapadasana='100',Trikonasana='100',Veerasana='100', JanusanchalanaI ='100', "
        "JanusanchalanaII='100',JanusanchalanaIII='100',ChakrasanaI='100',ChakrasanaII='100',"
        "ChakrasanaIII='100',Vajrasana='100',CreatedOn=? where UserName=? ");
    EXPECT_EQ(UserStatements::questionIndexDefaults(),
        "UPDATE QuestionIndex set  angry =0,fear =0,shout =0,blame =0,tired =0,uneasy =0,"
        "concentration =0,memory =0,sleep =0,dream =0,backache =0,headache =0,hypertension =0,"
        "surgery =0,heart =0,schedule =0 where UserName = ?  ");
    EXPECT_EQ(UserStatements::bgMusicOn(), " Update Users set BgMusic='True' where UserName=? ");
    EXPECT_EQ(UserStatements::bgMusicOff(), " Update Users set BgMusic='False' where UserName=? ");
    EXPECT_EQ(UserStatements::bgMusicAndClip(),
        " Update Users set BgMusic=?,BgMusicClipName=? where UserName=? ");
}

TEST_F(SqliteUserStoreTest, ANewUserStartsWithTheNewUserDefaults)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    const std::optional<StoredProgram> program = store->program("ASHA");
    ASSERT_TRUE(program);
    // The date follows a blank, as the defaults statement has always written it.
    EXPECT_EQ(program->createdOn, " 12/13/2026");
    // Nineteen levels in the column order of the defaults statement: Omkar at index 3 is 200 and
    // TiryakTadasana at index 7 is 500; all sixteen answers start at 0.
    const std::array<int, 19> defaults = {
        0, 0, 0, 200, 0, 0, 100, 500, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    EXPECT_EQ(program->levels, defaults);
    EXPECT_EQ(program->answers, (std::array<int, 16>{}));
    EXPECT_TRUE(store->problem().isEmpty());
    // A new store is made at version 4, the latest these tests know.
    EXPECT_EQ(userVersion(path()), 4);
}

TEST_F(SqliteUserStoreTest, ARegisteredUserComesBackAfterARestart)
{
    {
        auto store = open();
        ASSERT_EQ(
            store->addUser(someone("ASHA"), "s3cret 1", "12/13/2026"), UserStore::Outcome::Saved);
        ASSERT_TRUE(store->saveProgram("ASHA", aProgram()));
        ASSERT_EQ(
            store->addUser(unanswered(), "s3cret 2", "12/13/2026"), UserStore::Outcome::Saved);
    }
    // Nothing is left beside the store once it is closed.
    EXPECT_EQ(
        QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"users.sqlite"});
    auto store = open();
    EXPECT_EQ(store->userNames(), (QStringList{"ASHA", "RAVI"}));
    EXPECT_EQ(store->user("RAVI"), unanswered()); // and not "No" for what he left unanswered
    EXPECT_TRUE(store->checkPassword("ASHA", "s3cret 1"));
    EXPECT_FALSE(store->checkPassword("ASHA", "s3cret 2"));
    // Passwords are compared case for case, unlike user names.
    EXPECT_FALSE(store->checkPassword("ASHA", "S3CRET 1"));
    EXPECT_FALSE(store->checkPassword("NOBODY", "s3cret 1"));
    EXPECT_EQ(store->user("ASHA"), someone("ASHA"));
    EXPECT_EQ(store->program("ASHA"), aProgram());
    EXPECT_EQ(
        store->musicSettings("ASHA"), (MusicSettings{true, "", "\\YoganidraBgMusic.wav", "2"}));
    EXPECT_FALSE(store->user("NOBODY"));
}

// Health answers and password hashes are for their owner alone: a new store's file is 0600 and
// its folder 0700, and a store another program left open to all is made so when opened.
TEST_F(SqliteUserStoreTest, TheStoreAndItsFolderAreTheOwnersAlone)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions everyone = QFileDevice::ReadGroup | QFileDevice::ReadOther |
        QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Only owner, group and other bits are compared. The User bits describe what the running
    // account may do, so they are masked out and the result does not depend on who runs the test.
    const auto permissions = [](const QString& file) {
        return QFile::permissions(file) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    {
        auto store = open();
        ASSERT_EQ(
            store->addUser(someone("ASHA"), "s3cret", "12/13/2026"), UserStore::Outcome::Saved);
    }
    const QString folder = QFileInfo(path()).absolutePath();
    EXPECT_EQ(permissions(path()), owner);
    EXPECT_EQ(permissions(folder), owner | QFileDevice::ExeOwner);

    ASSERT_TRUE(
        QFile::setPermissions(path(), owner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Group and other get read and execute bits, as another program might leave them; opening the
    // store must take them away again.
    ASSERT_TRUE(QFile::setPermissions(folder, owner | QFileDevice::ExeOwner | everyone));
    // exists() makes the store open the file before the permissions are read again.
    EXPECT_TRUE(open()->exists("ASHA"));
    EXPECT_EQ(permissions(path()), owner);
    EXPECT_EQ(permissions(folder), owner | QFileDevice::ExeOwner);
}

TEST_F(SqliteUserStoreTest, QuotesAndStatementTextInValuesAreStoredVerbatimAndTouchNoOtherRow)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    ASSERT_TRUE(store->saveProgram("ASHA", aProgram()));

    // Each value is used at once as name, password, date and every text field. Any of them that
    // reached a statement as text instead of a bound value would show up as a mismatch, an extra
    // row or a lost table.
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
        ASSERT_EQ(store->addUser(user, name, name), UserStore::Outcome::Saved)
            << name.toStdString();
        EXPECT_EQ(store->user(name), user) << name.toStdString();
        EXPECT_TRUE(store->checkPassword(name, name)) << name.toStdString();
        // The defaults statement writes the date after a blank, so the value used as the date
        // comes back with one in front.
        EXPECT_EQ(store->program(name)->createdOn, " " + name) << name.toStdString();
        // The appended quote makes the clip name differ from the name in the where clause.
        EXPECT_TRUE(store->setBgMusicAndClip(name, false, name + "'")) << name.toStdString();
        EXPECT_EQ(store->musicSettings(name)->bgMusicClipName, name + "'") << name.toStdString();
    }
    // One row per hostile name plus the first user, so no statement added or removed other rows.
    EXPECT_EQ(store->userNames().size(), hostile.size() + 1);
    EXPECT_EQ(store->user("ASHA"), someone("ASHA"));
    EXPECT_EQ(store->program("ASHA"), aProgram());
    EXPECT_TRUE(store->checkPassword("ASHA", "pw"));
}

TEST_F(SqliteUserStoreTest, ThePasswordNeverReachesTheFileInTheClear)
{
    const QString password = QStringLiteral("Zq7#kX9w");
    {
        auto store = open();
        ASSERT_EQ(
            store->addUser(someone("ASHA"), password, "12/13/2026"), UserStore::Outcome::Saved);
        ASSERT_EQ(store->updateUser("ASHA", someone("ASHA"), password), UserStore::Outcome::Saved);
    }
    const QByteArray file = contents(path());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains(password.toUtf8()));
    // The UTF-16 bytes, in the machine's native order, are checked as well as UTF-8, so neither
    // encoding of the password is in the file.
    EXPECT_FALSE(file.contains(
        QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    // What is kept instead: an Argon2id hash with its own salt.
    EXPECT_TRUE(file.contains("$argon2id$"));
}

TEST_F(SqliteUserStoreTest, OnlyAHashOfTheStoresOwnCostIsEverCheckedOrTakenIn)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    std::optional<UserArchive> archive = store->archive("ASHA");
    ASSERT_TRUE(archive);
    const QString own = archive->passwordHash;
    // The same hash with a time cost that would hold a login for ever, as an edited store or a
    // crafted user file would bring it.
    QString endless = own;
    // Raises the hash's time parameter from the store's own 2 to the largest 32-bit value. The
    // next assertion proves the store's hash did hold ,t=2, to replace.
    endless.replace(",t=2,", ",t=4294967295,");
    ASSERT_NE(endless, own);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "editor");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery edit(db);
        // Without a where clause this rewrites every row; the store holds only this user.
        ASSERT_TRUE(edit.prepare("Update Users set Password=?"));
        edit.addBindValue(endless);
        ASSERT_TRUE(edit.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase("editor");
    QElapsedTimer checking;
    checking.start();
    // The check must refuse the foreign cost at once, well under two seconds, instead of hashing
    // with it.
    EXPECT_FALSE(store->checkPassword("ASHA", "pw"));
    EXPECT_LT(checking.elapsed(), 2000);

    // The archive is restored under a new name, so a refusal cannot come from the name being
    // taken.
    archive->user.userName = "RAVI";
    archive->passwordHash = endless;
    EXPECT_EQ(store->restore(*archive, false), UserStore::Outcome::Failed);
    EXPECT_FALSE(store->exists("RAVI"));
    archive->passwordHash = own;
    // The same archive with the unchanged hash is taken in, so the refusal came from the cost
    // alone.
    EXPECT_EQ(store->restore(*archive, false), UserStore::Outcome::Saved);
    EXPECT_TRUE(store->checkPassword("RAVI", "pw"));
}

TEST_F(SqliteUserStoreTest, ASecondUserOfTheSameNameIsRefused)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "one", "12/13/2026"), UserStore::Outcome::Saved);
    ASSERT_EQ(store->addUser(someone("RAVI"), "two", "12/13/2026"), UserStore::Outcome::Saved);
    EXPECT_EQ(
        store->addUser(someone("ASHA"), "three", "12/13/2026"), UserStore::Outcome::NameTaken);
    // Names that differ only in case are one name, beyond ASCII too.
    EXPECT_TRUE(store->exists("asha"));
    EXPECT_EQ(
        store->addUser(someone("Asha"), "three", "12/13/2026"), UserStore::Outcome::NameTaken);
    ASSERT_EQ(store->addUser(someone("\u00c9VA"), "four", "12/13/2026"), UserStore::Outcome::Saved);
    EXPECT_TRUE(store->exists("\u00e9va"));
    // Renaming a user to a case variant of its own name is allowed; taking another user's name, in
    // any case, is refused.
    EXPECT_EQ(store->updateUser("RAVI", someone("ravi"), "two"), UserStore::Outcome::Saved);
    EXPECT_EQ(store->updateUser("ravi", someone("asha"), "two"), UserStore::Outcome::NameTaken);
    EXPECT_EQ(store->updateUser("RAVI", someone("ASHA"), "two"), UserStore::Outcome::NameTaken);
    // The refused attempts left the first user's password as it was.
    EXPECT_TRUE(store->checkPassword("ASHA", "one"));
    EXPECT_EQ(store->userNames(), (QStringList{"ASHA", "ravi", "\u00c9VA"}));
}

TEST_F(SqliteUserStoreTest, AnEditKeepsTheProgramDateAndMusicAndMayRename)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "old", "12/13/2026"), UserStore::Outcome::Saved);
    ASSERT_TRUE(store->saveProgram("ASHA", aProgram()));
    ASSERT_TRUE(store->setBgMusicAndClip("ASHA", false, "\\MediBgMusic.wav"));

    UserRecord edited = someone("ASHA R");
    edited.lastName = "IYER";
    edited.registeredOn = QDate(2030, 1, 1);
    // The edit's registration date, music switch and clip name differ from the stored ones. The
    // store keeps its stored values for these and takes the rest, name and password included.
    edited.bgMusic = true;
    edited.bgMusicClipName = "other";
    ASSERT_EQ(store->updateUser("ASHA", edited, "new"), UserStore::Outcome::Saved);

    EXPECT_EQ(store->userNames(), QStringList{"ASHA R"});
    EXPECT_TRUE(store->checkPassword("ASHA R", "new"));
    EXPECT_FALSE(store->checkPassword("ASHA R", "old"));
    const std::optional<UserRecord> stored = store->user("ASHA R");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastName, "IYER");
    EXPECT_EQ(stored->registeredOn, QDate(2026, 12, 13));
    EXPECT_FALSE(stored->bgMusic);
    EXPECT_EQ(stored->bgMusicClipName, "\\MediBgMusic.wav");
    EXPECT_EQ(store->program("ASHA R"), aProgram());
    // Editing a name that has no account fails instead of making one.
    EXPECT_EQ(store->updateUser("NOBODY", someone("ZED"), "x"), UserStore::Outcome::Failed);
}

TEST_F(SqliteUserStoreTest, TheJournalKeepsEachEntryStoppedUntilItIsCompleted)
{
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
        ASSERT_EQ(store->addUser(unanswered(), "pw", "12/13/2026"), UserStore::Outcome::Saved);
        // Entries start one second apart, so their numbers and their order by start time agree.
        const qint64 program =
            store->beginEntry("ASHA", practice(JournalEntry::Kind::Program, "", nine));
        const qint64 technique = store->beginEntry(
            "ASHA", practice(JournalEntry::Kind::Technique, "Tadasana", nine.addSecs(1)));
        const qint64 other = store->beginEntry(
            "RAVI", practice(JournalEntry::Kind::Relief, "RH-10", nine.addSecs(2)));
        ASSERT_GT(program, 0);
        ASSERT_GT(technique, program);
        ASSERT_GT(other, technique);
        EXPECT_TRUE(store->completeEntry(technique, 118, JournalEntry::Outcome::Ended));
        // other + 1 is past the last entry number handed out, so no entry has it.
        EXPECT_FALSE(store->completeEntry(other + 1, 5, JournalEntry::Outcome::Ended));
        // An entry for an empty name is refused with 0, a number that no entry gets.
        EXPECT_EQ(store->beginEntry("", practice(JournalEntry::Kind::Relief, "RH-10", nine)), 0);
        EXPECT_EQ(store->preference("ASHA", "ShowStreak"), QString());
        EXPECT_TRUE(store->setPreference("ASHA", "ShowStreak", "True"));
        // Setting the same preference twice replaces its value instead of adding a second one.
        EXPECT_TRUE(store->setPreference("ASHA", "ShowStreak", "False"));
        EXPECT_FALSE(store->setPreference("", "ShowStreak", "True"));
        // A rename takes the journal and the preferences along.
        ASSERT_EQ(store->updateUser("ASHA", someone("ASHA R"), "pw"), UserStore::Outcome::Saved);
    }
    auto store = open();
    const QList<JournalEntry> day = store->journal("ASHA R", nine.addSecs(-1), nine.addDays(1));
    ASSERT_EQ(day.size(), 2);
    EXPECT_EQ(day[0].kind, JournalEntry::Kind::Program);
    EXPECT_EQ(day[0].startedAt, nine);
    // Begun but never completed, the program entry reads back as Stopped with 0 seconds.
    EXPECT_EQ(day[0].outcome, JournalEntry::Outcome::Stopped);
    EXPECT_EQ(day[0].seconds, 0);
    EXPECT_EQ(day[1].item, "Tadasana");
    EXPECT_EQ(day[1].outcome, JournalEntry::Outcome::Ended);
    EXPECT_EQ(day[1].seconds, 118);
    // From is included, to is not.
    EXPECT_EQ(store->journal("ASHA R", nine.addSecs(1), nine.addDays(1)).size(), 1);
    EXPECT_EQ(store->journal("ASHA R", nine.addSecs(-60), nine).size(), 0);
    // The old name keeps nothing once the rename has moved its entries.
    EXPECT_TRUE(store->journal("ASHA", nine.addSecs(-1), nine.addDays(1)).isEmpty());
    // The other user's entry is untouched by the rename.
    EXPECT_EQ(store->journal("RAVI", nine, nine.addDays(1)).size(), 1);
    const QList<JournalEntry> latest = store->latestEntries("ASHA R", 5);
    ASSERT_EQ(latest.size(), 2);
    // Latest entries come newest first: the technique, started one second after the program.
    EXPECT_EQ(latest[0], day[1]);
    EXPECT_EQ(store->latestEntries("ASHA R", 1), QList<JournalEntry>{day[1]});
    EXPECT_EQ(store->endedItems("ASHA R", JournalEntry::Kind::Technique), QStringList{"Tadasana"});
    // Only entries completed with the Ended outcome count, so the never-completed program gives
    // nothing.
    EXPECT_TRUE(store->endedItems("ASHA R", JournalEntry::Kind::Program).isEmpty());
}

TEST_F(SqliteUserStoreTest, AStoreFromBeforeVersionsIsUpgradedAndKeepsItsUsers)
{
    // The fixture's script gives a store at user_version 0 with one user, whose password, program
    // and music the upgrade must keep.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    ASSERT_EQ(userVersion(path()), 0);
    {
        auto store = open();
        EXPECT_TRUE(store->problem().isEmpty()) << store->problem().toStdString();
        EXPECT_TRUE(store->keptAside().isEmpty());
        EXPECT_EQ(store->userNames(), QStringList{"ASHA"});
        EXPECT_TRUE(store->checkPassword("ASHA", "old store pw"));
        const std::optional<StoredProgram> program = store->program("ASHA");
        ASSERT_TRUE(program);
        EXPECT_EQ(program->createdOn, "11/2/2026");
        EXPECT_EQ(program->levels[3], 200);
        EXPECT_EQ(program->answers[15], 49);
        EXPECT_EQ(store->musicSettings("ASHA")->bgMusicClipName, "\\MediBgMusic.wav");
        // Journal and preferences writes work after the upgrade, so their tables were added.
        EXPECT_GT(
            store->beginEntry("ASHA",
                practice(JournalEntry::Kind::Prevention, "PH-15", QDateTime::currentDateTime())),
            0);
        EXPECT_TRUE(store->setPreference("ASHA", "ShowStreak", "True"));
    }
    EXPECT_EQ(userVersion(path()), 4);
}

// A name's practice, choices and reminder exist only while its account does: nothing is kept
// for a name that has none, and a new registration of a name finds nothing of an earlier one.
TEST_F(SqliteUserStoreTest, PracticeIsKeptOnlyForAnAccountAndANewAccountStartsWithNone)
{
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        // With no account yet, nothing is written for the name: beginEntry gives 0 and the setters
        // fail.
        EXPECT_EQ(store->beginEntry("ASHA", practice(JournalEntry::Kind::Relief, "RH-10", nine)),
            0);
        EXPECT_FALSE(store->setPreference("ASHA", "ShowStreak", "True"));
        EXPECT_FALSE(store->setReminder("ASHA", ReminderSetting{true, 1, QTime(7, 0)}));
    }
    // What an older program left under a name whose registration then failed.
    ASSERT_TRUE(runSql(path(),
        {"Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome) values "
         "('ASHA','relief','RH-10','2026-12-12T06:00:00',600,'ended')",
            "Insert into Preferences values ('ASHA','ShowStreak','True')",
            "Insert into Reminders (UserName,RemindersOn,Days,At) values "
            "('asha','True',127,'07:00:00')"}));
    // The inserts above succeeded, so the empty store's first open had already made the version 4
    // tables, reminders included. The reminder row is under the name in small letters, so
    // registration must ignore it although its case differs.
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "s3cret", "12/13/2026"), UserStore::Outcome::Saved);
    EXPECT_TRUE(store->latestEntries("ASHA", 5).isEmpty());
    EXPECT_TRUE(store->preference("ASHA", "ShowStreak").isEmpty());
    EXPECT_FALSE(store->reminder("ASHA").on);
    // New practice is kept as usual, and it is the only entry the new account sees.
    EXPECT_GT(store->beginEntry("ASHA", practice(JournalEntry::Kind::Relief, "RH-10", nine)), 0);
    EXPECT_EQ(store->latestEntries("ASHA", 5).size(), 1);
}

TEST_F(SqliteUserStoreTest, AVersionTwoStoreGainsTheRatingsAndKeepsItsJournal)
{
    // A store as the program left it at version 2, with one practice in its journal.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    // By hand, as that version had it: a journal without the rating columns, its index, a
    // preferences table, one entry and one preference.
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
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        EXPECT_TRUE(store->problem().isEmpty()) << store->problem().toStdString();
        const QList<JournalEntry> kept = store->latestEntries("ASHA", 5);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0].item, "RH-10");
        EXPECT_EQ(kept[0].seconds, 600);
        // The upgrade adds the rating columns, and old entries read them as 0.
        EXPECT_EQ(kept[0].feelBefore, 0);
        EXPECT_EQ(kept[0].feelAfter, 0);
        EXPECT_EQ(store->preference("ASHA", "ShowStreak"), "True");
        JournalEntry rated = practice(JournalEntry::Kind::Program, "", nine);
        rated.feelBefore = 4;
        const qint64 program = store->beginEntry("ASHA", rated);
        ASSERT_GT(program, 0);
        EXPECT_TRUE(store->setFeelAfter(program, 2));
        // No entry has the next number, so nothing is rated and false comes back.
        EXPECT_FALSE(store->setFeelAfter(program + 1, 2));
        // Rated before only: not a pair for the trend.
        JournalEntry half = practice(JournalEntry::Kind::Relief, "RH-10", nine.addSecs(60));
        half.feelBefore = 5;
        ASSERT_GT(store->beginEntry("ASHA", half), 0);
    }
    EXPECT_EQ(userVersion(path()), 4);
    auto store = open();
    // latestRated returns only entries rated both before and after. The later relief entry has a
    // before rating only and is left out, while latestEntries still shows it as the newest.
    const QList<JournalEntry> pairs = store->latestRated("ASHA", 10);
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].kind, JournalEntry::Kind::Program);
    EXPECT_EQ(pairs[0].startedAt, nine);
    EXPECT_EQ(pairs[0].feelBefore, 4);
    EXPECT_EQ(pairs[0].feelAfter, 2);
    EXPECT_EQ(store->latestEntries("ASHA", 1)[0].feelBefore, 5);
    EXPECT_TRUE(store->latestRated("RAVI", 10).isEmpty());
}

TEST_F(SqliteUserStoreTest, AnUpgradeThatFailsHalfWayLeavesTheOldStoreWholeAndReadable)
{
    // Something of the old store holds the name the upgrade gives the journal's index, so the
    // upgrade fails after it has made the journal's table.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    ASSERT_TRUE(runSql(path(), {"Create table JournalByUser (x)"}));
    const QByteArray before = contents(path());
    {
        auto store = open();
        // The store reports the failed upgrade, keeps nothing aside and still reads the old users.
        EXPECT_TRUE(store->problem().contains("could not be brought up to date"))
            << store->problem().toStdString();
        EXPECT_TRUE(store->keptAside().isEmpty());
        EXPECT_TRUE(store->checkPassword("ASHA", "old store pw"));
        // A store left at its old version takes no new users.
        EXPECT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
    }
    // Every byte is as before and the version is still 0, so the table the upgrade had already
    // made was rolled back with the rest.
    EXPECT_EQ(contents(path()), before);
    EXPECT_EQ(userVersion(path()), 0);
}

TEST_F(SqliteUserStoreTest, AStoreFromANewerProgramIsReadButNeverChanged)
{
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    // Marks the file as made by a newer program, version 7, with a table these tests do not know.
    ASSERT_TRUE(runSql(path(), {"PRAGMA user_version=7", "Create table Later (x)"}));
    const QByteArray before = contents(path());
    const QDateTime modified = QFileInfo(path()).lastModified();
    {
        auto store = open();
        EXPECT_TRUE(store->problem().contains("newer version")) << store->problem().toStdString();
        EXPECT_TRUE(store->keptAside().isEmpty());
        EXPECT_EQ(store->userNames(), QStringList{"ASHA"});
        EXPECT_TRUE(store->checkPassword("ASHA", "pw"));
        EXPECT_TRUE(store->program("ASHA"));
        EXPECT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
        // Every kind of write is refused: users, program, music, preferences and journal.
        EXPECT_EQ(store->updateUser("ASHA", someone("ASHA"), "new"), UserStore::Outcome::Failed);
        EXPECT_FALSE(store->saveProgram("ASHA", aProgram()));
        EXPECT_FALSE(store->setBgMusic("ASHA", false));
        EXPECT_FALSE(store->setPreference("ASHA", "ShowStreak", "True"));
        EXPECT_EQ(store->beginEntry("ASHA",
                      practice(JournalEntry::Kind::Relief, "RH-10", QDateTime::currentDateTime())),
            0);
    }
    EXPECT_EQ(contents(path()), before);
    // The unchanged modification time and the absence of a rollback journal show that no write was
    // even begun.
    EXPECT_EQ(QFileInfo(path()).lastModified(), modified);
    EXPECT_FALSE(QFile::exists(path() + "-journal"));
}

TEST_F(SqliteUserStoreTest, ANewerStoreWithoutOurTablesIsNeitherUsedNorMovedAside)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // A file of a newer version whose only table is unknown here.
    ASSERT_TRUE(runSql(path(), {"PRAGMA user_version=9", "Create table Accounts (x)"}));
    const QByteArray before = contents(path());

    auto store = open();
    EXPECT_TRUE(store->problem().contains("newer version")) << store->problem().toStdString();
    // Unlike an older foreign file, this one stays in place and is not used: registration fails
    // and the bytes stay unchanged.
    EXPECT_TRUE(store->keptAside().isEmpty());
    EXPECT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
    EXPECT_EQ(contents(path()), before);
}

TEST_F(SqliteUserStoreTest, TheMusicStatementsSwitchTheStoredSetting)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    EXPECT_TRUE(store->setBgMusic("ASHA", false));
    EXPECT_FALSE(store->musicSettings("ASHA")->bgMusic);
    EXPECT_TRUE(store->setBgMusic("ASHA", true));
    EXPECT_TRUE(store->musicSettings("ASHA")->bgMusic);
    // Music and program writes for a name without an account report false.
    EXPECT_FALSE(store->setBgMusic("NOBODY", true));
    EXPECT_FALSE(store->saveProgram("NOBODY", aProgram()));
}

TEST_F(SqliteUserStoreTest, ADamagedFileIsKeptAsideNeverOverwrittenAndANewStoreStarts)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // A store whose table pages were overwritten after the first page.
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    QByteArray broken = contents(path());
    ASSERT_GT(broken.size(), 4096);
    // The first 4096 bytes, which hold the file header, stay and every later byte is replaced, so
    // the file still looks like a database but its tables cannot be read.
    broken.replace(4096, broken.size() - 4096, QByteArray(broken.size() - 4096, '\x7f'));

    // A file that is no database at all, then the broken store.
    const QList<QByteArray> damaged = {
        QByteArray("this is not a database, but it was someone's file"), broken};
    QStringList asides;
    for (const QByteArray& bytes : damaged) {
        write(path(), bytes);
        auto store = open();
        const QString problem = store->problem();
        // Each damaged file is moved aside: the problem message names its new path in native
        // separators, and its bytes are kept exactly.
        ASSERT_FALSE(store->keptAside().isEmpty());
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(store->keptAside())))
            << problem.toStdString();
        EXPECT_EQ(contents(store->keptAside()), bytes);
        // Each set-aside file gets a path of its own, so a second damaged file never lands on the
        // first.
        EXPECT_FALSE(asides.contains(store->keptAside()));
        asides << store->keptAside();
        // A new, empty store starts in the damaged file's place and takes a user at once.
        EXPECT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    // The first file kept aside is still there, untouched by the second.
    EXPECT_EQ(contents(asides[0]), damaged[0]);
    auto store = open();
    EXPECT_TRUE(store->problem().isEmpty());
    // Only the user added to the last new store remains.
    EXPECT_EQ(store->userNames(), QStringList{"ASHA"});
}

TEST_F(SqliteUserStoreTest, ADatabaseWithOtherTablesOfTheseNamesIsKeptAside)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        // A Users table with other columns, as an unrelated program might make, holding a row to
        // keep.
        ASSERT_TRUE(QSqlQuery(db).exec("Create table Users (Name TEXT, Age INTEGER)"));
        ASSERT_TRUE(QSqlQuery(db).exec("Insert into Users values ('KEEP ME', 3)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign");
    const QByteArray before = contents(path());

    auto store = open();
    EXPECT_FALSE(store->problem().isEmpty());
    // The foreign file is moved aside unchanged, and a new store takes its place.
    EXPECT_EQ(contents(store->keptAside()), before);
    EXPECT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
}

// A view or a trigger runs what the file says: a view of Users without end held the login's list
// of names for ever, and a trigger can undo what the program writes. The program never makes
// either, so a file that has one is not its own: set aside when it has the program's version or
// an older one, left as it is and not read when it comes from a newer program.
TEST_F(SqliteUserStoreTest, AStoreWithAViewOrATriggerIsNeverRun)
{
    const QString endlessUsers = QStringLiteral(
        "Create view Users as with recursive n(i) as (select 1 union all select i+1 from n) "
        "select i as UserNo,'U'||i as UserName,'' as Password,'' as FirstName,'' as LastName,"
        "'' as RegisteredOn,'' as BirthDate,'' as Gender,'' as Vehicle,'' as WorkingPosition,"
        "0.0 as TravelTime,'' as Pollution,'' as Exercise,'' as MentalStrain,'' as BgMusic,"
        "'' as BgMusicClip,'' as BgMusicClipName from n order by i");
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
            {"Drop table Users", endlessUsers, "PRAGMA user_version=5"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh store with one user, then changes the file outside the
        // store.
        QFile::remove(path());
        {
            auto store = open();
            ASSERT_EQ(
                store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
        }
        ASSERT_TRUE(runSql(path(), c.statements));
        const QByteArray before = contents(path());

        auto store = open();
        const QString problem = store->problem(); // opens the store
        // A newer file is neither read nor moved: the store cannot open it and leaves every byte
        // as it was.
        if (c.newer) {
            ASSERT_TRUE(problem.contains("cannot be opened")) << problem.toStdString();
            EXPECT_TRUE(store->keptAside().isEmpty());
            EXPECT_EQ(contents(path()), before);
        } else {
            ASSERT_FALSE(store->keptAside().isEmpty()) << problem.toStdString();
            EXPECT_EQ(contents(store->keptAside()), before);
            // Removes the set-aside copy before the next case.
            QFile::remove(store->keptAside());
        }
        // In every case no user is listed: a newer file stays unread, and a set-aside file is
        // replaced by a new, empty store.
        EXPECT_EQ(store->userNames(), QStringList{});
    }
}

TEST_F(SqliteUserStoreTest, AStoreThatCannotBeOpenedLeavesTheRunWithoutStoredUsers)
{
    // A file stands where the store's folder should be.
    write(temp_.filePath("data"), "a file, not a folder");
    // The store cannot make its folder, so every question answers as if there were no users, and
    // every write fails.
    auto store = open();
    EXPECT_FALSE(store->problem().isEmpty());
    EXPECT_TRUE(store->userNames().isEmpty());
    EXPECT_FALSE(store->exists("ASHA"));
    EXPECT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
    EXPECT_FALSE(store->checkPassword("ASHA", "pw"));
    EXPECT_FALSE(store->setBgMusic("ASHA", true));
    // The file in the folder's place is left as it was.
    EXPECT_EQ(contents(temp_.filePath("data")), QByteArray("a file, not a folder"));
}

TEST_F(SqliteUserStoreTest, AStoreAnotherProgramHoldsIsWaitedForThenLeftWholeAndTriedAgain)
{
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    const QString journal = path() + "-journal";
    {
        // Another program is in the middle of a write: it holds the file and its journal.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "holder");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery hold(db);
        // An exclusive transaction with an uncommitted update holds the file and leaves its
        // rollback journal beside it.
        ASSERT_TRUE(hold.exec("Begin exclusive"));
        ASSERT_TRUE(hold.exec("Update Users set LastName='HELD'"));
        const QByteArray before = contents(path());
        const QByteArray journalBefore = contents(journal);
        ASSERT_FALSE(journalBefore.isEmpty());

        // Opened while the lock is held; locked() makes the store try the file.
        auto store = open();
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(store->locked());
        // The store waits at least four seconds before it reports the file as locked.
        EXPECT_GE(waited.elapsed(), 4000);
        // A locked file is not a damaged one: nothing is kept aside, and neither the file nor its
        // journal is touched.
        EXPECT_TRUE(store->keptAside().isEmpty());
        EXPECT_TRUE(store->problem().contains("in use by another program"))
            << store->problem().toStdString();
        EXPECT_TRUE(store->userNames().isEmpty());
        EXPECT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
        EXPECT_EQ(contents(path()), before);
        EXPECT_EQ(contents(journal), journalBefore);
        // Nothing of the store's own, such as a set-aside copy, appears beside the two files.
        EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
            (QStringList{"users.sqlite", "users.sqlite-journal"}));

        // The other program finishes; asked again, the store opens.
        ASSERT_TRUE(hold.exec("Commit"));
        db.close();
        // Once the lock is released, the next question opens the store and sees the committed
        // change.
        EXPECT_FALSE(store->locked());
        EXPECT_TRUE(store->problem().isEmpty()) << store->problem().toStdString();
        EXPECT_EQ(store->user("ASHA")->lastName, "HELD");
        EXPECT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    QSqlDatabase::removeDatabase("holder");
}

TEST_F(SqliteUserStoreTest, AStoreHeldForAMomentIsWaitedFor)
{
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    std::promise<bool> holding;
    // The thread takes an exclusive lock, reports through the promise that it holds it, keeps it
    // for one second and then rolls back.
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
    // Waits until the lock is taken, so the store is opened while the lock is held.
    const bool held = holding.get_future().get();
    auto store = open();
    // The store waits through the one-second hold instead of reporting a lock.
    EXPECT_FALSE(store->locked());
    // The thread is joined before the assertion, since leaving the test with a joinable
    // std::thread would end the program.
    holder.join();
    ASSERT_TRUE(held);
    EXPECT_TRUE(store->problem().isEmpty()) << store->problem().toStdString();
    EXPECT_EQ(store->userNames(), QStringList{"ASHA"});
}

TEST_F(SqliteUserStoreTest, ANewerStoreInWalModeIsOpenedWithoutChangingAByte)
{
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    }
    // Switches the file to WAL mode and marks it as made by a newer program.
    ASSERT_TRUE(runSql(path(), {"PRAGMA journal_mode=WAL", "PRAGMA user_version=5"}));
    const QByteArray before = contents(path());
    ASSERT_EQ(before.mid(18, 2), QByteArray("\x02\x02", 2)); // the header's mark of WAL mode
    {
        auto store = open();
        EXPECT_TRUE(store->problem().contains("newer version")) << store->problem().toStdString();
        EXPECT_TRUE(store->checkPassword("ASHA", "pw"));
        EXPECT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Failed);
    }
    EXPECT_EQ(contents(path()), before);
    // A reader of a WAL store leaves SQLite's index and an empty log beside it, nothing else.
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
        (QStringList{"users.sqlite", "users.sqlite-shm", "users.sqlite-wal"}));
    // The log left by reading is empty, so no page was written.
    EXPECT_EQ(contents(path() + "-wal"), QByteArray());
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
    // The store did not switch the file out of WAL mode.
    EXPECT_EQ(mode, "wal");
}

// A reminder switched on at the given time, with day mask 0x1F.
ReminderSetting weekdaysAt(QTime at)
{
    return ReminderSetting{true, 0x1F, at};
}

TEST_F(SqliteUserStoreTest, AVersionThreeStoreGainsRemindersAndKeepsItsUsersAndJournal)
{
    // A store as the program left it at version 3.
    ASSERT_TRUE(makeStoreBeforeVersions(path()));
    // By hand, as that version had it: a journal with the rating columns, its index, preferences
    // but no reminders, and one entry rated before and after.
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
        SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
        EXPECT_EQ(reader.remindedUsers(), QList<UserReminder>{});
        EXPECT_EQ(reader.reminder("ASHA"), ReminderSetting{});
    }
    // The reader did not upgrade the file.
    EXPECT_EQ(userVersion(path()), 3);
    {
        auto store = open();
        EXPECT_TRUE(store->problem().isEmpty()) << store->problem().toStdString();
        EXPECT_TRUE(store->checkPassword("ASHA", "old store pw"));
        EXPECT_EQ(store->latestRated("ASHA", 5).size(), 1);
        EXPECT_EQ(store->reminder("ASHA"), ReminderSetting{});
        // The writing store upgrades to 4 and adds reminders, keeping the rated entry.
        EXPECT_TRUE(store->setReminder("ASHA", weekdaysAt(QTime(7, 30))));
    }
    EXPECT_EQ(userVersion(path()), 4);
    SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
    // A reader of the upgraded file lists the new reminder and the old entry.
    EXPECT_EQ(reader.remindedUsers(), (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 30))}}));
    EXPECT_EQ(reader.latestEntries("ASHA", 5).size(), 1);
}

// The background reminders read the store again after each change of it (every journal write
// of a practice): a reader reads what it asks for, not the whole file. A damaged journal page far
// from the reminders does not stop it, and the file stays as it was.
TEST_F(SqliteUserStoreTest, AReaderReadsWhatItAsksForNotTheWholeFile)
{
    {
        auto store = open();
        UserArchive archive;
        archive.user = someone("ASHA");
        archive.passwordHash = passwordHash::make("pw");
        // Twenty thousand entries, five a day at 7:00 to 7:04 over four thousand days, make a file
        // whose pages are mostly journal.
        for (int n = 0; n < 20000; ++n) {
            JournalEntry entry;
            entry.kind = JournalEntry::Kind::Technique;
            entry.item = QStringLiteral("Janusanchalana Type III");
            entry.startedAt = QDateTime(QDate(2016, 1, 1).addDays(n / 5), QTime(7, n % 5));
            entry.seconds = 180;
            entry.outcome = JournalEntry::Outcome::Ended;
            archive.journal << entry;
        }
        // Its progress is told as it goes, every 2000 entries and at the end.
        QList<std::pair<qint64, qint64>> told;
        store->setProgress([&told](qint64 done, qint64 total) { told.append({done, total}); });
        // Progress comes at entry 1 and every 2000 after it, 2001 up to 18001, then at 20000: ten
        // calls plus the last, eleven in all.
        ASSERT_EQ(store->restore(archive, false), UserStore::Outcome::Saved);
        ASSERT_EQ(told.size(), 11);
        EXPECT_EQ(told.first(), std::make_pair(qint64{1}, qint64{20000}));
        EXPECT_EQ(told[1].first, 2001);
        EXPECT_EQ(told.last(), std::make_pair(qint64{20000}, qint64{20000}));
        ASSERT_TRUE(store->setReminder("ASHA", weekdaysAt(QTime(7, 30))));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    constexpr qint64 kPage = 4096;
    // More than 200 pages, so the damaged page lies far from the tables at the front.
    ASSERT_GT(file.size(), 200 * kPage);
    // A page of the journal, three quarters into the file: its tables come first.
    ASSERT_TRUE(file.seek(file.size() / kPage * 3 / 4 * kPage));
    file.write(QByteArray(kPage, '\xff'));
    file.close();
    const QByteArray damaged = contents(path());

    SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
    // The reader finds the reminder despite the damaged page and leaves the file as it was.
    EXPECT_EQ(reader.remindedUsers(), (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 30))}}));
    EXPECT_EQ(contents(path()), damaged);
}

TEST_F(SqliteUserStoreTest, RemindersAreKeptPerUserAndFollowARename)
{
    auto store = open();
    ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    ASSERT_EQ(store->addUser(someone("RAVI"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
    const ReminderSetting evening{true, ReminderSetting::kEveryDay, QTime(18, 45, 30)};
    EXPECT_TRUE(store->setReminder("ASHA", evening));
    // A reminder that is switched off is stored but not listed among reminded users.
    EXPECT_TRUE(store->setReminder("RAVI", ReminderSetting{false, 1, QTime(6, 0)}));
    // Nobody else gets a reminder, and a setting without a time is refused.
    EXPECT_FALSE(store->setReminder("NOBODY", evening));
    EXPECT_FALSE(store->setReminder("ASHA", ReminderSetting{true, 1, QTime()}));
    EXPECT_EQ(store->reminder("ASHA"), evening);
    EXPECT_EQ(store->reminder("RAVI"), (ReminderSetting{false, 1, QTime(6, 0)}));
    EXPECT_EQ(store->remindedUsers(), (QList<UserReminder>{{"ASHA", evening}}));

    UserRecord renamed = someone("ASHA R");
    // The rename moves the reminder to the new name and leaves the old name with the default
    // setting.
    ASSERT_EQ(store->updateUser("ASHA", renamed, "pw"), UserStore::Outcome::Saved);
    EXPECT_EQ(store->remindedUsers(), (QList<UserReminder>{{"ASHA R", evening}}));
    EXPECT_EQ(store->reminder("ASHA"), ReminderSetting{});

    // A user replaced from a user file starts without reminders.
    std::optional<UserArchive> file = store->archive("ASHA R");
    ASSERT_TRUE(file);
    EXPECT_EQ(store->restore(*file, true), UserStore::Outcome::Saved);
    EXPECT_EQ(store->remindedUsers(), QList<UserReminder>{});
}

TEST_F(SqliteUserStoreTest, AReaderNeverMakesTheStoreAndGivesUpOnALockedOne)
{
    {
        SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
        // With no file, the reader answers nullopt rather than an empty list, and creates neither
        // the file nor its folder.
        EXPECT_EQ(reader.remindedUsers(), std::nullopt);
    }
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QDir(temp_.filePath("data")).exists());
    {
        auto store = open();
        ASSERT_EQ(store->addUser(someone("ASHA"), "pw", "12/13/2026"), UserStore::Outcome::Saved);
        ASSERT_TRUE(store->setReminder("ASHA", weekdaysAt(QTime(7, 0))));
    }
    const QByteArray before = contents(path());
    {
        // Another program is writing: the reader cannot read now, and waits no longer than a
        // moment.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec("Begin exclusive"));
        QElapsedTimer waited;
        waited.start();
        SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
        // Under another connection's exclusive lock, the reader gives nullopt within two seconds.
        EXPECT_EQ(reader.remindedUsers(), std::nullopt);
        EXPECT_LT(waited.elapsed(), 2000);
        ASSERT_TRUE(lock.exec("Rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase("writer");
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(contents(path()), before);
    SqliteUserStore reader(path(), SqliteUserStore::Access::Reader);
    EXPECT_EQ(reader.remindedUsers(), (QList<UserReminder>{{"ASHA", weekdaysAt(QTime(7, 0))}}));
    // A reader refuses writes even on a store it can read.
    EXPECT_FALSE(reader.setReminder("ASHA", ReminderSetting{}));
}

} // namespace
