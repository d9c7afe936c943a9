#pragma once

#include <functional>

#include "store/AccountStore.h"
#include "store/UserTables.h"

class UserDatabase;

// The registered users in the users' SQLite file. Passwords are kept as Argon2id hashes
// (libsodium), never in the clear.
class SqliteAccountStore : public AccountStore {
public:
    explicit SqliteAccountStore(UserDatabase& database) : database_(database) { }

    QString problem() override;
    bool locked() override;
    QStringList userNames() override;
    bool exists(const QString& userName) override;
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
    ReadOutcome preferenceReads() override { return reads_.take(); }

private:
    // A user's account written under a fresh hash of `password`, in one transaction: `write`
    // runs the statements and says whether all of them did; no other user than `except` may
    // have `newName`, in any case.
    Outcome writeAccount(const QString& newName, const QString& except, const QString& password,
        const std::function<bool(const QString& hashed)>& write);

    UserDatabase& database_;
    userTables::ReadLog reads_;
};
