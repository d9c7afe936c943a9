// Speed of the media and browser plugins as the screens use them: from Open to the player
// playing, and from navigate to a course page loaded in a browser that already shows one.
// Prints min / median / max of each figure.
//
//   bench_engines <folder of the plugins> [runs]
//
// The plugins are those of a build folder; the media and pages are made with ffmpeg in a
// temporary program folder. Runs in the desktop session it is started in (its target gives it
// one of its own).
#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include "engines/ApplicationStart.h"
#include "engines/BrowserLoader.h"
#include "engines/MediaLoader.h"

namespace {

// Runs the event loop until `done` holds; false after `timeoutMs`.
template <typename Predicate> bool waitFor(Predicate done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    check.start(1);
    if (!done()) {
        loop.exec();
    }
    return done();
}

void report(const char* what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-58s no figure\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s min %6.1f  median %6.1f  max %6.1f ms  (%zu runs)\n", what, ms.front(),
        ms[ms.size() / 2], ms.back(), ms.size());
}

bool ffmpeg(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("ffmpeg"),
               QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
                   arguments) == 0;
}

// Makes the course the figures are taken with: a sound, a video and two pages with a picture.
bool makeCourse(const QString& folder)
{
    const QDir courses(folder + QStringLiteral("/Courses"));
    if (!QDir().mkpath(courses.path())) {
        return false;
    }
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(courses.filePath(QStringLiteral("picture.png")));
    for (const char* name : {"first", "second"}) {
        QFile page(courses.filePath(QStringLiteral("%1.htm").arg(QLatin1String(name))));
        if (!page.open(QIODevice::WriteOnly)) {
            return false;
        }
        QByteArray text = "<html><head><title>" + QByteArray(name) +
            "</title></head><body><h1>Breathing</h1><img src=\"picture.png\">";
        for (int i = 0; i < 40; ++i) {
            text += "<p>Sit straight, close the eyes and breathe slowly through the nose.</p>";
        }
        page.write(text + "</body></html>");
    }
    // Two of each, since a playlist opens one file after another.
    const QString sine = QStringLiteral("sine=frequency=440:sample_rate=22050:duration=3");
    const QStringList sound{
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sine};
    const QStringList video =
        QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=320x240:rate=25:duration=3")} +
        sound +
        QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le")};
    for (const char* name : {"1", "2"}) {
        const QString n = QLatin1String(name);
        if (!ffmpeg(sound + QStringList{courses.filePath(QStringLiteral("sound%1.wav").arg(n))}) ||
            !ffmpeg(video + QStringList{courses.filePath(QStringLiteral("video%1.avi").arg(n))})) {
            return false;
        }
    }
    return true;
}

void benchPlayer(const QString& plugins, const QString& course, int runs)
{
    QWidget screen;
    QElapsedTimer clock;
    clock.start();
    MediaLoader loader(plugins, CourseFiles(course));
    MediaPlayer* player = loader.create(&screen);
    const double made = clock.nsecsElapsed() / 1e6;
    if (!player) {
        std::printf("no media plugin in %s\n", qPrintable(plugins));
        return;
    }
    std::printf("%-58s %6.1f ms\n", "media plugin loaded and first player made", made);
    auto* engine = player->widget()->findChild<QMediaPlayer*>();
    screen.resize(320, 240);
    screen.show();

    for (const char* kind : {"sound%1.wav", "video%1.avi"}) {
        std::vector<double> started;
        std::vector<double> moving;
        for (int run = 0; run < runs; ++run) {
            // What plays is replaced, as in a playlist, once it has played a while.
            waitFor([&] { return false; }, 200);
            const QString file = QString::fromLatin1(kind).arg(run % 2 + 1);
            clock.restart();
            player->Open(course + QStringLiteral("\\Courses\\") + file);
            if (waitFor(
                    [&] {
                        return engine->playbackState() == QMediaPlayer::PlayingState &&
                            engine->mediaStatus() == QMediaPlayer::BufferedMedia;
                    },
                    5000)) {
                started.push_back(clock.nsecsElapsed() / 1e6);
            }
            if (waitFor([&] { return player->position() > 0; }, 5000)) {
                moving.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
        const QString name = QString::fromLatin1(kind).arg(QStringLiteral("N"));
        report(qPrintable(QStringLiteral("Open %1 -> playing").arg(name)), started);
        report(qPrintable(QStringLiteral("Open %1 -> first position reported").arg(name)), moving);
    }
    player->Stop();
}

void benchBrowser(const QString& plugins, const QString& course, int runs)
{
    QWidget screen;
    screen.resize(800, 600);
    QElapsedTimer clock;
    clock.start();
    BrowserLoader loader(plugins, CourseFiles(course));
    Browser* browser = loader.create(&screen);
    auto* view = browser ? qobject_cast<QWebEngineView*>(browser->widget()) : nullptr;
    if (!view) {
        std::printf("no browser plugin in %s\n", qPrintable(plugins));
        return;
    }
    view->resize(480, 366);
    screen.show();
    int loads = 0;
    bool loaded = false;
    QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) {
        ++loads;
        loaded = ok;
    });
    const auto show = [&](const char* page) {
        const int before = loads;
        browser->navigate(course + QStringLiteral("\\Courses\\") + QLatin1String(page));
        return waitFor([&] { return loads > before; }, 20000) && loaded;
    };
    if (show("first.htm")) {
        std::printf("%-58s %6.1f ms\n", "browser plugin loaded, first course page loaded",
            clock.nsecsElapsed() / 1e6);
    }
    std::vector<double> shown;
    for (int run = 0; run < runs; ++run) {
        clock.restart();
        if (show(run % 2 ? "first.htm" : "second.htm")) {
            shown.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    report("navigate course page in a running browser -> loaded", shown);
}

} // namespace

int main(int argc, char** argv)
{
    // Started as the program starts, in the desktop session it is given (desktop-session).
    prepareApplication();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder> [runs]\n", argv[0]);
        return 2;
    }
    const QString plugins = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    QTemporaryDir course;
    if (!course.isValid() || !makeCourse(course.path())) {
        std::fprintf(stderr, "could not make the course (is ffmpeg installed?)\n");
        return 1;
    }
    benchPlayer(plugins, course.path(), runs);
    benchBrowser(plugins, course.path(), runs);
    return 0;
}
