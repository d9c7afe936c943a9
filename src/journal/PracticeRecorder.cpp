#include "journal/PracticeRecorder.h"

#include <QTime>

PracticeRecorder::PracticeRecorder(UserStore& store, Now now) : store_(store), now_(std::move(now))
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
    // A practice the store could not take is still followed, so that its parts nest rightly;
    // it is simply not completed.
    open_.append(Open{store_.beginEntry(userName, entry)});
    lastPosition_.reset();
}

void PracticeRecorder::add(qint64 milliseconds)
{
    for (Open& practice : open_) {
        practice.heardMs += milliseconds;
    }
}

void PracticeRecorder::heard(qint64 position)
{
    if (lastPosition_) {
        const qint64 step = position - *lastPosition_;
        if (step > 0 && step <= kLongestStep) {
            add(step);
        }
    }
    lastPosition_ = position;
}

void PracticeRecorder::mediumEnded(qint64 duration)
{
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
    const Open practice = open_.takeLast();
    if (practice.entryNo > 0) {
        store_.completeEntry(
            practice.entryNo, static_cast<int>((practice.heardMs + 500) / 1000), outcome);
    }
}

qint64 PracticeRecorder::finishAll(JournalEntry::Outcome outcome)
{
    const qint64 outermost = open_.isEmpty() ? 0 : open_.first().entryNo;
    while (!open_.isEmpty()) {
        finish(outcome);
    }
    return outermost;
}

QStringList stoppedProgram(const QList<JournalEntry>& oldestFirst, const QDate& today)
{
    qsizetype program = oldestFirst.size() - 1;
    while (program >= 0 && oldestFirst[program].kind != JournalEntry::Kind::Program) {
        --program;
    }
    if (program < 0) {
        return {};
    }
    const JournalEntry& whole = oldestFirst[program];
    const QDate started = whole.startedAt.date();
    if (whole.outcome != JournalEntry::Outcome::Stopped || started > today ||
        started < today.addDays(-1)) {
        return {};
    }
    // Its techniques follow it, up to whatever was played next.
    QStringList played;
    for (qsizetype i = program + 1;
         i < oldestFirst.size() && oldestFirst[i].kind == JournalEntry::Kind::Technique; ++i) {
        played << oldestFirst[i].item;
    }
    return played;
}
