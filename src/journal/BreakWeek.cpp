/*
 * Sums a week of work-break events into counts per kind. For taken breaks, it also averages the
 * feelings before and after the relief or prevention session that followed. Sessions and events
 * are each sorted by time, then walked once together. A taken break claims the first unclaimed
 * session starting at or after it, within kSessionWithin seconds. The text methods format these
 * sums for display.
 */
#include "journal/BreakWeek.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

#include "journal/Feeling.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("BreakWeek", text);
}

bool isSession(const JournalEntry& entry)
{
    return entry.kind == JournalEntry::Kind::Relief || entry.kind == JournalEntry::Kind::Prevention;
}
} // namespace

BreakWeek BreakWeek::of(const QList<WorkBreakEvent>& breaks, const QList<JournalEntry>& entries)
{
    QList<JournalEntry> sessions;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(sessions), isSession);
    std::sort(sessions.begin(), sessions.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.startedAt < b.startedAt; });
    // Stable sort keeps events with equal times in their given order.
    QList<WorkBreakEvent> byTime = breaks;
    std::stable_sort(byTime.begin(), byTime.end(),
        [](const WorkBreakEvent& a, const WorkBreakEvent& b) { return a.at < b.at; });

    BreakWeek week;
    int beforeSum = 0;
    int afterSum = 0;
    qsizetype next = 0; // each session belongs to one break at most
    for (const WorkBreakEvent& event : std::as_const(byTime)) {
        switch (event.kind) {
        case BreakKind::Offered:
            ++week.offered;
            continue;
        case BreakKind::Skipped:
            ++week.skipped;
            continue;
        case BreakKind::Natural:
            ++week.natural;
            continue;
        case BreakKind::Taken:
            ++week.taken;
            break;
        }
        // Sessions that start before this break are passed for good. Breaks come in time order, so
        // no later break could claim them either.
        while (next < sessions.size() && sessions[next].startedAt < event.at) {
            ++next;
        }
        // For example, a break at 10:00 and a session at 10:03 are 180 seconds apart. The session
        // counts only if kSessionWithin is at least 180.
        if (next == sessions.size() || event.at.secsTo(sessions[next].startedAt) > kSessionWithin) {
            continue;
        }
        const JournalEntry& session = sessions[next++];
        const int before = feeling::given(session.feelBefore);
        const int after = feeling::given(session.feelAfter);
        // A session enters the averages only when both feelings are positive. Either way, this
        // break has used it up.
        if (before > 0 && after > 0) {
            ++week.rated;
            beforeSum += before;
            afterSum += after;
        }
    }
    // With nothing rated, before and after are left as they are, which avoids dividing by zero.
    if (week.rated > 0) {
        week.before = static_cast<double>(beforeSum) / week.rated;
        week.after = static_cast<double>(afterSum) / week.rated;
    }
    return week;
}

QString BreakWeek::countsText() const
{
    return tr("%1 offered, %2 taken, %3 skipped, %4 natural")
        .arg(offered)
        .arg(taken)
        .arg(skipped)
        .arg(natural);
}

QString BreakWeek::stressText() const
{
    if (rated == 0) {
        return tr("No break taken was rated before and after.");
    }
    // One decimal each, e.g. "2.5 → 4.0 on average, 2 breaks rated".
    return (rated == 1 ? tr("%1 → %2, 1 break rated") : tr("%1 → %2 on average, %3 breaks rated"))
        .arg(before, 0, 'f', 1)
        .arg(after, 0, 'f', 1)
        .arg(rated);
}
