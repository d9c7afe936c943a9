#include "reminders/WorkBreakRules.h"

#include <algorithm>

#include <QTimeZone>

#include "desktop/Clock.h"

namespace {
// A wall-clock time of a day; one the clocks skip falls as far after midnight as it says.
QDateTime momentOf(QDate day, QTime time, const QTimeZone& zone)
{
    const QDateTime moment(day, time, zone);
    if (moment.isValid()) {
        return moment;
    }
    return QDateTime(day, QTime(0, 0), zone).addMSecs(time.msecsSinceStartOfDay());
}

std::optional<WorkingPeriod> periodOfDay(const WorkBreakSetting& setting, QDate day,
    const QTimeZone& zone)
{
    if (!setting.onDay(day.dayOfWeek()) || !setting.from.isValid() || !setting.until.isValid()) {
        return std::nullopt;
    }
    const QDate endDay = setting.until > setting.from ? day : day.addDays(1);
    return WorkingPeriod{momentOf(day, setting.from, zone), momentOf(endDay, setting.until, zone)};
}

QDateTime later(const QDateTime& moment, qint64 ms)
{
    return moment.addMSecs(ms);
}
} // namespace

std::optional<WorkingPeriod> workingPeriodAt(const WorkBreakSetting& setting, const QDateTime& moment)
{
    // A period that began yesterday may run past midnight into today.
    for (const QDate day : {moment.date().addDays(-1), moment.date()}) {
        const std::optional<WorkingPeriod> period = periodOfDay(setting, day, moment.timeZone());
        if (period && period->begin <= moment && moment < period->end) {
            return period;
        }
    }
    return std::nullopt;
}

QDateTime nextWorkingStart(const WorkBreakSetting& setting, const QDateTime& moment)
{
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const std::optional<WorkingPeriod> period =
            periodOfDay(setting, moment.date().addDays(ahead), moment.timeZone());
        if (period && period->begin > moment) {
            return period->begin;
        }
    }
    return {};
}

WorkBreakCount::WorkBreakCount(const Clock& clock, IdleSource& idle) : clock_(clock), idle_(idle) { }

void WorkBreakCount::setSetting(const WorkBreakSetting& setting)
{
    if (!setting.on) {
        forgetPeriod();
    }
    setting_ = setting;
}

void WorkBreakCount::forgetPeriod()
{
    period_ = {};
    mark_ = {};
    awaySince_ = {};
    activeMs_ = 0;
    later_.reset();
    waiting_.reset(); // an offer left unanswered lapses with its period
    preventionOffered_ = false;
}

qint64 WorkBreakCount::breakMs() const
{
    return qint64{setting_.reliefMinutes} * 60 * 1000;
}

void WorkBreakCount::restart(const QDateTime& at)
{
    activeMs_ = 0;
    countFrom_ = at;
    if (later_ && later_->offer.kind == BreakOffer::Kind::Relief) {
        later_.reset();
    }
}

bool WorkBreakCount::count(const QDateTime& now, const Presence& presence, bool& naturalBreak)
{
    const std::optional<WorkingPeriod> period = workingPeriodAt(setting_, now);
    if (!period) {
        forgetPeriod();
        return false;
    }
    if (*period != period_) {
        forgetPeriod();
        period_ = *period;
        countFrom_ = period->begin;
    }
    const QDateTime lastInput = std::max(now.addMSecs(-presence.idleMs), period_.begin);
    const bool awayNow = presence.away || presence.idleMs >= kIdleMs;
    // A spell of idleness from `start` to `end`: under kIdleMs it counts as use (a page read, a
    // thought); longer it does not, and as long as a break it is one.
    const auto spell = [&](const QDateTime& start, const QDateTime& end) {
        if (start.msecsTo(end) >= breakMs()) {
            restart(end);
            naturalBreak = true;
        }
    };
    if (awaySince_.isValid()) {
        if (!awayNow) {
            spell(awaySince_, lastInput);
            activeMs_ += std::max(lastInput, countFrom_).msecsTo(now);
            awaySince_ = {};
        }
        mark_ = now;
        return true;
    }
    // Present at the last look: the count goes on from it (the first look knows nothing before).
    QDateTime counted = mark_.isValid() ? std::max(mark_, countFrom_) : now;
    if (mark_.isValid() && mark_.msecsTo(now) > kIdleMs + kLookMs &&
        mark_.msecsTo(lastInput) >= kIdleMs) {
        // Not looked at for longer than the count ever waits: the computer slept, and the time
        // up to the last input was a spell.
        spell(mark_, lastInput);
        counted = std::max(lastInput, countFrom_);
    }
    if (awayNow) {
        // The spell began at the last input: what of it the count took in comes off again.
        awaySince_ = lastInput;
        const QDateTime spellFrom = std::max(lastInput, countFrom_);
        activeMs_ = std::max<qint64>(0, activeMs_ + counted.msecsTo(spellFrom));
    } else {
        activeMs_ += counted.msecsTo(now);
    }
    mark_ = now;
    return true;
}

