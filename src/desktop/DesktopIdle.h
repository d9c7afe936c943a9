#pragma once

#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "desktop/IdleSource.h"

class QDBusMessage;

// The desktop's services that tell whether the person is at the computer, and whether a break
// would disturb them. The idle sources of the desktops each answer presence() from one service,
// or none when that service is not there or does not answer within a second; each can also tell
// when the person comes back, so that nothing has to ask while they are away.

// GNOME's idle monitor (org.gnome.Mutter.IdleMonitor): the idle time in milliseconds; the person
// coming back is its user-active watch firing.
class MutterIdleSource : public QObject, public IdleSource {
    Q_OBJECT
public:
    explicit MutterIdleSource(QDBusConnection bus = QDBusConnection::sessionBus());
    std::optional<Presence> presence() override;
    // Asks the monitor to tell of the next input; false when it cannot (no monitor).
    bool watchReturn();

signals:
    void returned();

private slots:
    void watchFired(uint id);

private:
    QDBusConnection bus_;
    uint watch_ = 0;
};

// The freedesktop screen saver (org.freedesktop.ScreenSaver) of KDE, Xfce and others: the idle
// time (GetSessionIdleTime, in seconds) and the saver or lock on (GetActive, ActiveChanged), which
// is away.
class ScreenSaverIdleSource : public QObject, public IdleSource {
    Q_OBJECT
public:
    explicit ScreenSaverIdleSource(QDBusConnection bus = QDBusConnection::sessionBus());
    std::optional<Presence> presence() override;

signals:
    // The saver or lock went off.
    void returned();

private slots:
    void activeChanged(bool active);

private:
    QDBusConnection bus_;
};

// logind's session (org.freedesktop.login1 on the system bus): away while it is locked
// (LockedHint) or not the active session; idle since IdleSinceHint while IdleHint holds.
class LogindIdleSource : public QObject, public IdleSource {
    Q_OBJECT
public:
    explicit LogindIdleSource(QDBusConnection bus = QDBusConnection::systemBus());
    std::optional<Presence> presence() override;

signals:
    // The session's hints changed.
    void changed();

private slots:
    void propertiesChanged(const QDBusMessage& message);

private:
    QDBusConnection bus_;
};

// Whether the desktop holds notifications back (do not disturb): the `Inhibited` property of
// the notification server, where it has one.
class NotificationInhibition : public QObject {
    Q_OBJECT
public:
    explicit NotificationInhibition(QDBusConnection bus = QDBusConnection::sessionBus());

    // False where the server has no such property, or there is no server.
    bool inhibited();

signals:
    // The server's properties changed: inhibited() may answer otherwise now.
    void changed();

private slots:
    void propertiesChanged(const QDBusMessage& message);

private:
    QDBusConnection bus_;
};

// The desktop's idle sources in order: the idle time of the first that answers; away when any
// that answers says so (a lock is a lock wherever it is seen).
class DesktopIdle : public IdleSource {
public:
    explicit DesktopIdle(std::vector<IdleSource*> sources) : sources_(std::move(sources)) { }
    std::optional<Presence> presence() override;

private:
    std::vector<IdleSource*> sources_;
};
