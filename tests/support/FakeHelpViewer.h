#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "engines/HelpViewer.h"

// Records each request for help and shows nothing, as for a help file that is not there.
class FakeHelpViewer : public HelpViewer {
public:
    struct Request {
        QString file;
        QPointer<QWidget> owner;
        QString topic; // empty for the default topic
    };

    bool showTopic(const QString& file, const QString& topic, QWidget* owner) override;

    QList<Request> requests;
};
