#pragma once

#include <QString>

// A lock that one process of a kind holds while it runs; the system lets go of it when the
// process ends, however it ends.
class InstanceLock {
public:
    explicit InstanceLock(QString path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome { Held, HeldElsewhere, Unavailable };
    // Takes the lock, waiting up to `waitMs` for another holder to let go.
    Outcome take(int waitMs);

private:
    QString path_;
    int fd_ = -1;
};
