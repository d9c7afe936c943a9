// Arbitrary bytes as the file of registered users found in the data folder: written to a file in
// memory (a folder under /dev/shm where there is one), opened as the program opens its store, and
// read the way the program reads it: every user, their details, program, journal, preferences and
// reminder, and who is to be reminded. Besides memory safety (the build's sanitizers) and the
// run's time limit (every read of a crafted file must end), the file must keep its bytes unless
// the store took it for its own, not newer, and brought it up to date: a damaged file is moved
// aside whole (its bytes then under the new name), a newer program's store or anything else is
// only read.
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "store/UserStores.h"

namespace {

// The layout version of the program's current store (its user_version).
constexpr int kCurrentLayout = UserDatabase::kSchemaVersion;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The store's layout version as the file's header gives it (PRAGMA user_version); -1 for bytes
// without a database header.
int headerVersion(const QByteArray& bytes)
{
    constexpr qsizetype kHeader = 100;
    constexpr qsizetype kUserVersion = 60;
    if (bytes.size() < kHeader || !bytes.startsWith(QByteArrayView("SQLite format 3\0", 16))) {
        return -1;
    }
    return qFromBigEndian<qint32>(bytes.constData() + kUserVersion);
}

bool walMode(const QByteArray& bytes)
{
    return headerVersion(bytes) >= 0 && bytes[18] == 2 && bytes[19] == 2;
}

// Whether two files differ at most in the header's read and write versions (the journal mode,
// offsets 18 and 19), its change counter (24 to 27) and the version that counter is valid for
// (92 to 95).
bool sameButModeAndCount(QByteArray a, QByteArray b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [offset, length] : {std::pair{18, 2}, {24, 4}, {92, 4}}) {
        a.replace(offset, length, QByteArray(length, '\0'));
        b.replace(offset, length, QByteArray(length, '\0'));
    }
    return a == b;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readEverything(UserStores& store)
{
    const QDateTime from(QDate(1, 1, 1), QTime(0, 0));
    const QDateTime to(QDate(9999, 12, 31), QTime(23, 59, 59));
    store.accounts.locked();
    for (const QString& name : store.accounts.userNames()) {
        store.accounts.exists(name);
        store.accounts.user(name);
        store.accounts.musicSettings(name);
        store.userFiles.archive(name); // the details, program, journal and preferences, whole
        store.journal.journal(name, from, to);
        store.journal.latestEntries(name, 7);
        store.journal.latestRated(name, 7);
        for (const auto kind : {JournalEntry::Kind::Program, JournalEntry::Kind::Technique,
                 JournalEntry::Kind::Relief, JournalEntry::Kind::Prevention}) {
            store.journal.endedItems(name, kind);
        }
        store.accounts.preference(name, QStringLiteral("ShowStreak"));
        store.reminderSettings.reminder(name);
        store.workBreaks.workBreaks(name);
        store.workBreaks.breaksBetween(
            name, QDateTime(QDate(2000, 1, 1), QTime()), QDateTime(QDate(2100, 1, 1), QTime()));
    }
    store.reminderSettings.remindedUsers();
    store.workBreaks.workBreakUsers();
}

} // namespace

// SQLite allocates for every page it reads, and the sanitizer's record of where each allocation
// was made costs more than the reading: without it a run goes about half again as fast. A finding
// is run again with ASAN_OPTIONS=malloc_context_size=30 for the whole story of its memory.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The SQLite driver is a plugin, found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/pravanta-store-XXXXXX")
            : QDir::tempPath() + "/pravanta-store-XXXXXX");
    require(folder.isValid());
    QDir dir(folder.path());
    for (const QString& left : dir.entryList(QDir::Files | QDir::Hidden)) {
        dir.remove(left);
    }
    const QString path = dir.filePath(QStringLiteral("users.sqlite"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    {
        // The background reminders only read: they leave whatever they find exactly as it is.
        UserStores reader(path, UserDatabase::Access::Reader);
        readEverything(reader);
    }
    require(contents(path) == bytes);
    QString keptAside;
    bool usable = false;
    {
        UserStores store(path);
        readEverything(store);
        keptAside = store.database.keptAside();
        usable = store.accounts.problem().isEmpty();
    }
    if (!keptAside.isEmpty()) {
        require(contents(keptAside) == bytes);
        return 0;
    }
    const QByteArray after = contents(path);
    if (after != bytes) {
        // Only a store of the program's own that it can use, not a newer one, is brought up to
        // date: an older layout, or one of this version that lacks a part of it (the part is
        // added, empty), or an empty file (a store not yet made). A store in WAL mode goes back
        // to the program's own journal, which changes only the header's mode and its count of
        // changes.
        require(usable &&
            (bytes.isEmpty() || headerVersion(bytes) <= kCurrentLayout ||
                (walMode(bytes) && sameButModeAndCount(bytes, after))));
    }
    return 0;
}
