#pragma once

#include <QString>

#include "program/ProgramTable.h"

class Grid;

// Fills the learning schedule: every allowed technique, spread over consecutive days so that a
// few new ones are learnt each day.
void BuildScheduleGrid(Grid& flexSchedule, const ProgramGroups& groups);

// The course page that a schedule text (trimmed) opens, relative to AppPath; empty when the text
// names no page.
QString schedulePage(const QString& text);
// The schedule's texts that open nothing: the title, the day labels and an empty cell.
bool isScheduleLabel(const QString& text);
