#pragma once

#include "store/JournalStore.h"
#include "store/UserTables.h"

class UserDatabase;

// The practice journal in the users' SQLite file.
class SqliteJournalStore : public JournalStore {
public:
    explicit SqliteJournalStore(UserDatabase& database) : database_(database) { }

    qint64 beginEntry(const QString& userName, const JournalEntry& entry) override;
    bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) override;
    bool lastWriteHeld() override { return lastWriteHeld_; }
    bool lastWriteFull() override { return lastWriteFull_; }
    QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) override;
    QList<JournalEntry> latestEntries(const QString& userName, int count) override;
    bool setFeelBefore(qint64 entryNo, int rating) override;
    bool setFeelAfter(qint64 entryNo, int rating) override;
    QList<JournalEntry> latestRated(const QString& userName, int count) override;
    QStringList endedItems(const QString& userName, JournalEntry::Kind kind) override;
    int endedDays(const QString& userName, JournalEntry::Kind kind) override;
    ReadOutcome journalReads() override { return reads_.take(); }

private:
    // Sets one of the journal's ratings of entry `entryNo`.
    bool setFeeling(const char* column, qint64 entryNo, int rating);
    // Notes why a write failed, when it can be made again later.
    void noteWrite(const userTables::Statement& write);

    UserDatabase& database_;
    bool lastWriteHeld_ = false;
    bool lastWriteFull_ = false;
    userTables::ReadLog reads_;
};
