/*
 * Runs a WorkBreakCount for each user and turns what their looks decide into desktop
 * notifications. setUsers rebuilds the map by user name, moving counts that already exist so their
 * progress survives. look asks every count with the same Quiet, offers what is due, and arms the
 * wake timer for the earliest next moment any count gives. A pressed button's key is mapped back
 * to a BreakAnswer, handed to that user's count, and followed by a fresh look so the timer follows
 * the answer.
 */
#include "reminders/WorkBreakService.h"

#include "playback/SessionCatalogue.h"

namespace {
// Button keys of the offer; any key other than these three is taken as Closed.
const QString kStart = QStringLiteral("start");
const QString kLater = QStringLiteral("later");
const QString kSkip = QStringLiteral("skip");

// May give null when the catalogue has no session of that kind and length; offerText then shows no
// text.
const PracticeSession* sessionOf(const BreakOffer& offer)
{
    return sessionCatalogue::find(offer.kind == BreakOffer::Kind::Relief
            ? PracticeSession::Kind::Relief
            : PracticeSession::Kind::Prevention,
        QStringLiteral("o"), offer.minutes);
}
} // namespace

WorkBreakService::WorkBreakService(Parts parts) : parts_(std::move(parts))
{
    connect(&wake_, &WallClockTimer::timeout, this, &WorkBreakService::look);
}

void WorkBreakService::setUsers(const QList<UserWorkBreaks>& users)
{
    // Users missing from the new list drop out with their counts when this map replaces counts_.
    std::map<QString, std::unique_ptr<WorkBreakCount>> counts;
    for (const UserWorkBreaks& user : users) {
        const auto kept = counts_.find(user.userName);
        std::unique_ptr<WorkBreakCount> count = kept != counts_.end()
            ? std::move(kept->second)
            : std::make_unique<WorkBreakCount>(parts_.clock, parts_.idle);
        count->setSetting(user.setting);
        counts.emplace(user.userName, std::move(count));
    }
    counts_ = std::move(counts);
}

void WorkBreakService::look()
{
    const Quiet quiet = parts_.quiet ? parts_.quiet() : Quiet{};
    // Reset so that next_ stays invalid when no count gives a valid time, as nextLook() promises.
    next_ = {};
    bool awaitReturn = false;
    for (auto& [userName, count] : counts_) {
        const WorkBreakLook seen = count->look(quiet);
        if (seen.offer) {
            offer(userName, *seen.offer);
        }
        // Keeps the earliest valid time: with 10:05 from one count and 10:02 from another, the
        // timer is set for 10:02.
        if (seen.next.isValid() && (!next_.isValid() || seen.next < next_)) {
            next_ = seen.next;
        }
        awaitReturn = awaitReturn || seen.awaitReturn;
    }
    wake_.fireAt(next_);
    // Emitted once per look, however many counts are waiting.
    if (awaitReturn) {
        emit awaitingReturn();
    }
}

QString WorkBreakService::offerTitle(const QString& userName, const BreakOffer& offer)
{
    return tr("Time for a %1-minute break, %2").arg(offer.minutes).arg(userName);
}

QString WorkBreakService::offerText(const BreakOffer& offer)
{
    const PracticeSession* session = sessionOf(offer);
    return session != nullptr ? session->heading + QLatin1Char('\n') + session->composition
                              : QString();
}

void WorkBreakService::offer(const QString& userName, const BreakOffer& offer)
{
    parts_.notifications.ask(offerTitle(userName, offer), offerText(offer),
        {{kStart, tr("Start")}, {kLater, tr("In 10 minutes")}, {kSkip, tr("Skip")}},
        [this, userName, offer](const QString& key) {
            // Looked up again at answer time, because setUsers may have removed the user since the
            // offer was shown.
            const auto found = counts_.find(userName);
            if (found == counts_.end()) {
                return; // no longer taking work breaks
            }
            BreakAnswer answer = BreakAnswer::Closed;
            if (key == kStart) {
                answer = BreakAnswer::Start;
            } else if (key == kLater) {
                answer = BreakAnswer::Later;
            } else if (key == kSkip) {
                answer = BreakAnswer::Skip;
            }
            found->second->answer(answer);
            if (answer == BreakAnswer::Start && parts_.startBreak) {
                parts_.startBreak(userName, offer);
            }
            // Looks again right away, so a count restarted by Start or Skip, or put off by Later,
            // sets the next wake-up.
            look();
        });
}
