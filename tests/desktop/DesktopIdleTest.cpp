/*
 * Tests the desktop presence sources against objects served on the test's session bus, and against
 * the running X server. Each D-Bus test registers a StandIn* object through StandInService, builds
 * the source under test, changes the object's atomic fields and checks what the source reports;
 * signals are raised inside service.act. DesktopIdle is checked with FakeIdleSource objects,
 * PlayingWatch with a second bus connection, and the X11Session tests drive real input and root
 * window properties with xdotool, xset and xprop, so they need a display with those tools.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include "desktop/DesktopIdle.h"
#include "desktop/PlayingName.h"
#include "desktop/StandInService.h"
#include "desktop/X11Session.h"
#include "support/FakeIdleSource.h"

// Stand-ins for the desktops' services, on the test's own session bus. Each answers from what the
// test set and records what it was asked; it runs on a thread of its own, so that the source's
// blocking call is answered while the test's thread waits for it.

class StandInMutter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    // Atomic because the test's thread writes these while the service's thread answers calls with
    // them.
    std::atomic<quint64> idle{0};
    std::atomic<int> watchesAdded{0};
public slots:
    quint64 GetIdletime() { return idle; }
    // Watch ids start at 7: the first call returns 6 + 1, which is the id the test later fires.
    uint AddUserActiveWatch() { return static_cast<uint>(6 + ++watchesAdded); }
    void fire(uint id) { emit WatchFired(id); }
signals:
    void WatchFired(uint id);
};

class StandInScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Given in seconds; the source is expected to report 42 as 42000 ms.
    std::atomic<uint> idleSeconds{0};
    std::atomic<bool> active{false};
public slots:
    uint GetSessionIdleTime() { return idleSeconds; }
    bool GetActive() { return active; }
    void change(bool on) { emit ActiveChanged(on); }
signals:
    void ActiveChanged(bool active);
};

// Answers only through its properties; IdleSinceHint is taken in microseconds since the epoch, as
// the test fills it.
class StandInSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
    Q_PROPERTY(bool Active READ isActive)
    Q_PROPERTY(bool IdleHint READ idleHint)
    Q_PROPERTY(quint64 IdleSinceHint READ idleSinceHint)
public:
    bool lockedHint() const { return locked; }
    bool isActive() const { return active; }
    bool idleHint() const { return idle; }
    quint64 idleSinceHint() const { return idleSince; }
    std::atomic<bool> locked{false};
    std::atomic<bool> active{true};
    std::atomic<bool> idle{false};
    std::atomic<quint64> idleSince{0};
};

class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ isInhibited)
public:
    bool isInhibited() const { return inhibited; }
    std::atomic<bool> inhibited{false};
public slots:
    // Tells of a change of Inhibited as a server does.
    void announce()
    {
        // The standard properties signal: the interface, a map of changed values, and an empty
        // list of invalidated names.
        StandInService::signal("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.DBus.Properties", "PropertiesChanged",
            {QString("org.freedesktop.Notifications"), QVariantMap{{"Inhibited", bool(inhibited)}},
                QStringList()});
    }
};

namespace {

TEST(DesktopIdle, GnomesIdleMonitorGivesTheIdleTimeAndTellsOfTheReturn)
{
    auto* mutter = new StandInMutter;
    StandInService service(
        "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", mutter);
    ASSERT_TRUE(service.registered());
    MutterIdleSource source;
    mutter->idle = 123456;
    // Presence holds the idle time in milliseconds, then whether the user counts as away.
    EXPECT_EQ(source.presence(), (Presence{123456, false}));

    QSignalSpy returned(&source, &MutterIdleSource::returned);
    EXPECT_TRUE(source.watchReturn());
    // A second call while a watch is pending succeeds without adding a watch, which the count of 1
    // checks.
    EXPECT_TRUE(source.watchReturn()); // one watch at a time
    EXPECT_EQ(mutter->watchesAdded, 1);
    // Id 99 was never handed to this source, so it must not be told as a return.
    service.act([mutter] { mutter->fire(99); }); // another client's watch
    service.act([mutter] { mutter->fire(7); });
    ASSERT_TRUE(returned.wait(5000));
    // The short wait after the first signal lets a stray second one arrive, so the count of 1
    // proves id 99 was ignored.
    QTest::qWait(100);
    EXPECT_EQ(returned.count(), 1);
}

TEST(DesktopIdle, TheScreenSaverGivesIdleSecondsAndItsLockIsAway)
{
    auto* saver = new StandInScreenSaver;
    StandInService service("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", saver);
    ASSERT_TRUE(service.registered());
    ScreenSaverIdleSource source;
    saver->idleSeconds = 42;
    EXPECT_EQ(source.presence(), (Presence{42000, false}));
    saver->active = true;
    // An active screen saver makes the user away while the idle time stays the same.
    EXPECT_EQ(source.presence(), (Presence{42000, true}));

    QSignalSpy returned(&source, &ScreenSaverIdleSource::returned);
    service.act([saver] { saver->change(true); });
    service.act([saver] { saver->change(false); });
    ASSERT_TRUE(returned.wait(5000));
    QTest::qWait(100);
    // Of the two changes of ActiveChanged, only one is told as a return.
    EXPECT_EQ(returned.count(), 1);
}

TEST(DesktopIdle, ALockedOrInactiveLogindSessionIsAway)
{
    auto* session = new StandInSession;
    StandInService service("org.freedesktop.login1", "/org/freedesktop/login1/session/auto", session);
    ASSERT_TRUE(service.registered());
    LogindIdleSource source(QDBusConnection::sessionBus());
    // With no idle hint the session gives 0 ms and, unlocked and active, not away.
    EXPECT_EQ(source.presence(), (Presence{0, false}));
    session->locked = true;
    EXPECT_EQ(source.presence(), (Presence{0, true}));
    session->locked = false;
    session->active = false;
    EXPECT_EQ(source.presence(), (Presence{0, true}));
    session->active = true;
    session->idle = true;
    // Ten minutes ago, in milliseconds times 1000; the source must turn it back into about 600000
    // ms, within 5 s.
    session->idleSince = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch() - 600000) * 1000;
    const std::optional<Presence> idle = source.presence();
    ASSERT_TRUE(idle);
    EXPECT_NEAR(static_cast<double>(idle->idleMs), 600000.0, 5000.0);
    // An idle hint alone does not make the user away.
    EXPECT_FALSE(idle->away);
}

TEST(DesktopIdle, AServiceThatIsNotThereAnswersNothingAtOnce)
{
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(MutterIdleSource().presence(), std::nullopt);
    EXPECT_FALSE(MutterIdleSource().watchReturn());
    EXPECT_EQ(ScreenSaverIdleSource().presence(), std::nullopt);
    EXPECT_EQ(LogindIdleSource(QDBusConnection::sessionBus()).presence(), std::nullopt);
    // The whole set must finish within a second, so no source waits out a bus timeout for a
    // missing service.
    EXPECT_LT(took.elapsed(), 1000);
}

TEST(DesktopIdle, TheFirstThatAnswersGivesTheIdleTimeAndALockAnywhereIsAway)
{
    FakeIdleSource silent;
    silent.said.reset();
    FakeIdleSource monitor;
    monitor.said = Presence{5000, false};
    FakeIdleSource session;
    session.said = Presence{0, false};
    DesktopIdle desktop({&silent, &monitor, &session});
    // silent gives nothing, so monitor's 5000 ms is taken; session's away is joined in on the next
    // call.
    EXPECT_EQ(desktop.presence(), (Presence{5000, false}));
    session.said = Presence{0, true};
    EXPECT_EQ(desktop.presence(), (Presence{5000, true}));
    monitor.said.reset();
    // With monitor gone, session is the first to answer and its 0 ms is taken.
    EXPECT_EQ(desktop.presence(), (Presence{0, true}));
    session.said.reset();
    // When no source answers, the desktop answers nothing.
    EXPECT_EQ(desktop.presence(), std::nullopt);
}

TEST(DesktopIdle, NotificationsHeldBackAreSeenAndTheirChangeIsTold)
{
    // Before anything is registered, a missing server reads as not inhibited.
    EXPECT_FALSE(NotificationInhibition().inhibited()) << "no notification server";
    auto* server = new StandInNotifications;
    StandInService service(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", server);
    ASSERT_TRUE(service.registered());
    NotificationInhibition inhibition;
    EXPECT_FALSE(inhibition.inhibited());
    QSignalSpy changed(&inhibition, &NotificationInhibition::changed);
    server->inhibited = true;
    service.act([server] { server->announce(); });
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(inhibition.inhibited());
}

int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 when the tool does not start or runs past 10 s, so ASSERT_EQ against 0 fails.
    return process.waitForFinished(10000) ? process.exitCode() : -1;
}

TEST(DesktopIdle, ACopyPlayingHoldsItsNameAndTheWatchIsToldAtOnce)
{
    PlayingWatch watch;
    EXPECT_FALSE(watch.playing());
    QSignalSpy changed(&watch, &PlayingWatch::changed);
    {
        // The player's copy, on a connection of its own as another process would be.
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "player");
        PlayingName name(other);
        name.hold();
        ASSERT_TRUE(changed.wait(3000));
        EXPECT_TRUE(watch.playing());
        // A watch made while it plays knows it from the start.
        EXPECT_TRUE(PlayingWatch().playing());
        name.release();
        ASSERT_TRUE(changed.wait(3000));
        EXPECT_FALSE(watch.playing());
        name.hold();
        ASSERT_TRUE(changed.wait(3000));
        EXPECT_TRUE(watch.playing());
        // A copy that goes away lets go of it with its connection.
        QDBusConnection::disconnectFromBus("player");
    }
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_FALSE(watch.playing());
}

TEST(DesktopIdle, TheXServerCountsIdleTimeFromRealInputAndItsSaverIsAway)
{
    X11Session x;
    // A real pointer move resets the server's idle counter.
    ASSERT_EQ(run("xdotool", {"mousemove", "100", "100"}), 0);
    const std::optional<Presence> moved = x.presence();
    ASSERT_TRUE(moved) << "the display's screen saver extension did not answer";
    EXPECT_LT(moved->idleMs, 1000);
    EXPECT_FALSE(moved->away);
    QThread::msleep(1500);
    const std::optional<Presence> still = x.presence();
    ASSERT_TRUE(still);
    // After 1.5 s of no input the counter must read at least 1400 ms, leaving room for timer
    // slack.
    EXPECT_GE(still->idleMs, 1400);
    ASSERT_EQ(run("xdotool", {"mousemove", "200", "200"}), 0);
    EXPECT_LT(x.presence()->idleMs, 1000);

    // Turning the saver on makes the session away; resetting it turns that off.
    ASSERT_EQ(run("xset", {"s", "activate"}), 0);
    EXPECT_TRUE(x.presence()->away);
    ASSERT_EQ(run("xset", {"s", "reset"}), 0);
    EXPECT_FALSE(x.presence()->away);
}

TEST(DesktopIdle, TheXServerTellsOfTheNextInputOnceWithoutBeingAsked)
{
    X11Session x;
    ASSERT_EQ(run("xdotool", {"mousemove", "10", "10"}), 0);
    QThread::msleep(300);
    QSignalSpy back(&x, &X11Session::returned);
    // The watch is armed only after the earlier move and a 300 ms pause, so that move is not what
    // it reports.
    ASSERT_TRUE(x.watchReturn()) << "the display has no idle counter to watch";
    EXPECT_FALSE(back.wait(1500)) << "told of a return without input";
    ASSERT_EQ(run("xdotool", {"mousemove", "300", "300"}), 0);
    ASSERT_TRUE(back.wait(3000)) << "the input was not told";
    // Told once: further input is not told until it is watched for again.
    ASSERT_EQ(run("xdotool", {"mousemove", "20", "20"}), 0);
    EXPECT_FALSE(back.wait(1000));
    EXPECT_EQ(back.size(), 1);
    QThread::msleep(300);
    // After the one report the watch must be armed again before the next move is told.
    ASSERT_TRUE(x.watchReturn());
    ASSERT_EQ(run("xdotool", {"mousemove", "40", "40"}), 0);
    EXPECT_TRUE(back.wait(3000));
    EXPECT_EQ(back.size(), 2);
}

TEST(DesktopIdle, AFullScreenWindowWithTheFocusIsSeen)
{
    X11Session x;
    // No window manager says which window has the focus: it cannot be told.
    EXPECT_EQ(x.fullScreenFocused(), std::nullopt);
    // The root window as the focused one, as a window manager would name it.
    QProcess info;
    info.start("xwininfo", {"-root"});
    ASSERT_TRUE(info.waitForFinished(10000));
    // Takes the hex id that follows "Window id: " in xwininfo's output.
    const QString root = QString::fromLatin1(info.readAllStandardOutput())
                             .section("Window id: ", 1)
                             .section(' ', 0, 0);
    ASSERT_FALSE(root.isEmpty());
    // Naming the root window as the active one lets the test set its state with xprop.
    ASSERT_EQ(run("xprop", {"-root", "-format", "_NET_ACTIVE_WINDOW", "32x", "-set",
                  "_NET_ACTIVE_WINDOW", root}),
        0);
    EXPECT_EQ(x.fullScreenFocused(), false);
    ASSERT_EQ(run("xprop", {"-root", "-format", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                  "_NET_WM_STATE_FULLSCREEN"}),
        0);
    // Only the full screen state counts; setting the state to above instead makes it false again.
    EXPECT_EQ(x.fullScreenFocused(), true);
    ASSERT_EQ(run("xprop", {"-root", "-format", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                  "_NET_WM_STATE_ABOVE"}),
        0);
    EXPECT_EQ(x.fullScreenFocused(), false);
    // A focused window that is gone is not full screen, and the program goes on.
    ASSERT_EQ(run("xprop", {"-root", "-format", "_NET_ACTIVE_WINDOW", "32x", "-set",
                  "_NET_ACTIVE_WINDOW", "0x3fffff1"}),
        0);
    EXPECT_EQ(x.fullScreenFocused(), false);
}

} // namespace

#include "DesktopIdleTest.moc"
