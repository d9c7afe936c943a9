#include <gmock/gmock.h>

#include <QApplication>

// Screen tests need a QApplication. They run offscreen unless the caller asks for a real
// display server by setting QT_QPA_PLATFORM.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
