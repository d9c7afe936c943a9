#pragma once

#include <map>

#include "store/AccountStore.h"
#include "store/JournalStore.h"
#include "store/ReminderStore.h"
#include "store/UserFileStore.h"
#include "store/WorkBreakStore.h"

// Users kept in memory, passwords compared as given: what the fake stores below share. Tests
// fill it, read what screens wrote, and can make the stores fail or report a problem as the real
// ones would.
struct FakeUserData {
    struct Entry {
        UserRecord user;
        QString password;
        std::optional<StoredProgram> program;
    };

    // The user's journal entries started from `from` up to, not including, `to`; oldest first.
    QList<JournalEntry> entriesOf(
        const QString& userName, const QDateTime& from, const QDateTime& to) const;
    // Whether entry `entryNo` can be written now.
    bool entryWritable(qint64 entryNo) const;

    std::map<QString, Entry> entries;
    // Every journal entry written, whoever it belongs to, numbered from 1 in writing order.
    QList<std::pair<QString, JournalEntry>> journalEntries;
    std::map<QString, QMap<QString, QString>> preferences; // by user
    std::map<QString, ReminderSetting> reminders; // by user
    std::map<QString, WorkBreakSetting> workBreaks; // by user
    std::map<QString, QList<WorkBreakEvent>> breakEvents; // by user, in the order noted
    QString problemText;
    int lockedAnswers = 0; // how many times locked() answers yes before it answers no
    int lockedAsked = 0;
    bool failWrites = false;
    // While set, the journal's writes fail as on a store another program holds.
    bool holdWrites = false;
    // While set, they fail as on a disk with no room left.
    bool diskFull = false;
    // Told of each journal entry restore adds; then `restoring` is called, for a test to look.
    UserFileStore::Progress progress;
    std::function<void()> restoring;
    // remindedUsers, workBreakUsers and breaksBetween find the store unreadable, as a locked
    // file is.
    bool failReads = false;
    // What every store says of its reads, whatever they gave back.
    ReadOutcome reads = ReadOutcome::Read;
};

class FakeAccountStore : public AccountStore {
public:
    explicit FakeAccountStore(FakeUserData& data) : data_(data) { }

    QString problem() override { return data_.problemText; }
    bool locked() override;
    QStringList userNames() override;
    bool exists(const QString& userName) override { return data_.entries.contains(userName); }
    bool checkPassword(const QString& userName, const QString& password) override;
    std::optional<UserRecord> user(const QString& userName) override;
    std::optional<MusicSettings> musicSettings(const QString& userName) override;
    std::optional<StoredProgram> program(const QString& userName) override;
    Outcome addUser(
        const UserRecord& user, const QString& password, const QString& shortDate) override;
    Outcome updateUser(
        const QString& userName, const UserRecord& user, const QString& password) override;
    bool saveProgram(const QString& userName, const StoredProgram& program) override;
    bool setBgMusic(const QString& userName, bool on) override;
    bool setBgMusicAndClip(const QString& userName, bool on, const QString& clipName) override;
    QString preference(const QString& userName, const QString& name) override;
    bool setPreference(const QString& userName, const QString& name, const QString& value) override;
    ReadOutcome preferenceReads() override { return data_.reads; }

private:
    FakeUserData& data_;
};

class FakeJournalStore : public JournalStore {
public:
    explicit FakeJournalStore(FakeUserData& data) : data_(data) { }

    qint64 beginEntry(const QString& userName, const JournalEntry& entry) override;
    bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) override;
    bool lastWriteHeld() override { return data_.holdWrites; }
    bool lastWriteFull() override { return data_.diskFull; }
    QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) override;
    QList<JournalEntry> latestEntries(const QString& userName, int count) override;
    bool setFeelBefore(qint64 entryNo, int rating) override;
    bool setFeelAfter(qint64 entryNo, int rating) override;
    QList<JournalEntry> latestRated(const QString& userName, int count) override;
    QStringList endedItems(const QString& userName, JournalEntry::Kind kind) override;
    int endedDays(const QString& userName, JournalEntry::Kind kind) override;
    ReadOutcome journalReads() override { return data_.reads; }

private:
    FakeUserData& data_;
};

class FakeReminderStore : public ReminderStore {
public:
    explicit FakeReminderStore(FakeUserData& data) : data_(data) { }

    ReminderSetting reminder(const QString& userName) override;
    bool setReminder(const QString& userName, const ReminderSetting& setting) override;
    std::optional<QList<UserReminder>> remindedUsers() override;
    ReadOutcome reminderReads() override { return data_.reads; }

private:
    FakeUserData& data_;
};

class FakeWorkBreakStore : public WorkBreakStore {
public:
    explicit FakeWorkBreakStore(FakeUserData& data) : data_(data) { }

    WorkBreakSetting workBreaks(const QString& userName) override;
    ReadOutcome workBreakReads() override { return data_.reads; }
    bool setWorkBreaks(const QString& userName, const WorkBreakSetting& setting) override;
    std::optional<QList<UserWorkBreaks>> workBreakUsers() override;
    bool noteBreak(const QString& userName, const WorkBreakEvent& event) override;
    std::optional<QList<WorkBreakEvent>> breaksBetween(
        const QString& userName, const QDateTime& from, const QDateTime& until) override;

private:
    FakeUserData& data_;
};

class FakeUserFileStore : public UserFileStore {
public:
    explicit FakeUserFileStore(FakeUserData& data) : data_(data) { }

    std::optional<UserArchive> archive(const QString& userName) override;
    Outcome restore(const UserArchive& archive, bool replace) override;
    void setProgress(Progress told) override { data_.progress = std::move(told); }

private:
    FakeUserData& data_;
};

// The users in memory with a fake of each store over them.
struct FakeUserStores : FakeUserData {
    FakeUserStores() = default;
    FakeUserStores(const FakeUserStores&) = delete;
    FakeUserStores& operator=(const FakeUserStores&) = delete;

    FakeAccountStore accounts{*this};
    FakeJournalStore journal{*this};
    FakeReminderStore reminderSettings{*this};
    FakeUserFileStore userFiles{*this};
    FakeWorkBreakStore workBreakSettings{*this};
};