QDateTime WorkBreakCount::preventionMoment() const
{
    if (setting_.preventionMinutes == 0 || !period_.begin.isValid()) {
        return {};
    }
    // Its time within the period: on the period's first day, or the next when the period runs
    // past midnight and the time is before its start.
    const QTimeZone zone = period_.begin.timeZone();
    QDateTime moment = momentOf(period_.begin.date(), setting_.preventionAt, zone);
    if (moment < period_.begin) {
        moment = momentOf(period_.begin.date().addDays(1), setting_.preventionAt, zone);
    }
    return moment < period_.end ? moment : QDateTime();
}

std::optional<BreakOffer> WorkBreakCount::due(const QDateTime& now) const
{
    if (later_ && activeMs_ >= later_->atActiveMs) {
        return later_->offer;
    }
    const QDateTime prevention = preventionMoment();
    if (!preventionOffered_ && prevention.isValid() && prevention <= now) {
        return BreakOffer{BreakOffer::Kind::Prevention, setting_.preventionMinutes};
    }
    const bool reliefLater = later_ && later_->offer.kind == BreakOffer::Kind::Relief;
    if (!reliefLater && activeMs_ >= qint64{setting_.minutes} * 60 * 1000) {
        return BreakOffer{BreakOffer::Kind::Relief, setting_.reliefMinutes};
    }
    return std::nullopt;
}

WorkBreakLook WorkBreakCount::look(const Quiet& quiet)
{
    WorkBreakLook result;
    if (!setting_.on) {
        return result;
    }
    const QDateTime now = clock_.now();
    // A desktop that cannot tell leaves the working hours' clock alone to count.
    const Presence presence = idle_.presence().value_or(Presence{});
    if (!count(now, presence, result.naturalBreak)) {
        result.next = nextWorkingStart(setting_, now);
        return result;
    }
    if (awaySince_.isValid()) {
        result.awaitReturn = true;
        return result;
    }
    if (!waiting_ && !quiet.any()) {
        result.offer = due(now);
        if (result.offer) {
            waiting_ = result.offer;
            if (later_ && activeMs_ >= later_->atActiveMs) {
                later_.reset();
            } else if (result.offer->kind == BreakOffer::Kind::Prevention) {
                preventionOffered_ = true;
            }
        }
    }
    result.next = nextLook(now, presence, quiet);
    return result;
}

QDateTime WorkBreakCount::nextLook(const QDateTime& now, const Presence& presence,
    const Quiet& quiet) const
{
    // When an idle spell would reach kIdleMs, and the end of the period.
    QDateTime next = std::min(later(now, kIdleMs - presence.idleMs), period_.end);
    if (!waiting_ && !quiet.any()) {
        // When the count reaches the next offer; the time of the prevention session.
        qint64 dueMs = qint64{setting_.minutes} * 60 * 1000;
        if (later_) {
            dueMs = later_->offer.kind == BreakOffer::Kind::Relief
                ? later_->atActiveMs
                : std::min(dueMs, later_->atActiveMs);
        }
        next = std::min(next, later(now, std::max<qint64>(0, dueMs - activeMs_)));
        const QDateTime prevention = preventionMoment();
        if (!preventionOffered_ && prevention.isValid()) {
            next = std::min(next, std::max(prevention, now));
        }
    }
    return std::max(next, later(now, kLookMs));
}

void WorkBreakCount::answer(BreakAnswer answer)
{
    if (!waiting_) {
        return;
    }
    const QDateTime now = clock_.now();
    bool naturalBreak = false;
    const bool counting = setting_.on &&
        count(now, idle_.presence().value_or(Presence{}), naturalBreak);
    const BreakOffer offer = *waiting_;
    waiting_.reset();
    switch (answer) {
    case BreakAnswer::Start:
    case BreakAnswer::Skip:
        restart(now);
        break;
    case BreakAnswer::Later:
    case BreakAnswer::Closed:
        if (counting) {
            later_ = Later{offer, activeMs_ + kLaterMs};
        }
        break;
    }
}
