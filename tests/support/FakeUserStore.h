#pragma once

#include <map>

#include "store/UserStore.h"

// Users kept in memory, passwords compared as given. Tests fill it, read what screens wrote,
// and can make it fail or report a problem as the real store would.
class FakeUserStore : public UserStore {
public:
    struct Entry {
        UserRecord user;
        QString password;
        std::optional<StoredProgram> program;
    };

    QString problem() override { return problemText; }
    bool locked() override;
    QStringList userNames() override;
    bool exists(const QString& userName) override { return entries.contains(userName); }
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
    qint64 beginEntry(const QString& userName, const JournalEntry& entry) override;
    bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) override;
    bool lastWriteHeld() override { return holdWrites; }
    QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) override;
    QList<JournalEntry> latestEntries(const QString& userName, int count) override;
    bool setFeelBefore(qint64 entryNo, int rating) override;
    bool setFeelAfter(qint64 entryNo, int rating) override;
    QList<JournalEntry> latestRated(const QString& userName, int count) override;
    QStringList endedItems(const QString& userName, JournalEntry::Kind kind) override;
    int endedDays(const QString& userName, JournalEntry::Kind kind) override;
    QString preference(const QString& userName, const QString& name) override;
    bool setPreference(const QString& userName, const QString& name, const QString& value) override;
    ReminderSetting reminder(const QString& userName) override;
    bool setReminder(const QString& userName, const ReminderSetting& setting) override;
    std::optional<QList<UserReminder>> remindedUsers() override;
    std::optional<UserArchive> archive(const QString& userName) override;
    Outcome restore(const UserArchive& archive, bool replace) override;
    void setProgress(Progress told) override { progress = std::move(told); }

    std::map<QString, Entry> entries;
    // Every journal entry written, whoever it belongs to, numbered from 1 in writing order.
    QList<std::pair<QString, JournalEntry>> journalEntries;
    std::map<QString, QMap<QString, QString>> preferences; // by user
    std::map<QString, ReminderSetting> reminders; // by user
    QString problemText;
    int lockedAnswers = 0; // how many times locked() answers yes before it answers no
    int lockedAsked = 0;
    bool failWrites = false;
    // While set, the journal's writes fail as on a store another program holds.
    bool holdWrites = false;
    // Told of each journal entry restore adds; then `restoring` is called, for a test to look.
    Progress progress;
    std::function<void()> restoring;
    bool failReads = false; // remindedUsers finds the store unreadable, as a locked file is
};
