// The baseline for the start-up benchmark: what any Qt Widgets program pays to put one window on
// the screen painting the program's splash picture, and nothing more: a window of the splash's
// size whose paint event draws the same artwork.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "app/frmSplash.h"
#include "controls/Artwork.h"
#include "controls/DisplayMetrics.h"
#include "controls/Twips.h"

namespace {
class PictureWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        artwork::paint(painter, rect(), QStringLiteral("splash"));
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ScreenMetrics display;
    PictureWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const QSizeF size = frmSplash::designSize();
    twips::setWindowSize(&window, size.width(), size.height(), display);
    window.show();
    return QApplication::exec();
}
