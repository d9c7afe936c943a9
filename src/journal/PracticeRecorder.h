#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "store/JournalStore.h"

// Keeps the practice journal of what plays in the technique player. Each practice is written to
// the store as it starts (marked stopped, so a run that dies mid-practice leaves it so) and
// completed as it ends. A practice may hold parts: the whole program holds its techniques, and
// what is heard counts for both.
//
// Heard time comes from the player's position reports: only forward steps of a playing medium
// count, so pauses, a file that never plays and a seek forward add nothing.
//
// Nothing here waits for the store: a write it cannot take now, because another program holds
// it or the disk has no room for it, waits in order with those after it, and they are made when
// the store frees (tried again at the next position report a second later, or at catchUp()).
class PracticeRecorder {
public:
    using Now = std::function<QDateTime()>;

    // A forward step longer than this between two position reports is a seek, not listening.
    static constexpr qint64 kLongestStep = 2000;
    // How often writes that wait are tried again while the player reports.
    static constexpr qint64 kRetryMs = 1000;

    PracticeRecorder(JournalStore& store, Now now);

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
    // Completes every open practice, innermost first. Gives the number of the outermost, for
    // rate(), or 0 when none was open.
    qint64 finishAll(JournalEntry::Outcome outcome);
    // The number of the outermost open practice, or 0, and what has been heard of it.
    qint64 outermost() const;
    qint64 outermostHeardMs() const;
    // How stressed the user felt, 1 to 5, before or after practice `practice`.
    void rate(qint64 practice, bool before, int rating);

    bool recording() const { return !open_.isEmpty(); }
    // Whether writes wait for the store.
    bool waiting() const { return !waiting_.isEmpty(); }
    // Makes the writes that wait, in order, as far as the store takes them.
    void catchUp();
    // True once, the first time a write waits because the disk has no room for it: the user is
    // to be told, once, that practice is kept until there is room again.
    bool fullToTell();

private:
    struct Open {
        qint64 practice;
        qint64 heardMs = 0;
    };
    struct Write {
        enum class Kind { Begin, Complete, FeelBefore, FeelAfter };
        Kind kind;
        qint64 practice;
        QString userName{}; // Begin
        JournalEntry entry{}; // Begin
        int value = 0; // the seconds heard (Complete) or the rating
        JournalEntry::Outcome outcome = JournalEntry::Outcome::Stopped;
    };

    void add(qint64 milliseconds);
    void write(Write write);
    // Makes one write; false when the store is held or full and it is to be made again later.
    bool made(const Write& write);
    // Whether the write that failed last is to be made again later.
    bool toWait();

    JournalStore& store_;
    Now now_;
    QList<Open> open_;
    std::optional<qint64> lastPosition_;
    qint64 lastPractice_ = 0;
    // The store's entry number of each practice begun; 0 when the store did not take it.
    QHash<qint64, qint64> entryNo_;
    QList<Write> waiting_;
    QDateTime lastTry_;
    bool full_ = false;
    bool fullTold_ = false;
};

// Where the user left their personal program: when the last whole program in `oldestFirst` (a
// stretch of the user's journal) started `today` or the day before and was stopped part-way,
// the captions of the techniques it played, in the order played; otherwise none.
QStringList stoppedProgram(const QList<JournalEntry>& oldestFirst, const QDate& today);
