#pragma once

#include <optional>

#include "desktop/IdleSource.h"

// A desktop that tells the presence the test set, and counts how often it was asked.
class FakeIdleSource : public IdleSource {
public:
    std::optional<Presence> presence() override
    {
        ++asked;
        return said;
    }
    std::optional<Presence> said = Presence{};
    int asked = 0;
};
