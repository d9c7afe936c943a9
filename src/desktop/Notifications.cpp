#include "desktop/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDesktopEntry = QStringLiteral("org.pravanta.Pravanta");
// Taken by a click on the message itself; the second key is the same action as a button.
const QString kDefaultAction = QStringLiteral("default");
const QString kStartAction = QStringLiteral("start");
} // namespace

DBusNotifications::DBusNotifications()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
        SLOT(actionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
        SLOT(notificationClosed(uint, uint)));
}

void DBusNotifications::notify(const QString& summary, const QString& body,
    const QString& actionLabel, std::function<void()> act)
{
    ask(summary, body, {{kDefaultAction, actionLabel}, {kStartAction, actionLabel}},
        [act = std::move(act)](const QString& key) {
            if (!key.isEmpty()) {
                act();
            }
        });
}

void DBusNotifications::ask(const QString& summary, const QString& body,
    const QList<Choice>& choices, std::function<void(const QString& key)> answered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QStringList actions;
    for (const Choice& choice : choices) {
        actions << choice.key << choice.label;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry}};
    // The service reads the body as markup (links, pictures): what the program shows in it,
    // which may name a practice brought in from a user file, goes as the text it is.
    call << QStringLiteral("Pravanta") << 0U << kDesktopEntry << summary << body.toHtmlEscaped()
         << actions << hints << int{-1};
    // Never waits: a service that is missing or slow only leaves the message unshown.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isValid()) {
                answers_.insert(reply.value(), answered);
            }
            finished->deleteLater();
        });
}

void DBusNotifications::actionInvoked(uint id, const QString& action)
{
    const auto found = answers_.constFind(id);
    if (found != answers_.cend()) {
        const std::function<void(const QString&)> answered = *found;
        answers_.remove(id);
        answered(action);
    }
}

void DBusNotifications::notificationClosed(uint id, uint)
{
    const auto found = answers_.constFind(id);
    if (found != answers_.cend()) {
        const std::function<void(const QString&)> answered = *found;
        answers_.remove(id);
        answered(QString());
    }
}
