// The baseline for the start-up benchmark: what any Qt Widgets program pays to put one titled
// window of the login screen's size on the screen, and nothing more.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(600, 450);
    window.show();
    return app.exec();
}
