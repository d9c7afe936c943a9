#pragma once

#include "store/SqliteAccountStore.h"
#include "store/SqliteJournalStore.h"
#include "store/SqliteReminderStore.h"
#include "store/SqliteUserFileStore.h"
#include "store/SqliteWorkBreakStore.h"
#include "store/UserDatabase.h"

// The users' SQLite file with every store over it, for a run that uses them all.
struct UserStores {
    explicit UserStores(
        QString filePath, UserDatabase::Access access = UserDatabase::Access::ReadWrite)
        : database(std::move(filePath), access)
    {
    }

    UserDatabase database;
    SqliteAccountStore accounts{database};
    SqliteJournalStore journal{database};
    SqliteReminderStore reminderSettings{database};
    SqliteUserFileStore userFiles{database};
    SqliteWorkBreakStore workBreaks{database};
};
