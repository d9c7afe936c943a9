// What the background mode's work breaks cost over an hour at the computer: `pravanta
// --reminders` for a desktop user with work breaks on, on a private session bus with a stand-in
// of GNOME's idle monitor, of the freedesktop screen saver (the lock) and of the notification
// server. The hour is twenty minutes at work, twenty away from the computer and twenty with the
// screen locked, each played in a few real minutes (see bench/README.md): the idle threshold of
// three minutes is kept, so that the program sees the absence as it would. Prints the peak memory,
// the processor time of each part, and how often the program looked at the desktop while the
// person worked, beside the goals.
//   bench_work_breaks <program> [seconds each twenty minutes take, 240]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ProcFiles.h"
#include "reminders/PrivateNotifications.h"
#include "reminders/RemindersFixture.h"

namespace {
// GNOME's idle monitor as the bench plays the person: the idle time it is told, the looks it is
// asked, and the watch for the person's return.
class IdleMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    qint64 idleMs = 0;
    int looks = 0;
    uint watch = 0;
    QElapsedTimer watchedSince;
    void comeBack()
    {
        idleMs = 0;
        if (watch != 0) {
            emit WatchFired(watch);
            watch = 0;
        }
    }
public slots:
    quint64 GetIdletime()
    {
        ++looks;
        return static_cast<quint64>(idleMs);
    }
    uint AddUserActiveWatch()
    {
        watch = 7;
        watchedSince.start();
        return watch;
    }
    bool RemoveWatch(uint) { return true; }
signals:
    void WatchFired(uint id);
};

class ScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool active = false;
    void setActive(bool on)
    {
        active = on;
        emit ActiveChanged(on);
    }
public slots:
    uint GetSessionIdleTime() { return 0; }
    bool GetActive() { return active; }
signals:
    void ActiveChanged(bool active);
};

// A store with ASHA, her reminders off and her work breaks on every day in hours around now: a
// break after twenty minutes of work.
bool makeStoreWithWorkBreaks(const QString& path)
{
    if (!makeStoreWithReminder(path, 3600)) {
        return false;
    }
    UserStores store(path);
    WorkBreakSetting breaks;
    breaks.on = true;
    breaks.days = WorkBreakSetting::kEveryDay;
    const QTime now = QTime::currentTime();
    breaks.from = QTime(now.hour(), 0).addSecs(-3600);
    breaks.until = QTime(now.hour(), 0).addSecs(3 * 3600);
    breaks.minutes = WorkBreakSetting::kShortestWork;
    return store.reminderSettings.setReminder(
               QStringLiteral("ASHA"), ReminderSetting{false, 1, QTime(7, 0)}) &&
        store.workBreaks.setWorkBreaks(QStringLiteral("ASHA"), breaks);
}

