#pragma once

#include <QtGlobal>

// Tells a stuck player from a playing one. Now and then GStreamer loses a file's end (seen with
// videos on X): the player still says it plays, but its position stands still, at the end or
// short of it, and the end is never reported. Asked once a second, the watch answers what to do.
class StallWatch {
public:
    // Wait: all is well. Ended: stuck at its end, the file is over. Reopen: stuck short of its
    // end, it is opened again where it stood. GiveUp: it will not move, it is passed over.
    enum class Action { Wait, Ended, Reopen, GiveUp };

    // Seconds a playing file may stand still before it counts as stuck.
    static constexpr int kStillSeconds = 3;
    // How near its end a stuck file counts as over.
    static constexpr qint64 kEndMarginMs = 250;
    // Times a stuck file is opened again before it is given up.
    static constexpr int kReopenings = 2;

    // A new file begins.
    void restart()
    {
        last_ = -1;
        still_ = 0;
        reopened_ = 0;
    }

    Action tick(bool playing, qint64 position, qint64 duration)
    {
        if (!playing || position != last_) {
            last_ = position;
            still_ = 0;
            return Action::Wait;
        }
        if (++still_ < kStillSeconds) {
            return Action::Wait;
        }
        still_ = 0;
        if (duration > 0 && position >= duration - kEndMarginMs) {
            return Action::Ended;
        }
        return reopened_++ < kReopenings ? Action::Reopen : Action::GiveUp;
    }

private:
    qint64 last_ = -1;
    int still_ = 0;
    int reopened_ = 0;
};
