#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QTimer>

#include "desktop/EndOnTermination.h"

namespace {

// The desktop's logout sends SIGTERM: the program ends from its event loop as its Exit ends it,
// instead of dying where the signal found it.
TEST(EndOnTerminationTest, ATerminationSignalEndsTheProgramFromItsEventLoop)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        int ends = 0;
        const EndOnTermination termination([&ends] {
            ++ends;
            QCoreApplication::exit(0);
        });
        bool timedOut = false;
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        QTimer::singleShot(5000, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(timedOut);
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
