/*
 * Holds an flock on a file for the life of the object. The descriptor is opened once and kept, and
 * the lock goes with it when it closes or the process ends.
 */
#include "desktop/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

InstanceLock::InstanceLock(QString path) : path_(std::move(path)) { }

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

InstanceLock::Outcome InstanceLock::take(int waitMs)
{
    if (fd_ < 0) {
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            return Outcome::Unavailable;
        }
    }
    // A waitMs of 0 tries once; otherwise the lock is tried every 50 ms until the deadline, about
    // five tries for 200.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            return Outcome::Held;
        }
        // Any error other than another holder ends the wait at once.
        if (errno != EWOULDBLOCK) {
            return Outcome::Unavailable;
        }
        if (deadline.hasExpired()) {
            return Outcome::HeldElsewhere;
        }
        QThread::msleep(50);
    }
}
