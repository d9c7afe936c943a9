#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "store/UserRecords.h"

// When the registered users want breaks offered in their working day.
class WorkBreakStore {
public:
    virtual ~WorkBreakStore() = default;

    // A user's setting; the defaults, turned off, when never set or when the store cannot be
    // read.
    virtual WorkBreakSetting workBreaks(const QString& userName) = 0;
    // How the reads of workBreaks() went since this was last asked: such a read waits only a
    // moment for a store another program holds, and one that failed gave back the defaults.
    virtual ReadOutcome workBreakReads() = 0;
    // False when nothing was written (no such user, a setting out of range, a store that cannot
    // keep changes).
    virtual bool setWorkBreaks(const QString& userName, const WorkBreakSetting& setting) = 0;
    // Every user with work breaks turned on, by name; nothing when the store cannot be read.
    virtual std::optional<QList<UserWorkBreaks>> workBreakUsers() = 0;
    // Adds a moment to the user's record of breaks; false when nothing was written (no such
    // user, a time that is not valid, a store that cannot keep changes).
    virtual bool noteBreak(const QString& userName, const WorkBreakEvent& event) = 0;
    // The user's record from `from` up to, not including, `until`, oldest first; nothing when
    // the store cannot be read.
    virtual std::optional<QList<WorkBreakEvent>> breaksBetween(
        const QString& userName, const QDateTime& from, const QDateTime& until) = 0;
};
