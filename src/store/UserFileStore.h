#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "store/UserRecords.h"

// A whole user at once, as a user file carries it from one computer to another.
class UserFileStore {
public:
    using Outcome = SaveOutcome;

    virtual ~UserFileStore() = default;

    // The whole of one user; nothing when there is no such user.
    virtual std::optional<UserArchive> archive(const QString& userName) = 0;
    // Adds the user of `archive` with its password hash, program and journal, all or nothing. A
    // user of the same name is replaced only when `replace` says so; otherwise NameTaken. A hash
    // the store would not make itself (passwordHash::isOwn) is refused: Failed.
    virtual Outcome restore(const UserArchive& archive, bool replace) = 0;

    // Told how far a long write (restore's journal) has come as it goes: `done` of `total`
    // entries; its false stops the write, which then changes nothing (Failed). None by default;
    // an empty one stops the telling.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    virtual void setProgress(Progress progress) = 0;
};
