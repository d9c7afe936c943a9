#pragma once

#include <QString>

#include "core/ScreenNames.h"

// The technique player as the ready-made sessions of the catalogue are played in it. The caller
// chooses one and then shows the player modally.
class SessionPlayer {
public:
    static constexpr const char* kName = screens::frmAsanaVideo.data();

    // A relief session: place "o" or "h", length in minutes.
    virtual void playCourse(int lIntCount, const QString& lplace) = 0;
    // A prevention session.
    virtual void playCourse1(int lIntCount, const QString& lplace) = 0;

protected:
    ~SessionPlayer() = default;
};
