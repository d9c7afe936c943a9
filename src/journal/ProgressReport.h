#pragma once

#include <QList>
#include <QString>

#include "journal/Progress.h"
#include "platform/GridSheet.h"

// Everything the progress screen shows, gathered once when it opens.
struct ProgressFigures {
    QString userName;
    PracticeCalendar calendar;
    ScheduleProgress schedule;
    QList<JournalEntry> latest; // newest first
};

// The progress as a sheet for the printer: the totals, the schedule day, the twelve weeks a line
// each, and the latest practices as a table.
GridSheet progressReport(const ProgressFigures& figures);
