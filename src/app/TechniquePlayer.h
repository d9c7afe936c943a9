#pragma once

#include "core/ScreenNames.h"

// The technique player as the personal program hands it its playlist. The caller puts the
// program in the session's playlist, calls PlayAsana and then shows the player modally.
class TechniquePlayer {
public:
    static constexpr const char* kName = screens::frmAsanaVideo.data();

    // The whole personal program from the session's playlist.
    virtual void PlayAsana() = 0;

protected:
    ~TechniquePlayer() = default;
};
