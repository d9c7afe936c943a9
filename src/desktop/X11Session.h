#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "desktop/IdleSource.h"

class QSocketNotifier;

// The X server of an X11 session, through Xlib, its screen saver extension and its
// synchronization extension (libXext), loaded on the first question: the program itself never
// links anything of X. On a Wayland session, or without a display, it answers nothing.
class X11Session : public QObject, public IdleSource {
    Q_OBJECT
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
    // Has the server tell of the next input (an alarm on the synchronization extension's
    // IDLETIME counter falling), with returned(), and nothing asked in the meantime; false when
    // it cannot (no display, or no such extension or counter).
    bool watchReturn();

signals:
    // Input came after watchReturn(): the person is back.
    void returned();

private:
    struct Xlib;
    // The display, opened on the first question; false when there is none to be had.
    bool open();
    // Takes the events the server sent (the alarm), whether they wait on the connection or were
    // read with an answer already.
    void takeEvents();

    std::unique_ptr<Xlib> x_;
    QSocketNotifier* events_ = nullptr;
    bool tried_ = false;
};
