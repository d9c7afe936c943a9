/*
 * Drives the background reminders: a wake, a retry or a settled change of the store file all end
 * in read(). read() opens a fresh reader, hands on the work breaks, notifies each user
 * ReminderPlan finds due, and sets the wall-clock timer for the next moment. The plan starts at
 * construction time, so a first reading delayed by retries still reminds of moments after that
 * time.
 */
#include "reminders/ReminderService.h"

#include <algorithm>

#include <QFileInfo>

namespace {
constexpr int kLongestRetryMs = 10 * 60 * 1000;
constexpr int kSettleMs = 300;
} // namespace

ReminderService::ReminderService(Parts parts)
    : parts_(std::move(parts)), plan_(QDateTime::currentDateTime()), nextRetryMs_(parts_.retryMs)
{
    retry_.setSingleShot(true);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&wake_, &WallClockTimer::timeout, this, &ReminderService::read);
    connect(&retry_, &QTimer::timeout, this, &ReminderService::read);
    connect(&settle_, &QTimer::timeout, this, &ReminderService::read);
    // A replaced file drops out of the watcher, so it is watched again. Restarting settle_ on each
    // change turns a burst into one read 300 ms after the last change.
    const auto changed = [this] {
        watch();
        settle_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
}

void ReminderService::start()
{
    read();
}

void ReminderService::watch()
{
    // The folder tells of the file coming, going or being replaced; the file of each write.
    const QString folder = QFileInfo(parts_.storePath).absolutePath();
    if (!watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
    }
    if (!watcher_.files().contains(parts_.storePath) && QFileInfo::exists(parts_.storePath)) {
        watcher_.addPath(parts_.storePath);
    }
}

void ReminderService::read()
{
    // Any read cancels a pending retry, so retries never pile up.
    retry_.stop();
    watch();
    const std::unique_ptr<Reading> store = parts_.openStore();
    const std::optional<QList<UserReminder>> reminded = store->reminders.remindedUsers();
    const std::optional<QList<UserWorkBreaks>> breaks = store->workBreaks.workBreakUsers();
    if (!reminded || !breaks) {
        retry_.start(nextRetryMs_);
        nextRetryMs_ = std::min(nextRetryMs_ * 2, kLongestRetryMs);
        return;
    }
    nextRetryMs_ = parts_.retryMs;
    emit workBreaksRead(*breaks);
    // Work breaks are handed on before nobodyToRemind, so the work-break listener first learns
    // that nobody takes them.
    if (reminded->isEmpty() && breaks->isEmpty()) {
        emit nobodyToRemind();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& user : plan_.take(*reminded, now)) {
        parts_.notifications.notify(reminderTitle(user),
            dueToday(store->accounts, store->journal, user, now.date()), tr("Start Pravanta"),
            [this, user] { parts_.startProgram(user); });
    }
    wake_.fireAt(plan_.next());
}
