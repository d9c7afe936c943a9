/*
 * Wraps a Linux timerfd on the realtime clock in a Qt object. The constructor makes the descriptor
 * and a socket notifier that calls expired() when it turns readable; fireAt() arms it for an
 * absolute moment, and expired() drains it and emits timeout(). When the descriptor cannot be
 * made, fireAt() does nothing and timeout() never comes.
 */
#include "desktop/WallClockTimer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>

WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent)
{
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &WallClockTimer::expired);
    }
}

WallClockTimer::~WallClockTimer()
{
    if (fd_ >= 0) {
        delete notifier_;
        ::close(fd_);
    }
}

void WallClockTimer::fireAt(const QDateTime& moment)
{
    if (fd_ < 0) {
        return;
    }
    itimerspec when{};
    if (moment.isValid()) {
        // An all-zero setting disarms a timerfd, so a moment at or before the epoch is raised to 1
        // ms and still fires at once. For example, 1234 ms gives 1 s and 234000000 ns; an invalid
        // moment leaves both zero and stops the timer.
        const qint64 ms = std::max<qint64>(moment.toMSecsSinceEpoch(), 1);
        when.it_value.tv_sec = static_cast<time_t>(ms / 1000);
        when.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    }
    // Absolute time, so sleep does not delay it; cancel-on-set also makes it readable when the
    // clock is set.
    timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
}

void WallClockTimer::expired()
{
    // Expired, or cancelled by a change of the clock (the read then fails); either way the
    // timer is spent until it is set again.
    std::uint64_t count = 0;
    const ssize_t read = ::read(fd_, &count, sizeof count);
    // EAGAIN means nothing was pending to read, so no timeout is emitted.
    if (read < 0 && errno == EAGAIN) {
        return;
    }
    emit timeout();
}
