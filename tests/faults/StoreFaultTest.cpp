/*
 * Checks that the user store survives three faults: a writer process killed at random moments, a
 * store file cut short, and a data folder or file it may not change. The kill test starts the
 * store writer again and again against one store and reads each run's reports into Reported. It
 * then opens the store here and checks every user and program against what storeWork produces:
 * whole, never lost and never half saved. The read-only tests copy the writer into a reachable
 * folder and run its probe mode, as an unprivileged user when the test runs as root. They read the
 * probe's one-line answers into a map keyed by first word.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "StoreWork.h"
#include "store/UserStores.h"

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a writer run reported as done: the users it registered and the last program save of each.
struct Reported {
    QStringList users;
    QMap<QString, int> saves;
    QStringList other;

    // Output builds up over all runs: users are appended, and each program line overwrites the
    // number before it, so saves holds the last save reported for each user.
    void read(const QByteArray& output)
    {
        QList<QByteArray> lines = output.split('\n');
        lines.removeLast(); // empty, or a line the kill cut short
        for (const QByteArray& line : std::as_const(lines)) {
            const QStringList words = QString::fromUtf8(line).split(u' ');
            // Lines are "user NAME" and "program NAME N"; any other non-empty line is kept for the
            // check that none reports a problem or a failure.
            if (words.size() == 2 && words[0] == u"user") {
                users << words[1];
            } else if (words.size() == 3 && words[0] == u"program") {
                saves[words[1]] = words[2].toInt();
            } else if (!line.isEmpty()) {
                other << QString::fromUtf8(line);
            }
        }
    }
};

// The program of `stored` as save number n, 0 for the new-user defaults, -1 for anything else
// (a mix of two saves, or of a save and the defaults).
int saveNumber(const StoredProgram& stored, const StoredProgram& defaults)
{
    // The program is compared with the defaults first, so a program that was never saved gives 0.
    if (stored == defaults) {
        return 0;
    }
    // The save number is the first level divided by 1000: a first level from 2000 to 2999 gives 2,
    // which counts only if the whole program equals programOf(2). Anything else, such as a mix,
    // gives -1.
    const int save = stored.levels[0] / 1000;
    return save > 0 && stored == storeWork::programOf(save) ? save : -1;
}

TEST(StoreFaultTest, UsersAndProgramsKilledMidWriteAreWholeOrAbsent)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString store = temp.filePath(QStringLiteral("data/users.sqlite"));

    // The new-user defaults, as the store itself writes them.
    StoredProgram defaults;
    {
        // A separate reference store, so the defaults come from the store's own code rather than
        // being spelled out here.
        UserStores reference(temp.filePath(QStringLiteral("reference.sqlite")));
        ASSERT_EQ(
            reference.accounts.addUser(storeWork::userOf("X", 0), "x", storeWork::registrationDate),
            SaveOutcome::Saved);
        defaults = *reference.accounts.program("X");
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);
    // 200 runs, each killed after a random delay of 0 to 400 ms.
    constexpr int kills = 200;
    int midTransaction = 0;
    Reported reported;
    for (int run = 0; run < kills; ++run) {
        QProcess writer;
        // Output and errors are read separately; only standard output goes to Reported.
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start(QStringLiteral(PRAVANTA_STORE_WRITER),
            {QStringLiteral("write"), store, QString::number(run)});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::usleep(random.bounded(400'000));
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished());
        reported.read(writer.readAllStandardOutput());
        // The count is only printed, to show how often kills landed inside a write.
        if (QFileInfo(store + QStringLiteral("-journal")).size() > 0) {
            ++midTransaction; // a hot journal: the kill came inside a write
        }
        ASSERT_NE(writer.exitStatus(), QProcess::NormalExit)
            << "the writer stopped by itself: " << writer.readAllStandardError().toStdString();
    }
    for (const QString& line : std::as_const(reported.other)) {
        // No run may have reported a problem or a failed save before it was killed.
        EXPECT_FALSE(line.startsWith(u"problem") || line.startsWith(u"failed"))
            << line.toStdString();
    }
    std::printf("%d kills, %d inside a write transaction, %lld users reported registered\n", kills,
        midTransaction, static_cast<long long>(reported.users.size()));

    UserStores reader(store);
    EXPECT_TRUE(reader.accounts.problem().isEmpty()) << reader.accounts.problem().toStdString();
    EXPECT_TRUE(reader.database.keptAside().isEmpty());
    // The check runs one way only: a user who is stored but was never reported passes.
    const QStringList stored = reader.accounts.userNames();
    for (const QString& name : std::as_const(reported.users)) {
        EXPECT_TRUE(stored.contains(name)) << "registered, then lost: " << name.toStdString();
    }
    // At least one run must have got past a registration.
    ASSERT_FALSE(stored.isEmpty()) << "no kill came after a registration";
    for (const QString& name : stored) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<UserRecord> user = reader.accounts.user(name);
        ASSERT_TRUE(user);
        // The record must equal userOf for the name and the number after its first U, and the
        // password must still check.
        EXPECT_EQ(*user, storeWork::userOf(name, name.section(u'U', 1).toLongLong()));
        EXPECT_TRUE(reader.accounts.checkPassword(name, storeWork::passwordOf(name)));
        const std::optional<StoredProgram> program = reader.accounts.program(name);
        ASSERT_TRUE(program) << "a user without program rows";
        const int save = saveNumber(*program, defaults);
        EXPECT_GE(save, 0) << "a program half saved";
        // saves.value gives 0 for a user with no reported save, so any whole program passes then;
        // otherwise the stored save must be at least the last one reported.
        EXPECT_GE(save, reported.saves.value(name)) << "a saved program lost";
    }
    // Nothing but the store (and its journal) in the data folder: no file was ever kept aside.
    const QStringList files = QDir(QFileInfo(store).absolutePath()).entryList(QDir::Files);
    for (const QString& file : files) {
        EXPECT_TRUE(file == u"users.sqlite" || file == u"users.sqlite-journal")
            << file.toStdString();
    }
}

TEST(StoreFaultTest, AStoreCutShortIsKeptAsideWithAPlainMessage)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString store = temp.filePath(QStringLiteral("users.sqlite"));
    {
        UserStores writer(store);
        for (const char* name : {"ASHA", "RAVI", "MEERA"}) {
            ASSERT_EQ(writer.accounts.addUser(
                          storeWork::userOf(name, 1), "pw", storeWork::registrationDate),
                SaveOutcome::Saved);
        }
    }
    // A copy that stopped halfway, as from a full disk or a pulled stick.
    QByteArray cut = contents(store);
    // More than three 4096-byte pages, so cutting it in half leaves a partial store rather than a
    // nearly empty file.
    ASSERT_GT(cut.size(), 3 * 4096);
    cut.truncate(cut.size() / 2);
    {
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cut);
    }

    UserStores reader(store);
    // At least one of the kept-aside path and the problem text must be set before their values are
    // compared.
    ASSERT_FALSE(reader.database.keptAside().isEmpty() && reader.accounts.problem().isEmpty());
    EXPECT_EQ(reader.accounts.problem(),
        QStringLiteral("The list of registered users could not be read. It has been kept as %1, "
                       "and a new, empty list has been started.")
            .arg(QDir::toNativeSeparators(reader.database.keptAside())));
    // The kept-aside file holds exactly the cut bytes, unchanged.
    EXPECT_EQ(contents(reader.database.keptAside()), cut);
    // The new store starts empty.
    EXPECT_TRUE(reader.accounts.userNames().isEmpty());
}

// The store writer's probe run with a data folder it may not change. As root, permissions do not
// bite, so the probe runs as the unprivileged user "nobody" (setpriv), from a copy of the writer
// that this user can reach.
class ReadOnlyDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        // "nobody" must reach the folder and run the copy.
        ASSERT_TRUE(QFile::setPermissions(temp_.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        writer_ = temp_.filePath(QStringLiteral("faults_store_writer"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PRAVANTA_STORE_WRITER), writer_));
        if (geteuid() == 0) {
            setpriv_ = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            // Only needed as root; otherwise the probe runs as the current user.
            ASSERT_FALSE(setpriv_.isEmpty()) << "setpriv (util-linux) is needed to leave root";
        }
        data_ = temp_.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data_));
    }

    QString store() const { return data_ + QStringLiteral("/users.sqlite"); }

    // Read access for everyone; folders also keep execute, so they can still be entered and
    // listed.
    static void readOnly(const QString& path, bool folder)
    {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (folder) {
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        }
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
    }

    // The probe's answers by their first word.
    QMap<QString, QString> probe(const QString& name) const
    {
        QProcess process;
        QStringList args{QStringLiteral("probe"), store(), name};
        // As root, setpriv runs the copied writer under user and group 65534 with no supplementary
        // groups.
        if (setpriv_.isEmpty()) {
            process.start(writer_, args);
        } else {
            args.prepend(writer_);
            args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
                args;
            process.start(setpriv_, args);
        }
        process.waitForFinished();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QMap<QString, QString> answers;
        // Each line "word rest" becomes answers[word] = rest. The trailing empty line adds an
        // empty key, and a repeated first word keeps its last value.
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QString text = QString::fromUtf8(line);
            answers[text.section(u' ', 0, 0)] = text.section(u' ', 1);
        }
        return answers;
    }

    QTemporaryDir temp_;
    QString writer_;
    QString setpriv_;
    QString data_;
};

TEST_F(ReadOnlyDataFolderTest, AStoreThatCannotBeChangedStillLetsItsUsersLogIn)
{
    // Runs once with only the file read-only, and once with the folder read-only too.
    for (const bool folderToo : {false, true}) {
        SCOPED_TRACE(folderToo ? "folder and file read-only" : "file read-only");
        // Each pass starts from a fresh store.
        QFile::remove(store());
        {
            UserStores writer(store());
            ASSERT_EQ(writer.accounts.addUser(storeWork::userOf("ASHA", 1),
                          storeWork::passwordOf("ASHA"), storeWork::registrationDate),
                SaveOutcome::Saved);
        }
        // Read, write and execute for the owner, read and execute for others, and no group bits.
        QFile::setPermissions(data_,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                QFile::ExeOther);
        readOnly(store(), false);
        if (folderToo) {
            readOnly(data_, true);
        }
        // The bytes before the probe, to show that it writes nothing.
        const QByteArray before = contents(store());

        const QMap<QString, QString> answers = probe(QStringLiteral("ASHA"));
        // The store opens with a read-only problem, yet users, login and program all read back.
        // Adding a user fails, and the program and music saves report 0.
        EXPECT_TRUE(answers.value("problem").contains(u"read-only"))
            << answers.value("problem").toStdString();
        EXPECT_EQ(answers.value("users"), u"ASHA");
        EXPECT_EQ(answers.value("login"), u"1");
        EXPECT_EQ(answers.value("program"), u"1");
        EXPECT_EQ(answers.value("add"), QString::number(static_cast<int>(SaveOutcome::Failed)));
        EXPECT_EQ(answers.value("save"), u"0");
        EXPECT_EQ(answers.value("music"), u"0");
        EXPECT_EQ(contents(store()), before);
        // No journal or kept-aside file is left beside the store.
        EXPECT_EQ(QDir(data_).entryList(QDir::Files), QStringList{"users.sqlite"});
        // Permissions are put back so the next pass can remove and rewrite the store.
        QFile::setPermissions(data_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(store(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(ReadOnlyDataFolderTest, AFolderWhereNoStoreCanBeMadeLeavesTheRunWithoutStoredUsers)
{
    // The folder is read-only and empty before the probe, so no store file can be created.
    readOnly(data_, true);
    const QMap<QString, QString> answers = probe(QStringLiteral("ASHA"));
    EXPECT_TRUE(answers.value("problem").contains(u"cannot be made"))
        << answers.value("problem").toStdString();
    // No users are listed, login fails, adding and saving fail, and the folder stays empty.
    EXPECT_EQ(answers.value("users"), QString());
    EXPECT_EQ(answers.value("login"), u"0");
    EXPECT_EQ(answers.value("add"), QString::number(static_cast<int>(SaveOutcome::Failed)));
    EXPECT_EQ(answers.value("save"), u"0");
    EXPECT_TRUE(QDir(data_).isEmpty());
}

} // namespace
