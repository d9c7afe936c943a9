/*
 * Queues work-break notes and writes them to the users' store in the order they were noted,
 * opening the store only for each pass of write(). A note made while a retry waits is only queued,
 * so it never overtakes older notes.
 */
#include "reminders/BreakNotes.h"

#include <algorithm>

#include "store/SqliteWorkBreakStore.h"
#include "store/UserDatabase.h"

namespace {
constexpr int kLongestRetryMs = 10 * 60 * 1000;
} // namespace

BreakNotes::BreakNotes(QString storePath, int retryMs)
    : storePath_(std::move(storePath)), firstRetryMs_(retryMs), nextRetryMs_(retryMs)
{
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &BreakNotes::write);
}

void BreakNotes::note(const QString& userName, const WorkBreakEvent& event)
{
    notes_.append({userName, event});
    // Behind notes that wait for the store, in their order.
    if (!retry_.isActive()) {
        write();
    }
}

void BreakNotes::write()
{
    UserDatabase database(storePath_);
    SqliteWorkBreakStore store(database);
    while (!notes_.isEmpty()) {
        const Note& next = notes_.constFirst();
        if (!store.noteBreak(next.userName, next.event)) {
            // Held by another program: kept, and tried again later.
            if (database.heldByAnother() || database.locked()) {
                retry_.start(nextRetryMs_);
                // Starting from 5000 ms, the waits run 5000, 10000, 20000 and so on, and stop
                // growing at 600000. A pass that empties the queue resets them.
                nextRetryMs_ = std::min(nextRetryMs_ * 2, kLongestRetryMs);
                return;
            }
            qWarning("A work break of %s could not be recorded.", qPrintable(next.userName));
        }
        notes_.removeFirst();
    }
    nextRetryMs_ = firstRetryMs_;
}
