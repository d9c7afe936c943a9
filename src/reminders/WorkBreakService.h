#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QObject>

#include "desktop/Notifications.h"
#include "desktop/WallClockTimer.h"
#include "reminders/WorkBreakRules.h"

// The work breaks of the background mode: a count for each user who has them on, over the
// desktop's presence. A break due is offered as a notification ("Start", "In 10 minutes",
// "Skip") when nothing holds it back; "Start" plays the office session. Each offer, answer that
// starts the count again and natural break goes into the user's record. It wakes only when a
// count asks to look again, and otherwise waits for its host to call look(): the person came
// back, what holds breaks back changed, or the settings changed.
class WorkBreakService : public QObject {
    Q_OBJECT
public:
    struct Parts {
        const Clock& clock;
        IdleSource& idle;
        Notifications& notifications;
        // What holds a break back now.
        std::function<Quiet()> quiet;
        // "Start": plays the offered session for the user.
        std::function<void(const QString& userName, const BreakOffer& offer)> startBreak;
        // Keeps a moment of the user's record of breaks: each offer, Skip, Start (taken) and
        // natural break.
        std::function<void(const QString& userName, const WorkBreakEvent& event)> noteBreak;
    };

    explicit WorkBreakService(Parts parts);

    // The users with work breaks on, read afresh: each keeps the count they had, and a changed
    // setting counts from the next look on (a change of the working hours starts it afresh).
    void setUsers(const QList<UserWorkBreaks>& users);
    // Looks at every count now: offers what is due and sets the next wake-up.
    void look();
    // When it looks next by itself; invalid when nothing is due before the person comes back or
    // something changes.
    const QDateTime& nextLook() const { return next_; }

    // The offer's heading and text, as the notification shows them.
    static QString offerTitle(const QString& userName, const BreakOffer& offer);
    static QString offerText(const BreakOffer& offer);
    // The heading of the office session offered, by which the program is asked to play it.
    static QString offerHeading(const BreakOffer& offer);

signals:
    // Someone's count waits for the person to come back: the host has the desktop tell of it.
    void awaitingReturn();

private:
    void offer(const QString& userName, const BreakOffer& offer);
    void note(const QString& userName, BreakKind kind);

    Parts parts_;
    std::map<QString, std::unique_ptr<WorkBreakCount>> counts_;
    WallClockTimer wake_;
    QDateTime next_;
};
