#pragma once

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program in the middle of a write to the store at `path`: from a thread and connection of
// its own, it holds the file with an exclusive lock until it is let go (or at its end), so that
// the test's own thread is free to wait on the store meanwhile.
class HeldStore {
    using Clock = std::chrono::steady_clock;

public:
    explicit HeldStore(const QString& path)
    {
        std::promise<bool> holding;
        std::future<bool> held = holding.get_future();
        thread_ = std::thread([this, path, holding = std::move(holding)]() mutable {
            const QString name =
                QStringLiteral("held-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                const bool opened = db.open();
                QSqlQuery hold(db);
                const bool began = opened && hold.exec(QStringLiteral("Begin exclusive"));
                holding.set_value(began);
                std::unique_lock lock(mutex_);
                while (Clock::now() < until_) {
                    if (until_ == Clock::time_point::max()) {
                        changed_.wait(lock);
                    } else {
                        changed_.wait_until(lock, until_);
                    }
                }
                if (began) {
                    hold.exec(QStringLiteral("Rollback"));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        held_ = held.get();
    }
    ~HeldStore()
    {
        letGo();
        thread_.join();
    }
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;

    bool held() const { return held_; }
    void letGo() { letGoAfter(std::chrono::milliseconds(0)); }
    // Lets go of the store that long from now, whatever the test's thread is doing then.
    void letGoAfter(std::chrono::milliseconds delay)
    {
        {
            const std::lock_guard lock(mutex_);
            until_ = Clock::now() + delay;
        }
        changed_.notify_all();
    }

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point until_ = Clock::time_point::max();
    bool held_ = false;
};
