#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "store/UserRecords.h"

// When the registered users want to be reminded of their practice.
class ReminderStore {
public:
    virtual ~ReminderStore() = default;

    // A user's reminder setting; off when never set or when the store cannot be read.
    virtual ReminderSetting reminder(const QString& userName) = 0;
    // How the reads of reminder() went since this was last asked: such a read waits only a moment
    // for a store another program holds, and one that failed gave back "off".
    virtual ReadOutcome reminderReads() = 0;
    // False when nothing was written (no such user, a time that is not one, a store that cannot
    // keep changes).
    virtual bool setReminder(const QString& userName, const ReminderSetting& setting) = 0;
    // Every user with reminders turned on, by name; nothing when the store cannot be read.
    virtual std::optional<QList<UserReminder>> remindedUsers() = 0;
};
