#pragma once

#include <optional>

#include <QDateTime>

#include "desktop/IdleSource.h"
#include "store/UserRecords.h"

class Clock;

// A working period: from the start of the working hours on a working day to their end, which may
// be the next day. Moments are in the time zone of the moment they were asked for, so a period
// over a change of the clocks is an hour shorter or longer; a start or end the clocks skip falls
// as far after the skip as it was meant to be after midnight.
struct WorkingPeriod {
    QDateTime begin;
    QDateTime end;

    bool operator==(const WorkingPeriod&) const = default;
};

// The working period holding `moment`; none outside the working hours.
std::optional<WorkingPeriod> workingPeriodAt(const WorkBreakSetting& setting, const QDateTime& moment);
// The first start of a working period after `moment`; invalid when there is none (no day chosen).
QDateTime nextWorkingStart(const WorkBreakSetting& setting, const QDateTime& moment);

// A break offered: the office relief or prevention session of so many minutes.
struct BreakOffer {
    enum class Kind { Relief, Prevention };
    Kind kind = Kind::Relief;
    int minutes = 5;

    bool operator==(const BreakOffer&) const = default;
};

// Why a break must not be offered now, though it is due: it is offered once none holds.
struct Quiet {
    bool inhibited = false; // the desktop holds notifications back
    bool fullScreen = false; // a full-screen window has the focus: a presentation, a call
    bool playing = false; // Pravanta itself is playing

    bool any() const { return inhibited || fullScreen || playing; }
};

// The person's answer to an offer; Closed is the offer put away without one.
enum class BreakAnswer { Start, Later, Skip, Closed };

// What one look decided.
struct WorkBreakLook {
    std::optional<BreakOffer> offer; // to show now
    bool naturalBreak = false; // the person came back from a spell long enough to be a break
    // When to look again; invalid when nothing is due until the person comes back, the setting
    // changes or the quiet ends.
    QDateTime next;
    // The person is away: look again when they come back.
    bool awaitReturn = false;
};

// The count of active computer use towards a break, and when a break is offered. Only time at
// the computer counts: an idle spell of kIdleMs or more is not counted, and one at least as long
// as the break is a break taken (a natural break) and starts the count again; a locked screen, an
// inactive session and a computer asleep are idle. Nothing counts outside the working hours, and
// each working period counts from nothing. A break due is offered when nothing holds it back
// (Quiet), one offer at a time; "In 10 minutes" offers it again after ten more minutes of active
// use, "Skip" and "Start" start the count again. The daily prevention session is offered once in
// the working period that holds its time, when that time has come and the person is there.
//
// It is driven by looks: each reads the clock and the desktop's presence, counts the time since
// the last look and says when to look again. While the person is at the computer that is at most
// once a minute, and at the latest when an idle spell would reach kIdleMs, so no spell goes by
// unseen; a gap between looks longer than that is a computer that slept.
class WorkBreakCount {
public:
    static constexpr qint64 kIdleMs = 3 * 60 * 1000;
    static constexpr qint64 kLaterMs = 10 * 60 * 1000;
    static constexpr qint64 kLookMs = 60 * 1000;

    WorkBreakCount(const Clock& clock, IdleSource& idle);

    void setSetting(const WorkBreakSetting& setting);
    const WorkBreakSetting& setting() const { return setting_; }

    WorkBreakLook look(const Quiet& quiet);
    // The answer to the offer waiting; nothing when none waits.
    void answer(BreakAnswer answer);

    // Active use counted towards the next break.
    qint64 activeMs() const { return activeMs_; }
    const std::optional<BreakOffer>& waiting() const { return waiting_; }

private:
    struct Later {
        BreakOffer offer;
        qint64 atActiveMs = 0;
    };

    // Counts up to now; false outside the working hours.
    bool count(const QDateTime& now, const Presence& presence, bool& naturalBreak);
    std::optional<BreakOffer> due(const QDateTime& now) const;
    QDateTime nextLook(const QDateTime& now, const Presence& presence, const Quiet& quiet) const;
    QDateTime preventionMoment() const;
    qint64 breakMs() const;
    void restart(const QDateTime& at);
    void forgetPeriod();

    const Clock& clock_;
    IdleSource& idle_;
    WorkBreakSetting setting_;
    WorkingPeriod period_; // of the last look inside the working hours
    QDateTime mark_; // the last look in this period
    QDateTime countFrom_; // the count's last start; a spell before it is not taken off again
    QDateTime awaySince_; // valid while the person is known to be away
    qint64 activeMs_ = 0;
    std::optional<Later> later_;
    std::optional<BreakOffer> waiting_;
    bool preventionOffered_ = false; // in this period
};
