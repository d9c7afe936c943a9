#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/UserStore.h"

// Keeps the practice journal of what plays in the technique player. Each practice is written to
// the store as it starts (marked stopped, so a run that dies mid-practice leaves it so) and
// completed as it ends. A practice may hold parts: the whole program holds its techniques, and
// what is heard counts for both.
//
// Heard time comes from the player's position reports: only forward steps of a playing medium
// count, so pauses, a file that never plays and a seek forward add nothing.
class PracticeRecorder {
public:
    using Now = std::function<QDateTime()>;

    // A forward step longer than this between two position reports is a seek, not listening.
    static constexpr qint64 kLongestStep = 2000;

    PracticeRecorder(UserStore& store, Now now);

    // Starts a practice inside the ones still open. An empty user name (nobody logged in, or a
    // user too young for the program) records nothing. `feelBefore` is how stressed the user
    // said they felt before it (0: not said).
    void start(
        const QString& userName, JournalEntry::Kind kind, const QString& item, int feelBefore = 0);
    // The playing medium is at `position` milliseconds.
    void heard(qint64 position);
    // The medium played to its end, `duration` milliseconds long; the next one starts afresh.
    void mediumEnded(qint64 duration);
    // Completes the innermost open practice.
    void finish(JournalEntry::Outcome outcome);
    // Completes every open practice, innermost first. Gives the entry number of the outermost,
    // or 0 when none was open or written.
    qint64 finishAll(JournalEntry::Outcome outcome);

    bool recording() const { return !open_.isEmpty(); }

private:
    struct Open {
        qint64 entryNo;
        qint64 heardMs = 0;
    };

    void add(qint64 milliseconds);

    UserStore& store_;
    Now now_;
    QList<Open> open_;
    std::optional<qint64> lastPosition_;
};

// Where the user left their personal program: when the last whole program in `oldestFirst` (a
// stretch of the user's journal) started `today` or the day before and was stopped part-way,
// the captions of the techniques it played, in the order played; otherwise none.
QStringList stoppedProgram(const QList<JournalEntry>& oldestFirst, const QDate& today);
