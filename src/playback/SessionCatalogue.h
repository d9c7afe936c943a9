#pragma once

#include <QString>
#include <QStringList>

// The ready-made, audio-guided sessions: relief sessions for a moment of stress, prevention
// sessions for regular practice. A session is found by its place ("o" office, "h" home) and its
// length in minutes within one kind.
struct PracticeSession {
    enum class Kind { Relief, Prevention };

    Kind kind;
    QString place; // "o" or "h"
    int minutes;
    QString code; // RH-nn / PH-nn for the sessions the menus offer, else empty
    QString heading;
    QString composition;
    // In playing order, each relative to AppPath & "\courses".
    QStringList files;
};

namespace sessionCatalogue {

// Every session of the catalogue, relief sessions first.
const QList<PracticeSession>& all();

// The session of that kind, place and length; null when there is none. The place compares
// exactly: "H" is not "h".
const PracticeSession* find(PracticeSession::Kind kind, const QString& place, int minutes);

// The session with exactly that heading; null when there is none.
const PracticeSession* named(const QString& heading);

// The names of a session's parts, one for each of its files, as its composition gives them
// ("Relaxation 5 Mins."); none when the composition does not name each file.
QStringList parts(const PracticeSession& session);

} // namespace sessionCatalogue
