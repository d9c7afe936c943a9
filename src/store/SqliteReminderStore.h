/*
 * Declares the reminder store over a UserDatabase held by reference. The database must therefore
 * outlive the store, and every call goes through it.
 */
#pragma once

#include "store/ReminderStore.h"
#include "store/UserTables.h"

class UserDatabase;

// The users' reminder settings in the users' SQLite file.
class SqliteReminderStore : public ReminderStore {
public:
    explicit SqliteReminderStore(UserDatabase& database) : database_(database) { }

    ReminderSetting reminder(const QString& userName) override;
    bool setReminder(const QString& userName, const ReminderSetting& setting) override;
    std::optional<QList<UserReminder>> remindedUsers() override;
    ReadOutcome reminderReads() override { return reads_.take(); }

private:
    UserDatabase& database_;
    userTables::ReadLog reads_;
};
