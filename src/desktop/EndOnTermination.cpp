/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call of `end` from the event loop. The handler writes
 * one byte into a socket pair, and a notifier on the other end drains it and runs `end`. The pair
 * and the saved handlers are file-level statics, so only one instance can work at a time.
 */
#include "desktop/EndOnTermination.h"

#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The signal handler may only write to a socket; the event loop reads it and ends the program.
int wakeUp[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];

void onSignal(int)
{
    const char byte = 1;
    // The socket is non-blocking, so if the buffer is full the byte is dropped rather than
    // blocking the handler.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
}
} // namespace

EndOnTermination::EndOnTermination(std::function<void()> end)
{
    // If the pair cannot be made, no handler is installed, notifier_ stays null and the destructor
    // does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [end = std::move(end)] {
        char bytes[16];
        // Draining every waiting byte lets signals that arrived together end in one call of `end`.
        while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
        }
        end();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

EndOnTermination::~EndOnTermination()
{
    if (!notifier_) {
        return;
    }
    // The old handlers go back before the sockets close, so no handler writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    notifier_.reset();
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}
