#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "store/UserRecords.h"

// The registered users: their accounts, programs and medical answers, music settings and own
// choices. Every call goes on quietly when the store cannot do it: reads find nothing, writes
// report false, and the run goes on.
class AccountStore {
public:
    using Outcome = SaveOutcome;

    virtual ~AccountStore() = default;

    // What went wrong with the stored users this run, in words for the user (a damaged file kept
    // aside, a store that cannot keep changes); empty while all is well.
    virtual QString problem() = 0;
    // Whether another program holds the stored users, so that they cannot be read now even after
    // a few seconds' wait; nothing is read or written meanwhile. Asked again, it tries again.
    virtual bool locked() = 0;

    virtual QStringList userNames() = 0; // sorted
    // Whether a user has that name; names that differ only in case are one name.
    virtual bool exists(const QString& userName) = 0;
    virtual bool checkPassword(const QString& userName, const QString& password) = 0;
    virtual std::optional<UserRecord> user(const QString& userName) = 0;
    virtual std::optional<MusicSettings> musicSettings(const QString& userName) = 0;
    virtual std::optional<StoredProgram> program(const QString& userName) = 0;

    // A new user with the new-user program defaults dated `shortDate`, all or nothing. The name
    // is looked for in the same transaction as the write: NameTaken when another user has it,
    // Held when another program holds the store (nothing is written either way).
    virtual Outcome addUser(
        const UserRecord& user, const QString& password, const QString& shortDate) = 0;
    // New details and password for `userName`, who may take a new name; the program stays, and
    // so do the registration date and the music settings.
    virtual Outcome updateUser(
        const QString& userName, const UserRecord& user, const QString& password) = 0;
    virtual bool saveProgram(const QString& userName, const StoredProgram& program) = 0;

    // The home screen's music statements.
    virtual bool setBgMusic(const QString& userName, bool on) = 0;
    virtual bool setBgMusicAndClip(const QString& userName, bool on, const QString& clipName) = 0;

    // A user's own choices, by name ("ShowStreak": "True"); empty when never chosen.
    virtual QString preference(const QString& userName, const QString& name) = 0;
    virtual bool setPreference(
        const QString& userName, const QString& name, const QString& value) = 0;
    // How the reads of preferences went since this was last asked: such a read waits only a
    // moment for a store another program holds.
    virtual ReadOutcome preferenceReads() = 0;
};
