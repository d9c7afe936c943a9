#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;

// A single-shot timer to a moment of the wall clock. Unlike a timer that counts time running, it
// is not put back by a computer's sleep: after waking past the moment it goes off at once. It also
// goes off when the clock is set, so that its owner can take the new time into account.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;
    WallClockTimer(const WallClockTimer&) = delete;
    WallClockTimer& operator=(const WallClockTimer&) = delete;

    // Replaces any moment set before; an invalid one stops the timer.
    void fireAt(const QDateTime& moment);

signals:
    void timeout();

private:
    void expired();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
