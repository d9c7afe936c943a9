#pragma once

#include <QStringList>

#include "desktop/ReminderDesktop.h"

// A desktop that records whether it was asked to start the background reminders ("on") or to
// stop ("off"), and answers `works`.
class FakeReminderDesktop : public ReminderDesktop {
public:
    bool remindersOn() override
    {
        calls << "on";
        return works;
    }
    bool remindersOff() override
    {
        calls << "off";
        return works;
    }
    QStringList calls;
    bool works = true;
};
