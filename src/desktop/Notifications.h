#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QString>

// The desktop's notifications: a short message beside the user's work, with one action.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Shows the message, its summary and body as plain text; `act` runs when the user takes the
    // action. Without a notification service nothing is shown and nothing runs.
    virtual void notify(const QString& summary, const QString& body, const QString& actionLabel,
        std::function<void()> act) = 0;
};

// The freedesktop notification service on the session bus.
class DBusNotifications : public QObject, public Notifications {
    Q_OBJECT
public:
    DBusNotifications();

    void notify(const QString& summary, const QString& body, const QString& actionLabel,
        std::function<void()> act) override;

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    // The actions of the notifications shown and not yet closed, by the service's number.
    QHash<uint, std::function<void()>> actions_;
};
