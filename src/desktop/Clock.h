#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and the moment now, so that date and time rules can be tested on any day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Local time.
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
