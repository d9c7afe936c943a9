#pragma once

#include "store/UserFileStore.h"

class UserDatabase;

// A whole user read from, or added to, the users' SQLite file across all its tables.
class SqliteUserFileStore : public UserFileStore {
public:
    explicit SqliteUserFileStore(UserDatabase& database) : database_(database) { }

    std::optional<UserArchive> archive(const QString& userName) override;
    Outcome restore(const UserArchive& archive, bool replace) override;
    void setProgress(Progress progress) override { progress_ = std::move(progress); }

private:
    UserDatabase& database_;
    Progress progress_;
};
