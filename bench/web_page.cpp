// The contender for the home screen's first course page: a window with one web view that shows
// the same page, the web engine started as the program starts it (the browser plugin, loaded on
// first use, as the home screen loads it). The window is shown first; then, as a click would, the
// browser is made and the page asked for. Prints the time from then until the page has loaded
// and until the view has painted it after the load:
//
//   figure page_loaded 1 <ms>
//   figure page_painted 1 <ms>
//
//   bench_web_page <program folder> <page address> [<width> <height>]
//
// The program folder holds the plugins and Courses/.
//
// Runs in the desktop session it is started in; exits with 1 when the page did not load or was
// not painted within a minute.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "PaintProbe.h"
#include "app/CoursePath.h"
#include "engines/ApplicationStart.h"
#include "engines/Browser.h"
#include "engines/BrowserLoader.h"

namespace {
double msSince(bench::Clock::time_point start, bench::Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}
// The browser's first load, followed through its signal by name: this program does not link the
// web engine; the browser plugin brings it, as in the program.
class LoadWatch : public QObject {
    Q_OBJECT
public:
    explicit LoadWatch(QObject* view, std::function<void(bool)> finished)
        : finished_(std::move(finished))
    {
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(finished(bool)));
    }

private slots:
    void finished(bool ok) { finished_(ok); }

private:
    std::function<void(bool)> finished_;
};
} // namespace

int main(int argc, char* argv[])
{
    prepareApplication();
    QApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(
            stderr, "usage: bench_web_page <program folder> <page address> [<width> <height>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QUrl page = QUrl::fromUserInput(QString::fromLocal8Bit(argv[2]));
    const CourseFiles files(appPathFrom(folder));
    BrowserLoader browsers(folder, files);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Web page"));
    window.resize(argc == 5 ? std::atoi(argv[3]) : 640, argc == 5 ? std::atoi(argv[4]) : 480);
    window.show();

    bench::PaintProbe probe;
    bench::Clock::time_point start;
    bench::Clock::time_point loadedAt;
    bool loaded = false;
    std::unique_ptr<LoadWatch> watch;
    QTimer::singleShot(500, &window, [&] {
        start = bench::Clock::now();
        Browser* browser = browsers.create(&window);
        if (!browser) {
            QCoreApplication::exit(1);
            return;
        }
        QWidget* view = browser->widget();
        view->setGeometry(window.rect());
        watch = std::make_unique<LoadWatch>(view, [&, view](bool ok) {
            loadedAt = bench::Clock::now();
            loaded = ok;
            probe.arm([view](QWidget* widget) { return bench::isInside(widget, view); });
            if (!ok) {
                QCoreApplication::exit(1);
            }
        });
        browser->navigate(page.isLocalFile() ? page.toLocalFile() : page.toString());
        view->show();
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &window, [&] {
        if (probe.painted()) {
            QCoreApplication::exit(0);
        }
    });
    check.start(1);
    QTimer::singleShot(60000, &window, [] { QCoreApplication::exit(1); });
    if (QApplication::exec() != 0 || !loaded || !probe.painted()) {
        std::fprintf(stderr, "the page %s did not load and paint\n", qPrintable(page.toString()));
        return 1;
    }
    std::printf("figure page_loaded 1 %.1f\n", msSince(start, loadedAt));
    std::printf("figure page_painted 1 %.1f\n", msSince(start, probe.paintedAt()));
    return 0;
}

#include "web_page.moc"
