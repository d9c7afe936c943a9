#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A private session bus, ended with its owner.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
        // If the daemon does not start or print within the time allowed, address stays empty;
        // callers check for that before they connect.
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
            address = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus()
    {
        // The named connection is dropped before the daemon is killed, so no cached connection
        // outlives the bus it points at.
        QDBusConnection::disconnectFromBus(QStringLiteral("private"));
        daemon_.kill();
        daemon_.waitForFinished(3000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Every call uses the name "private", so Qt hands back the same cached connection each time
    // rather than opening a new one.
    QDBusConnection connect() { return QDBusConnection::connectToBus(address, "private"); }

    QString address;

private:
    QProcess daemon_;
};

// A notification service of the freedesktop kind that keeps what it is asked to show.
class FakeNotificationService : public QDBusVirtualObject {
public:
    struct Shown {
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;

    // Takes the desktop's notification service name on the connection.
    bool serveOn(QDBusConnection connection)
    {
        connection_ = connection;
        return connection.registerVirtualObject(kPath, this) &&
            connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // The user clicks an action of a notification shown.
    void invokeAction(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "ActionInvoked");
        signal << id << key;
        connection_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> arguments = message.arguments();
        QDBusMessage reply;
        // Notify carries eight arguments: app name, replaced id, icon, summary, body, actions,
        // hints and timeout, which is why summary, body and actions are taken from indices 3 to 5.
        if (message.member() == "Notify" && arguments.size() == 8) {
            shown.append(
                {arguments[3].toString(), arguments[4].toString(), arguments[5].toStringList()});
            // The id returned is the count shown so far, so the first notification gets 1, the id
            // the tests pass to invokeAction.
            reply = message.createReply(QVariant::fromValue(static_cast<uint>(shown.size())));
        } else if (message.member() == "GetCapabilities") {
            reply = message.createReply(QStringList{"actions", "body"});
        } else if (message.member() == "CloseNotification") {
            reply = message.createReply();
        } else {
            // Returning false leaves any other method unanswered here, for Qt D-Bus to handle.
            return false;
        }
        return connection.send(reply);
    }

private:
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";
    // Stays an unconnected connection until serveOn sets it; invokeAction sends nothing useful
    // before that.
    QDBusConnection connection_{QString()};
};
