#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "grids/GridContents.h"
#include "journal/BreakWeek.h"
#include "journal/Progress.h"
#include "store/AccountStore.h"
#include "store/JournalStore.h"

// Everything the progress screen shows, gathered once when it opens.
struct ProgressFigures {
    QString userName;
    PracticeCalendar calendar;
    ScheduleProgress schedule;
    QList<JournalEntry> latest; // newest first
    // This week's work breaks, for a user who has them on or had any this week; none for others.
    std::optional<BreakWeek> breaks;
};

// The progress as a sheet for the printer, for the user to hand to a teacher or doctor: the full
// name and the period, the totals and the schedule day, the minutes of each week as a bar chart,
// the ratings before and after, this week's work breaks where there are any, the techniques the
// program allows and bars, and every program and session the totals count (each once, without their
// techniques). The name, ratings and program come from `accounts` and `journal`.
GridContents progressReport(
    const ProgressFigures& figures, AccountStore& accounts, JournalStore& journal);
