/*
 * Records nested practices and the time heard in them, writing each change to the journal store
 * through one queue kept in order. start() stacks an Open and queues a Begin. heard() and
 * mediumEnded() credit forward steps to every open practice, and finish() pops the innermost and
 * queues a Complete with its seconds. write() tries at once only into an empty queue. catchUp()
 * stops at the first write the store holds off and notes the time, and heard() tries again after
 * kRetryMs. The recorder's own practice numbers are mapped to the store's entry numbers as each
 * Begin is made, so writes queued before their entry existed still find it.
 */
#include "journal/PracticeRecorder.h"

#include <QTime>

PracticeRecorder::PracticeRecorder(JournalStore& store, Now now)
    : store_(store), now_(std::move(now))
{
}

void PracticeRecorder::start(
    const QString& userName, JournalEntry::Kind kind, const QString& item, int feelBefore)
{
    if (userName.isEmpty()) {
        return;
    }
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.feelBefore = feelBefore;
    const QDateTime now = now_();
    // Kept to the second, as the store keeps it.
    entry.startedAt =
        QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    // A practice the store does not take is still followed, so that its parts nest rightly;
    // it is simply not completed.
    open_.append(Open{++lastPractice_});
    // The first report of the new practice's medium only sets a baseline, so the jump from the
    // last medium's end to this one's start is not counted.
    lastPosition_.reset();
    // The Begin carries the recorder's number, not the store's; made() maps one to the other.
    write({.kind = Write::Kind::Begin,
        .practice = lastPractice_,
        .userName = userName,
        .entry = entry});
}

void PracticeRecorder::add(qint64 milliseconds)
{
    // Each open practice gets the same time, so a technique's seconds count for the program that
    // holds it too.
    for (Open& practice : open_) {
        practice.heardMs += milliseconds;
    }
}

void PracticeRecorder::heard(qint64 position)
{
    if (lastPosition_) {
        const qint64 step = position - *lastPosition_;
        // Reports at 10000 and then 10500 add 500. A step back, or a jump to 15000 (5000 ms, a
        // seek), adds nothing but still becomes the new baseline.
        if (step > 0 && step <= kLongestStep) {
            add(step);
        }
    }
    lastPosition_ = position;
    // Tried again at most once per kRetryMs while reports come, counted from the last failed try.
    if (waiting() && lastTry_.msecsTo(now_()) >= kRetryMs) {
        catchUp();
    }
}

void PracticeRecorder::mediumEnded(qint64 duration)
{
    // Counts the tail after the last report: a report at 59400 and a duration of 60000 add 600, if
    // that is within kLongestStep.
    if (duration > 0) {
        heard(duration);
    }
    lastPosition_.reset();
}

void PracticeRecorder::finish(JournalEntry::Outcome outcome)
{
    if (open_.isEmpty()) {
        return;
    }
    // The innermost practice is the last one appended. The seconds are rounded to the nearest:
    // 1499 ms gives 1, 1500 gives 2.
    const Open practice = open_.takeLast();
    write({.kind = Write::Kind::Complete,
        .practice = practice.practice,
        .value = static_cast<int>((practice.heardMs + 500) / 1000),
        .outcome = outcome});
}

qint64 PracticeRecorder::finishAll(JournalEntry::Outcome outcome)
{
    // Read before the loop empties open_, after which outermost() would give 0.
    const qint64 first = outermost();
    while (!open_.isEmpty()) {
        finish(outcome);
    }
    return first;
}

qint64 PracticeRecorder::outermost() const
{
    return open_.isEmpty() ? 0 : open_.first().practice;
}

qint64 PracticeRecorder::outermostHeardMs() const
{
    return open_.isEmpty() ? 0 : open_.first().heardMs;
}

void PracticeRecorder::rate(qint64 practice, bool before, int rating)
{
    // Practice 0 means there was none (finishAll with nothing open), so nothing is queued.
    if (practice > 0) {
        write({.kind = before ? Write::Kind::FeelBefore : Write::Kind::FeelAfter,
            .practice = practice,
            .value = rating});
    }
}

void PracticeRecorder::write(Write write)
{
    // Behind writes that wait, a write waits too: the store takes them in order.
    waiting_.append(std::move(write));
    // Into a queue that already waits, a write only joins the end, so no Complete or rating
    // reaches the store before its practice's Begin.
    if (waiting_.size() == 1) {
        catchUp();
    }
}

void PracticeRecorder::catchUp()
{
    while (!waiting_.isEmpty()) {
        if (!made(waiting_.first())) {
            // The failed write stays at the head.
            lastTry_ = now_();
            return;
        }
        // A write is dropped only once made() gives true, which includes a failure that is not to
        // wait.
        waiting_.removeFirst();
    }
}

bool PracticeRecorder::made(const Write& write)
{
    if (write.kind == Write::Kind::Begin) {
        const qint64 entryNo = store_.beginEntry(write.userName, write.entry);
        // 0 means the store did not take it. When the store is held or full the Begin is tried
        // again later; otherwise 0 is recorded, and this practice's later writes are dropped
        // below.
        if (entryNo == 0 && toWait()) {
            return false;
        }
        entryNo_.insert(write.practice, entryNo);
        return true;
    }
    const qint64 entryNo = entryNo_.value(write.practice);
    if (entryNo == 0) {
        return true; // the store never took the practice: there is nothing to complete
    }
    bool done = false;
    switch (write.kind) {
    case Write::Kind::Complete:
        done = store_.completeEntry(entryNo, write.value, write.outcome);
        break;
    case Write::Kind::FeelBefore:
        done = store_.setFeelBefore(entryNo, write.value);
        break;
    case Write::Kind::FeelAfter:
        done = store_.setFeelAfter(entryNo, write.value);
        break;
    case Write::Kind::Begin:
        break;
    }
    // A write refused for any other reason than a held or full store is given up, so it does not
    // block the writes behind it.
    return done || !toWait();
}

bool PracticeRecorder::toWait()
{
    // full_ stays set after the store frees, so fullToTell() still tells once.
    if (store_.lastWriteFull()) {
        full_ = true;
        return true;
    }
    return store_.lastWriteHeld();
}

bool PracticeRecorder::fullToTell()
{
    if (!full_ || fullTold_) {
        return false;
    }
    fullTold_ = true;
    return true;
}

QStringList stoppedProgram(const QList<JournalEntry>& oldestFirst, const QDate& today)
{
    // Searches back from the end for the newest whole program.
    qsizetype program = oldestFirst.size() - 1;
    while (program >= 0 && oldestFirst[program].kind != JournalEntry::Kind::Program) {
        --program;
    }
    if (program < 0) {
        return {};
    }
    const JournalEntry& whole = oldestFirst[program];
    const QDate started = whole.startedAt.date();
    // With today Mar 5, a program stopped on Mar 4 or Mar 5 counts and one on Mar 3 does not; a
    // program not stopped, or dated after today, gives none.
    if (whole.outcome != JournalEntry::Outcome::Stopped || started > today ||
        started < today.addDays(-1)) {
        return {};
    }
    // Its techniques follow it, up to whatever was played next.
    QStringList played;
    // Stops at the first entry that is not a technique.
    for (qsizetype i = program + 1;
         i < oldestFirst.size() && oldestFirst[i].kind == JournalEntry::Kind::Technique; ++i) {
        played << oldestFirst[i].item;
    }
    return played;
}
