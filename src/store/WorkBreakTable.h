#pragma once

#include <optional>

#include <QString>

#include "store/UserRecords.h"
#include "store/UserTables.h"

// Table WorkBreaks, one row per user who set work breaks, and table BreakEvents, each user's record
// of breaks: their columns and the statements of the stores that read and write them (the
// work-break settings, and a whole user's file).
namespace workBreakTable {

const userTables::Columns& columns();
const userTables::Columns& eventColumns();

// The user's stored setting; none when there is no row for them or it cannot be read, which
// `reads` notes.
std::optional<WorkBreakSetting> read(
    const QString& connection, const QString& userName, userTables::ReadLog& reads);
// Writes the user's setting in place of any before; refuses one out of range.
bool write(const QString& connection, const QString& userName, const WorkBreakSetting& setting);
// Every user with work breaks on, by name; none when the statement fails.
std::optional<QList<UserWorkBreaks>> turnedOn(const QString& connection);
// Adds a moment to the user's record; refuses a time that is not valid.
bool note(const QString& connection, const QString& userName, const WorkBreakEvent& event);
// The user's record from `from` up to, not including, `until`, oldest first; rows another program
// wrote that do not read are left out. None when the statement fails.
std::optional<QList<WorkBreakEvent>> between(const QString& connection, const QString& userName,
    const QDateTime& from, const QDateTime& until);

} // namespace workBreakTable
