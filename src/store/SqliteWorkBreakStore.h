#pragma once

#include "store/WorkBreakStore.h"

class UserDatabase;

// The users' work-break settings in the users' SQLite file.
class SqliteWorkBreakStore : public WorkBreakStore {
public:
    explicit SqliteWorkBreakStore(UserDatabase& database) : database_(database) { }

    WorkBreakSetting workBreaks(const QString& userName) override;
    bool setWorkBreaks(const QString& userName, const WorkBreakSetting& setting) override;
    std::optional<QList<UserWorkBreaks>> workBreakUsers() override;

private:
    UserDatabase& database_;
};
