/*
 * Kills a separate store-writer process with SIGKILL in the middle of journal work, then opens the
 * store in this process to check what a new reader finds. killedWriter starts the writer in a
 * given mode and waits for a number of output lines or for a fixed time. It then kills the writer
 * and returns its complete output lines. storedJournal reads back the practising user's journal,
 * keyed by item. The tests compare the writer's own reports of started and ended practices with
 * the stored outcomes and seconds.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "StoreWork.h"
#include "store/UserStores.h"

namespace {

using Outcome = JournalEntry::Outcome;

// Runs the store writer in `mode`, waits until it has said `lines` lines (or for `wait`
// microseconds when `lines` is 0), kills it and returns what it said.
QStringList killedWriter(const QString& mode, const QString& store, const QString& argument,
    int lines, unsigned long wait = 0)
{
    QProcess writer;
    writer.start(QStringLiteral(PRAVANTA_STORE_WRITER), {mode, store, argument});
    EXPECT_TRUE(writer.waitForStarted());
    if (lines > 0) {
        // peek reads without taking the output away, so all of it is still there for
        // readAllStandardOutput after the kill.
        while (writer.state() == QProcess::Running &&
            QString::fromUtf8(writer.peek(1 << 16)).count(u'\n') < lines) {
            // Each wait for more output lasts up to 5 s; the loop also stops if the writer exits.
            writer.waitForReadyRead(5000);
        }
    } else {
        // The wait is in microseconds, and usleep blocks this thread while the writer runs.
        QThread::usleep(wait);
    }
    writer.kill(); // SIGKILL
    writer.waitForFinished();
    // A normal exit means the writer finished before the kill, so the run tested nothing.
    EXPECT_NE(writer.exitStatus(), QProcess::NormalExit)
        << "the writer stopped by itself: " << writer.readAllStandardError().toStdString();
    QStringList said = QString::fromUtf8(writer.readAllStandardOutput()).split(u'\n');
    said.removeLast(); // empty, or a line the kill cut short
    return said;
}

QMap<QString, JournalEntry> storedJournal(UserStores& store)
{
    QMap<QString, JournalEntry> byItem;
    const QDateTime now = QDateTime::currentDateTime();
    for (const JournalEntry& entry :
        store.journal.journal(storeWork::practisingUser, now.addDays(-1), now.addDays(1))) {
        // An item in the journal twice would mean an entry was written more than once.
        EXPECT_FALSE(byItem.contains(entry.item)) << "twice: " << entry.item.toStdString();
        byItem[entry.item] = entry;
    }
    return byItem;
}

TEST(JournalFaultTest, APracticeKilledWhilePlayingIsLeftStoppedInAReadableStore)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString store = temp.filePath(QStringLiteral("users.sqlite"));
    const QStringList said =
        killedWriter(QStringLiteral("hold"), store, QStringLiteral("RH-20"), 1);
    ASSERT_EQ(said, QStringList{"started RH-20"});

    UserStores reader(store);
    EXPECT_TRUE(reader.accounts.problem().isEmpty()) << reader.accounts.problem().toStdString();
    const QMap<QString, JournalEntry> journal = storedJournal(reader);
    ASSERT_EQ(journal.keys(), QStringList{"RH-20"});
    EXPECT_EQ(journal["RH-20"].outcome, Outcome::Stopped);
    // A practice killed before it ended is kept as stopped, with no seconds.
    EXPECT_EQ(journal["RH-20"].seconds, 0);
}

TEST(JournalFaultTest, PracticesKilledAtRandomMomentsAreWholeStoppedOrEnded)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString store = temp.filePath(QStringLiteral("users.sqlite"));
    {
        UserStores maker(store); // made once, so that every run finds the tables
        ASSERT_TRUE(maker.accounts.problem().isEmpty());
    }
    // A fresh seed each run, shown in any failure through the trace.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);
    QStringList started;
    QStringList ended;
    constexpr int kills = 60;
    for (int run = 0; run < kills; ++run) {
        // Each run gets its number as argument and is killed after a random delay of 0 to 150 ms.
        const QStringList said = killedWriter(
            QStringLiteral("practise"), store, QString::number(run), 0, random.bounded(150'000));
        for (const QString& line : said) {
            const QString item = line.section(u' ', 1);
            if (line.startsWith(u"started ")) {
                started << item;
            } else if (line.startsWith(u"ended ")) {
                ended << item;
            } else {
                ADD_FAILURE() << line.toStdString();
            }
        }
    }
    std::printf("%d kills, %lld practices started, %lld ended\n", kills,
        static_cast<long long>(started.size()), static_cast<long long>(ended.size()));

    UserStores reader(store);
    EXPECT_TRUE(reader.accounts.problem().isEmpty()) << reader.accounts.problem().toStdString();
    // No store file was set aside as unreadable.
    EXPECT_TRUE(reader.database.keptAside().isEmpty());
    const QMap<QString, JournalEntry> journal = storedJournal(reader);
    for (const QString& item : std::as_const(started)) {
        // Every practice the writer said it started must be in the store.
        EXPECT_TRUE(journal.contains(item)) << "started, then lost: " << item.toStdString();
    }
    for (auto entry = journal.cbegin(); entry != journal.cend(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        if (ended.contains(entry.key())) {
            // A practice reported as ended must be stored as ended.
            EXPECT_EQ(entry->outcome, Outcome::Ended);
        }
        // Whole either way: stopped before anything was kept, or ended with all it heard.
        if (entry->outcome == Outcome::Ended) {
            EXPECT_EQ(entry->seconds, 3);
        } else {
            EXPECT_EQ(entry->seconds, 0);
        }
    }
}

} // namespace
