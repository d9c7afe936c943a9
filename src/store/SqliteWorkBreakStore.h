/*
 * Serves WorkBreakStore from the users' SQLite file through a UserDatabase that is shared, not
 * owned.
 */
#pragma once

#include "store/UserTables.h"
#include "store/WorkBreakStore.h"

class UserDatabase;

// The users' work-break settings and their record of breaks in the users' SQLite file.
class SqliteWorkBreakStore : public WorkBreakStore {
public:
    explicit SqliteWorkBreakStore(UserDatabase& database) : database_(database) { }

    WorkBreakSetting workBreaks(const QString& userName) override;
    // Hands back the read problems gathered since the last call.
    ReadOutcome workBreakReads() override { return reads_.take(); }
    bool setWorkBreaks(const QString& userName, const WorkBreakSetting& setting) override;
    std::optional<QList<UserWorkBreaks>> workBreakUsers() override;
    bool noteBreak(const QString& userName, const WorkBreakEvent& event) override;
    std::optional<QList<WorkBreakEvent>> breaksBetween(
        const QString& userName, const QDateTime& from, const QDateTime& until) override;

private:
    // Held by reference: the database must outlive this store.
    UserDatabase& database_;
    userTables::ReadLog reads_;
};
