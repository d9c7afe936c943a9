#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// Ends the program as its own Exit does, from its event loop, when the desktop asks it to end:
// SIGTERM (the session's logout), SIGHUP (its terminal went) or SIGINT (Ctrl+C). One at a time;
// the signals' handlers are put back as they were when this goes.
class EndOnTermination {
public:
    explicit EndOnTermination(std::function<void()> end);
    ~EndOnTermination();
    EndOnTermination(const EndOnTermination&) = delete;
    EndOnTermination& operator=(const EndOnTermination&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};
