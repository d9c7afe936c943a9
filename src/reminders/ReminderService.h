#pragma once

#include <functional>
#include <memory>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "desktop/Notifications.h"
#include "desktop/WallClockTimer.h"
#include "reminders/ReminderRules.h"
#include "store/SqliteAccountStore.h"
#include "store/SqliteJournalStore.h"
#include "store/SqliteReminderStore.h"
#include "store/SqliteWorkBreakStore.h"
#include "store/UserDatabase.h"

// The background reminders: reads every user's reminder setting from the store, shows each
// reminder as it comes due, and sleeps until the next. It reads the store afresh at each waking
// and whenever the file changes, so a setting changed in the program counts at once. A store that
// is missing, locked or unreadable is tried again a little later; what came due meanwhile is
// reminded once it can be read. Each reading also hands on the users' work breaks. Once the store
// says that nobody wants reminding and nobody takes work breaks, it is done.
class ReminderService : public QObject {
    Q_OBJECT
public:
    // One reading of the store: a reader of the file, and only the stores a reminder reads (the
    // settings, and the program and journal it is told from), and the work breaks.
    struct Reading {
        explicit Reading(const QString& storePath)
            : database(storePath, UserDatabase::Access::Reader)
        {
        }
        UserDatabase database;
        SqliteReminderStore reminders{database};
        SqliteAccountStore accounts{database};
        SqliteJournalStore journal{database};
        SqliteWorkBreakStore workBreaks{database};
    };

    struct Parts {
        QString storePath;
        // Opens the store for one reading.
        std::function<std::unique_ptr<Reading>()> openStore;
        Notifications& notifications;
        // Starts the program with the login showing this user.
        std::function<void(const QString& userName)> startProgram;
        // The first wait before a store that could not be read is tried again; it doubles up to
        // ten minutes while the store stays unreadable.
        int retryMs = 5000;
    };

    explicit ReminderService(Parts parts);

    void start();

signals:
    // The store was read: these users have work breaks on.
    void workBreaksRead(const QList<UserWorkBreaks>& users);
    // The store was read and no user has reminders or work breaks on.
    void nobodyToRemind();

private:
    void read();
    void watch();

    Parts parts_;
    ReminderPlan plan_;
    WallClockTimer wake_;
    QTimer retry_;
    QTimer settle_; // lets a burst of changes to the file end before it is read
    QFileSystemWatcher watcher_;
    int nextRetryMs_;
};
