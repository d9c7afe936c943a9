#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>

// The engine tests play the media made at build time from a program folder of their own, with
// the real plugins from the build's program folder.
namespace engines {

inline QString pluginFolder()
{
    return QStringLiteral(PRAVANTA_PLUGIN_DIR);
}

// A program folder whose Courses folder holds tone.wav (1 s), long.wav (4 s), clip.avi (1.5 s,
// 160 x 120, MPEG-4 with PCM sound) and tour.swf (2 s, 160 x 120, with sound).
inline QString programFolder()
{
    return QStringLiteral(PRAVANTA_FIXTURE_DIR);
}

// A course path as the program forms it.
inline QString coursePath(const QString& name)
{
    return programFolder() + QStringLiteral("\\Courses\\") + name;
}

// Runs a real event loop until `done` holds or the time is up, as the program runs. (Qt Test's
// waits process events without sleeping in the event loop, and GStreamer's messages then arrive
// late.)
template <typename Predicate> bool waitFor(Predicate done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) {
            loop.quit();
        }
    });
    check.start(5);
    if (!done()) {
        loop.exec();
    }
    return done();
}

// Runs the event loop for a while.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace engines
