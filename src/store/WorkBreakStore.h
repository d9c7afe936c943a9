#pragma once

#include <optional>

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
    // False when nothing was written (no such user, a setting out of range, a store that cannot
    // keep changes).
    virtual bool setWorkBreaks(const QString& userName, const WorkBreakSetting& setting) = 0;
    // Every user with work breaks turned on, by name; nothing when the store cannot be read.
    virtual std::optional<QList<UserWorkBreaks>> workBreakUsers() = 0;
};
