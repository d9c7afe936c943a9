#include <gmock/gmock.h>

#include <QApplication>

#include "engines/ApplicationStart.h"

// The tests of the real engines run in a desktop session of their own (desktop-session), on its
// display, and start as the program does: what the program settles before its application, then
// the application, and nothing of the tests' own.
int main(int argc, char** argv)
{
    prepareApplication();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
