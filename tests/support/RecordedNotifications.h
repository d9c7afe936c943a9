#pragma once

#include <QList>

#include "desktop/Notifications.h"

// A notification service that keeps what it was asked to show; a test takes an action by calling
// what was handed with it.
class RecordedNotifications : public Notifications {
public:
    struct Shown {
        QString summary;
        QString body;
        std::function<void()> act;
    };
    void notify(const QString& summary, const QString& body, const QString&,
        std::function<void()> act) override
    {
        shown.append({summary, body, std::move(act)});
    }
    QList<Shown> shown;

    struct Asked {
        QString summary;
        QString body;
        QList<Choice> choices;
        std::function<void(const QString& key)> answered;
    };
    void ask(const QString& summary, const QString& body, const QList<Choice>& choices,
        std::function<void(const QString& key)> answered) override
    {
        asked.append({summary, body, choices, std::move(answered)});
    }
    QList<Asked> asked;
};
