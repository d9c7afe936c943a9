#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "store/UserRecords.h"

// The registered users' practice journal. Reads find nothing and writes report false when the
// store cannot do them, and the run goes on.
//
// An entry is written as it starts, marked stopped, and completed as it ends; each write is short
// and whole, so a run that dies mid-practice leaves the entry stopped. The writes (beginEntry,
// completeEntry, setFeelBefore, setFeelAfter) never wait for another program that holds the
// store: they fail at once, and lastWriteHeld() then says that this was why, so that the write
// can be made again later; so does lastWriteFull() of a write the disk had no room for.
class JournalStore {
public:
    virtual ~JournalStore() = default;

    // The new entry's number, or 0 when nothing was written.
    virtual qint64 beginEntry(const QString& userName, const JournalEntry& entry) = 0;
    virtual bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) = 0;
    virtual bool lastWriteHeld() = 0;
    virtual bool lastWriteFull() = 0;
    // The user's entries started from `from` up to, not including, `to`; oldest first.
    virtual QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) = 0;
    // The user's last `count` entries, newest first.
    virtual QList<JournalEntry> latestEntries(const QString& userName, int count) = 0;
    // Sets how stressed the user felt before or after the practice of entry `entryNo` (see
    // JournalEntry).
    virtual bool setFeelBefore(qint64 entryNo, int rating) = 0;
    virtual bool setFeelAfter(qint64 entryNo, int rating) = 0;
    // The user's last `count` entries rated before or after (or both), newest first.
    virtual QList<JournalEntry> latestRated(const QString& userName, int count) = 0;
    // The items of this kind the user has played to their end at least once.
    virtual QStringList endedItems(const QString& userName, JournalEntry::Kind kind) = 0;
    // The number of days on which the user played an item of this kind to its end.
    virtual int endedDays(const QString& userName, JournalEntry::Kind kind) = 0;
    // How the reads above went since this was last asked: a read waits only a moment for a store
    // another program holds, and one that failed found nothing, whatever it gave back.
    virtual ReadOutcome journalReads() = 0;
};
