#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "store/UserRecords.h"

// The background mode's record of work breaks, written into the users' store as it is noted:
// each offer, each Skip, each Start and each natural break. The store is opened for writing only
// while notes are written, and closed again, so that the readings of the settings stay with a
// reader of their own and never wait behind a write. A store another program holds keeps the
// notes in order here, and they are tried again a little later (the wait doubling up to ten
// minutes), so none is lost while this runs; a note the store refuses for good (the user is no
// longer registered, a store of a newer program) is dropped.
class BreakNotes : public QObject {
    Q_OBJECT
public:
    // `retryMs`: the first wait before notes the store did not take are tried again.
    explicit BreakNotes(QString storePath, int retryMs = 5000);

    void note(const QString& userName, const WorkBreakEvent& event);
    // Notes not yet written.
    qsizetype waiting() const { return notes_.size(); }

private:
    struct Note {
        QString userName;
        WorkBreakEvent event;
    };
    void write();

    QString storePath_;
    QList<Note> notes_;
    QTimer retry_;
    int firstRetryMs_;
    int nextRetryMs_;
};
