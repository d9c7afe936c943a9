/*
 * Keeps each registered user's practice journal in the users' database. A practice is opened with
 * beginEntry as a "stopped" row and is later finished with completeEntry. Ratings are set by entry
 * number. Lists and counts are read back by user, kind and time. Every write first clears
 * lastWriteHeld_ and lastWriteFull_, and noteWrite then sets them from that write alone, so a
 * caller reads them straight after the call. Reads wait up to kReadWaitMs for the file and log
 * their outcome in reads_, which journalReads() hands over.
 */
#include "store/SqliteJournalStore.h"

#include "store/UserDatabase.h"
#include "store/UserTables.h"

using namespace userTables;

// Returns the new entry's EntryNo, or 0 when nothing was written. That happens for an empty name,
// a store that cannot be written, a held file, a name that is not registered, or a failed insert.
qint64 SqliteJournalStore::beginEntry(const QString& userName, const JournalEntry& entry)
{
    // Both flags are cleared first, so each early return below reports "not held, not full".
    lastWriteHeld_ = false;
    lastWriteFull_ = false;
    if (!database_.writable() || userName.isEmpty()) {
        return 0;
    }
    // A wait of 0 ms on the connection for this call's scope. A file held by another program then
    // shows up as a failed statement here, and lastWriteHeld_ can report it.
    const LockWait noWait(database_.connection(), 0);
    {
        // A store another program holds is found here, before the name is looked for.
        Statement reading(
            database_.connection(), QStringLiteral("Select 1 from Users limit 1"), {});
        if (!reading.ok()) {
            // Only a held file is flagged; any other failure of this probe returns 0 with both
            // flags false.
            lastWriteHeld_ = failureOf(reading.error()) == Failure::Held;
            return 0;
        }
    }
    // Practice is kept for registered users only.
    if (!nameTaken(database_.connection(), userName, QString())) {
        return 0;
    }
    // The row starts as "stopped" with the seconds given. A practice that is never completed stays
    // recorded as stopped.
    Statement insert(database_.connection(),
        QStringLiteral("Insert into Journal "
                       "(UserName,Kind,Item,StartedAt,Seconds,Outcome,FeelBefore) "
                       "values (?,?,?,?,?,?,?)"),
        {text(userName), kindName(entry.kind), text(entry.item), timeText(entry.startedAt),
            entry.seconds, outcomeName(JournalEntry::Outcome::Stopped), entry.feelBefore});
    noteWrite(insert);
    // lastInsertId is the new row's integer key, the EntryNo that completeEntry and the rating
    // setters later take.
    return insert.ok() ? insert.query().lastInsertId().toLongLong() : 0;
}

// True only when exactly one row changed. An unknown entryNo changes nothing and returns false
// with both flags still false.
bool SqliteJournalStore::completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome)
{
    lastWriteHeld_ = false;
    lastWriteFull_ = false;
    if (!database_.writable() || entryNo <= 0) {
        return false;
    }
    const LockWait noWait(database_.connection(), 0);
    Statement update(database_.connection(),
        QStringLiteral("Update Journal set Seconds=?,Outcome=? where EntryNo=?"),
        {seconds, outcomeName(outcome), entryNo});
    noteWrite(update);
    return update.rowsAffected() == 1;
}

// A successful write leaves both flags false. A failed one sets lastWriteHeld_ when failureOf sees
// a held file, and lastWriteFull_ when noRoom accepts the error.
void SqliteJournalStore::noteWrite(const Statement& write)
{
    lastWriteHeld_ = !write.ok() && failureOf(write.error()) == Failure::Held;
    lastWriteFull_ = !write.ok() && noRoom(write.error());
}

// Entries with from <= StartedAt < to, oldest first, with EntryNo ordering entries that started at
// the same second. The comparison is on text, so it follows time order only because StartedAt has
// the fixed format noted in endedDays.
QList<JournalEntry> SqliteJournalStore::journal(
    const QString& userName, const QDateTime& from, const QDateTime& to)
{
    return entries(database_,
        QStringLiteral("where UserName=? and StartedAt>=? and StartedAt<? "
                       "order by StartedAt,EntryNo"),
        {text(userName), timeText(from), timeText(to)}, reads_);
}

// The newest `count` entries, newest first; the limit is bound as a value.
QList<JournalEntry> SqliteJournalStore::latestEntries(const QString& userName, int count)
{
    return entries(database_,
        QStringLiteral("where UserName=? order by StartedAt desc,EntryNo desc limit ?"),
        {text(userName), count}, reads_);
}

// `column` is put into the SQL text rather than bound, so it must be a Journal column name; the
// two callers pass FeelBefore or FeelAfter.
bool SqliteJournalStore::setFeeling(const char* column, qint64 entryNo, int rating)
{
    lastWriteHeld_ = false;
    lastWriteFull_ = false;
    if (!database_.writable() || entryNo <= 0) {
        return false;
    }
    const LockWait noWait(database_.connection(), 0);
    Statement update(database_.connection(),
        QStringLiteral("Update Journal set %1=? where EntryNo=?").arg(QLatin1String(column)),
        {rating, entryNo});
    noteWrite(update);
    return update.rowsAffected() == 1;
}

bool SqliteJournalStore::setFeelBefore(qint64 entryNo, int rating)
{
    return setFeeling("FeelBefore", entryNo, rating);
}

bool SqliteJournalStore::setFeelAfter(qint64 entryNo, int rating)
{
    return setFeeling("FeelAfter", entryNo, rating);
}

// An empty list when the store keeps no ratings. Otherwise it returns the newest `count` entries
// that have a rating above 0 before or after.
QList<JournalEntry> SqliteJournalStore::latestRated(const QString& userName, int count)
{
    if (!database_.keepsFeelings()) {
        return {};
    }
    return entries(database_,
        QStringLiteral("where UserName=? and (FeelBefore>0 or FeelAfter>0) "
                       "order by StartedAt desc,EntryNo desc limit ?"),
        {text(userName), count}, reads_);
}

// Every item of that kind the user has ended at least once, listed once each in item order. A
// store that cannot be read is logged in reads_ and gives an empty list.
QStringList SqliteJournalStore::endedItems(const QString& userName, JournalEntry::Kind kind)
{
    QStringList items;
    if (!database_.readable()) {
        reads_.unopened(database_);
        return items;
    }
    const LockWait shortly(database_.connection(), kReadWaitMs);
    Statement select(database_.connection(),
        QStringLiteral("Select distinct Item from Journal "
                       "where UserName=? and Kind=? and Outcome='ended' order by Item"),
        {text(userName), kindName(kind)});
    reads_.note(select);
    while (select.ok() && select.query().next()) {
        items << select.query().value(0).toString();
    }
    return items;
}

// Counts distinct calendar days, not entries: two ended practices on one day and one on the next
// give 2.
int SqliteJournalStore::endedDays(const QString& userName, JournalEntry::Kind kind)
{
    if (!database_.readable()) {
        reads_.unopened(database_);
        return 0;
    }
    const LockWait shortly(database_.connection(), kReadWaitMs);
    // StartedAt is written "yyyy-MM-ddTHH:mm:ss": its first ten characters are the day.
    Statement count(database_.connection(),
        QStringLiteral("Select count(distinct substr(StartedAt,1,10)) from Journal "
                       "where UserName=? and Kind=? and Outcome='ended'"),
        {text(userName), kindName(kind)});
    reads_.note(count);
    // 0 both for no ended practice and for a failed read; reads_ tells the two apart.
    return count.ok() && count.query().next() ? count.query().value(0).toInt() : 0;
}
