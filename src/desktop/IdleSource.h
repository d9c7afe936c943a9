#pragma once

#include <optional>

#include <QtGlobal>

// What the desktop tells of the person at the computer.
struct Presence {
    qint64 idleMs = 0; // since the last key press or pointer movement
    // The screen is locked, the session is not the active one, or the computer slept: the person
    // is away whatever the input says.
    bool away = false;

    bool operator==(const Presence&) const = default;
};

// Where the presence is read from: the desktop's idle monitor, its screen saver, the X server.
class IdleSource {
public:
    virtual ~IdleSource() = default;
    // What the desktop says now; none when it cannot tell.
    virtual std::optional<Presence> presence() = 0;
};
