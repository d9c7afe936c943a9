#pragma once

#include <memory>
#include <optional>

#include "desktop/IdleSource.h"

// The X server of an X11 session, through Xlib and its screen saver extension loaded on the first
// question: the program itself never links anything of X. On a Wayland session, or without a
// display, it answers nothing.
class X11Session : public IdleSource {
public:
    X11Session();
    ~X11Session() override;
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // The time since the last input the server saw; away while its screen saver is on.
    std::optional<Presence> presence() override;
    // Whether the window with the focus fills the screen (_NET_WM_STATE_FULLSCREEN): a
    // presentation, a call, a film. None when it cannot be told.
    std::optional<bool> fullScreenFocused();

private:
    struct Xlib;
    // The display, opened on the first question; false when there is none to be had.
    bool open();

    std::unique_ptr<Xlib> x_;
    bool tried_ = false;
};
