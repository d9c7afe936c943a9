// What the background reminders cost: `pravanta --reminders` for a desktop user with one reminder
// due a few seconds ahead, on a private session bus with a notification service. Prints the peak
// memory while it starts and sends the reminder, and the processor time it then uses while it
// waits for the next one.
//   bench_reminders <program> [seconds to watch it wait]
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ProcFiles.h"
#include "reminders/PrivateNotifications.h"
#include "reminders/RemindersFixture.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_reminders <program> [seconds to watch it wait]\n");
        return 2;
    }
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
    QTemporaryDir temp;
    PrivateBus bus;
    FakeNotificationService service;
    if (!temp.isValid() || bus.address.isEmpty() || !service.serveOn(bus.connect()) ||
        !makeStoreWithReminder(temp.filePath(QStringLiteral("data/Pravanta/users.sqlite")), 3)) {
        std::fprintf(stderr, "could not set up the desktop user and the bus\n");
        return 1;
    }
    QProcess background;
    background.setProcessEnvironment(desktopUserIn(temp, bus.address));
    background.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    background.start(QString::fromLocal8Bit(argv[1]),
        {QStringLiteral("--reminders"), QStringLiteral("--program"), writeStandIn(temp)});
    if (!background.waitForStarted(5000) ||
        !QTest::qWaitFor([&] { return !service.shown.isEmpty(); }, 15000)) {
        std::fprintf(stderr, "no reminder came\n");
        return 1;
    }
    const QString pid = QString::number(background.processId());
    std::printf("reminder shown %.1f s after the start: \"%s\" / \"%s\"\n",
        static_cast<double>(clock.elapsed()) / 1000.0, qPrintable(service.shown[0].summary),
        qPrintable(service.shown[0].body));
    QTest::qWait(1000);
    const long ticksBefore = cpuTicks(pid);
    QTest::qWait(idleSeconds * 1000);
    const long ticksWaiting = cpuTicks(pid) - ticksBefore;
    for (const char* field : {"VmHWM", "VmRSS"}) {
        const long kb = statusKb(pid, field);
        std::printf("%s (%s): %ld kB, %.1f MiB\n",
            field[2] == 'H' ? "peak memory" : "resident while waiting", field, kb,
            static_cast<double>(kb) / 1024.0);
    }
    std::printf("processor time while waiting %d s: %ld clock ticks (%ld per second)\n",
        idleSeconds, ticksWaiting, sysconf(_SC_CLK_TCK));
    background.kill();
    background.waitForFinished(3000);
    return 0;
}
