#pragma once

#include <QList>
#include <QString>

#include "store/UserRecords.h"

// A week of work breaks as My Progress and its printed report show them: how many breaks were
// offered, taken, skipped and natural, and how stressed the user felt before and after the
// sessions of the breaks they took, where they rated both.
struct BreakWeek {
    int offered = 0;
    int taken = 0;
    int skipped = 0;
    int natural = 0;
    int rated = 0; // breaks taken whose session was rated before and after
    double before = 0; // the average ratings of those, 1 (calm) to 5 (very stressed)
    double after = 0;

    // A break taken opens its session at once: the session of a break is the first relief or
    // prevention session of the journal started within this many seconds of it.
    static constexpr int kSessionWithin = 10 * 60;

    // The week's figures from its `breaks` and the journal `entries` about it, in any order.
    static BreakWeek of(const QList<WorkBreakEvent>& breaks, const QList<JournalEntry>& entries);

    // "5 offered, 3 taken, 1 skipped, 2 natural".
    QString countsText() const;
    // "3.5 → 2.0 on average, 2 breaks rated", or that no break taken was rated.
    QString stressText() const;

    bool operator==(const BreakWeek&) const = default;
};
