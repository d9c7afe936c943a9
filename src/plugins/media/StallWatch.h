#pragma once

#include <QtGlobal>

// Tells a stuck player from a playing one. Now and then GStreamer stops a file for good just
// after loading it (seen with videos on X): the player still says it plays, but its position
// never moves again and its end never comes. Asked once a second, the watch answers what to do.
class StallWatch {
public:
    enum class Action { Wait, Reopen, GiveUp };

    // Seconds a playing file may stand still before it counts as stuck.
    static constexpr int stillSeconds = 4;
    // Times a stuck file is opened again before it is given up.
    static constexpr int reopenings = 2;

    // A new file begins.
    void restart()
    {
        last_ = -1;
        still_ = 0;
        reopened_ = 0;
    }

    Action tick(bool playing, qint64 position)
    {
        if (!playing || position != last_) {
            last_ = position;
            still_ = 0;
            return Action::Wait;
        }
        if (++still_ < stillSeconds) {
            return Action::Wait;
        }
        still_ = 0;
        return reopened_++ < reopenings ? Action::Reopen : Action::GiveUp;
    }

private:
    qint64 last_ = -1;
    int still_ = 0;
    int reopened_ = 0;
};