void report(const char* part, int seconds, long ticks, const char* goal)
{
    std::printf("  %-34s %4d s  %4ld clock ticks   %s\n", part, seconds, ticks, goal);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_work_breaks <program> [seconds a part takes]\n");
        return 2;
    }
    const int part = std::max(argc > 2 ? std::atoi(argv[2]) : 240, 240);
    QTemporaryDir temp;
    PrivateBus bus;
    QDBusConnection connection = bus.connect();
    FakeNotificationService notifications;
    IdleMonitor monitor;
    ScreenSaver saver;
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals;
    const auto failed = [](const char* what) {
        std::fprintf(stderr, "could not set up %s\n", what);
        return 1;
    };
    if (!temp.isValid() || bus.address.isEmpty()) {
        return failed("the session bus");
    }
    if (!notifications.serveOn(connection)) {
        return failed("the notification server");
    }
    if (!connection.registerObject("/org/gnome/Mutter/IdleMonitor/Core", &monitor, exported) ||
        !connection.registerService("org.gnome.Mutter.IdleMonitor") ||
        !connection.registerObject("/org/freedesktop/ScreenSaver", &saver, exported) ||
        !connection.registerService("org.freedesktop.ScreenSaver")) {
        return failed("the idle monitor and the screen saver");
    }
    if (!makeStoreWithWorkBreaks(temp.filePath(QStringLiteral("data/Pravanta/users.sqlite")))) {
        return failed("the desktop user's store");
    }
    QProcessEnvironment env = desktopUserIn(temp, bus.address);
    // The desktop's idle monitor and screen saver tell; the X server is not asked.
    env.remove(QStringLiteral("DISPLAY"));
    QProcess background;
    background.setProcessEnvironment(env);
    background.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    background.start(QString::fromLocal8Bit(argv[1]),
        {QStringLiteral("--reminders"), QStringLiteral("--program"), writeStandIn(temp)});
    // At work: input all the time.
    monitor.idleMs = 500;
    if (!background.waitForStarted(5000) ||
        !QTest::qWaitFor([&] { return monitor.looks > 0; }, 15000)) {
        std::fprintf(stderr, "the background mode did not look at the desktop\n");
        return 1;
    }
    const QString pid = QString::number(background.processId());
    std::printf("the hour: each twenty minutes in %d s; ticks are of %ld a second\n", part,
        sysconf(_SC_CLK_TCK));

    // Twenty minutes at work: the idle time stays short.
    const int looksBefore = monitor.looks;
    long ticks = cpuTicks(pid);
    QTest::qWait(part * 1000);
    const int looksAtWork = monitor.looks - looksBefore;
    report("at work", part, cpuTicks(pid) - ticks, "");

    // Twenty minutes away: no input from now on; the program sees the spell when it reaches the
    // idle threshold (three real minutes) and then waits for the person's return.
    QElapsedTimer away;
    away.start();
    const auto awayIdle = [&] { monitor.idleMs = 500 + away.elapsed(); };
    awayIdle();
    const bool waited = QTest::qWaitFor(
        [&] {
            awayIdle();
            return monitor.watch != 0;
        },
        part * 1000);
    const qint64 seenAfterMs = away.elapsed();
    const int looksBeforeWaiting = monitor.looks;
    ticks = cpuTicks(pid);
    while (away.elapsed() < part * 1000) {
        QTest::qWait(500);
        awayIdle();
    }
    const long ticksAway = cpuTicks(pid) - ticks;
    const int looksAway = monitor.looks - looksBeforeWaiting;
    report("away, once it waits for the return", static_cast<int>((part * 1000 - seenAfterMs) / 1000),
        ticksAway, "goal 0");

    // Twenty minutes locked.
    saver.setActive(true);
    QTest::qWait(1000);
    const int looksBeforeLock = monitor.looks;
    ticks = cpuTicks(pid);
    while (away.elapsed() < 2 * part * 1000) {
        QTest::qWait(500);
        awayIdle();
    }
    const long ticksLocked = cpuTicks(pid) - ticks;
    const int looksLocked = monitor.looks - looksBeforeLock;
    report("locked", part - 1, ticksLocked, "goal 0");

    // Back: the lock ends and the monitor tells of input; the count goes on at once.
    const int looksBeforeReturn = monitor.looks;
    saver.setActive(false);
    monitor.comeBack();
    const bool counted = QTest::qWaitFor([&] { return monitor.looks > looksBeforeReturn; }, 5000);

    const long peakKb = statusKb(pid, "VmHWM");
    const double perMinute = static_cast<double>(looksAtWork) * 60.0 / part;
    std::printf("looks at the desktop while at work: %d in %d s, %.1f a minute (goal <= 1)\n",
        looksAtWork, part, perMinute);
    std::printf("looks while away or locked, once waiting: %d (goal 0)\n", looksAway + looksLocked);
    std::printf("the person's absence seen after %.1f s; the return %s\n",
        static_cast<double>(seenAfterMs) / 1000.0, counted ? "seen at once" : "NOT seen");
    std::printf("peak memory (VmHWM): %ld kB, %.1f MiB (goal <= 20 MB)\n", peakKb,
        static_cast<double>(peakKb) / 1024.0);
    const bool met = waited && counted && ticksAway == 0 && ticksLocked == 0 &&
        looksAway + looksLocked == 0 && perMinute <= 1.0 + 1e-9 && peakKb <= 20 * 1000;
    std::printf("%s\n", met ? "every goal met" : "a goal was MISSED");
    background.kill();
    background.waitForFinished(3000);
    return waited && counted ? 0 : 1;
}

#include "work_breaks.moc"
