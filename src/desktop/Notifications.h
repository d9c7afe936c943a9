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

    // An action offered beside the message: the key it is answered with, and its label.
    struct Choice {
        QString key;
        QString label;
    };
    // Shows the message with its choices; `answered` gets the key of the one taken, or an empty
    // key when the message is closed without one. Without a notification service nothing is shown
    // and `answered` never runs.
    virtual void ask(const QString& summary, const QString& body, const QList<Choice>& choices,
        std::function<void(const QString& key)> answered) = 0;
};

// The freedesktop notification service on the session bus.
class DBusNotifications : public QObject, public Notifications {
    Q_OBJECT
public:
    DBusNotifications();

    void notify(const QString& summary, const QString& body, const QString& actionLabel,
        std::function<void()> act) override;
    void ask(const QString& summary, const QString& body, const QList<Choice>& choices,
        std::function<void(const QString& key)> answered) override;

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    // What answers the notifications shown and not yet closed, by the service's number.
    QHash<uint, std::function<void(const QString& key)>> answers_;
};
