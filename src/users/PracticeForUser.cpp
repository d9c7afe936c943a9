/*
 * Decides whether a catalogue practice may play for a named user, then plays it. playPracticeFor
 * checks the heading, the user, the player's visibility, the login screen and the session's
 * current user in that order; the first check that fails ends in refuse, which brings the program
 * forward and tells why. play picks the player's course by the practice's kind and shows the
 * player modally.
 */
#include "users/PracticeForUser.h"

#include <QCoreApplication>

#include "app/Forms.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/SessionPlayer.h"
#include "controls/Dialogs.h"
#include "core/ScreenNames.h"
#include "playback/SessionCatalogue.h"
#include "store/AccountStore.h"
#include "users/Visit.h"

namespace {
void play(Services& services, const PracticeSession& practice)
{
    SessionPlayer* player = services.forms.find<SessionPlayer>();
    // Without a loaded player nothing plays, and a caller still goes on, so endVisit runs
    // regardless.
    if (!player) {
        return;
    }
    if (practice.kind == PracticeSession::Kind::Relief) {
        player->playCourse(practice.minutes, practice.place);
    } else {
        player->playCourse1(practice.minutes, practice.place);
    }
    services.forms.showModal(QString::fromLatin1(SessionPlayer::kName));
}

void refuse(Services& services, const QString& why)
{
    services.forms.bringForward();
    services.dialogs.tell(why);
}
} // namespace

void playPracticeFor(
    Services& services, const QString& userName, const QString& heading, PracticeStart when)
{
    const PracticeSession* practice = sessionCatalogue::named(heading);
    if (practice == nullptr) {
        refuse(services,
            QCoreApplication::translate("PracticeForUser", "There is no session called \"%1\".")
                .arg(heading));
        return;
    }
    // An empty name is refused without asking the store.
    const std::optional<UserRecord> user =
        userName.isEmpty() ? std::nullopt : services.accounts.user(userName);
    if (!user) {
        refuse(services,
            QCoreApplication::translate("PracticeForUser", "There is no user called \"%1\".")
                .arg(userName));
        return;
    }
    Forms& forms = services.forms;
    const QString playerName = QString::fromLatin1(SessionPlayer::kName);
    // Checked before the session, so an open player refuses every user, the logged-in one
    // included.
    if (forms.isLoaded(playerName) && forms.screen(playerName).isVisible()) {
        refuse(services,
            QCoreApplication::translate(
                "PracticeForUser", "A practice is playing now. Start %1's break once it is over.")
                .arg(user->userName));
        return;
    }
    Session& session = services.session;
    const bool loginShows =
        forms.isLoaded(screens::frmLogin) && forms.screen(screens::frmLogin).isVisible();
    // Only with nobody logged in, and either the run starting or the login showing; WhileRunning
    // with the login hidden falls through to the "busy" refusal.
    if (session.CurrentUserName.isEmpty() && (when == PracticeStart::AtStart || loginShows)) {
        // Played for the user as the login's menu plays a practice: afterwards nobody is logged in.
        session.CurrentUserName = user->userName;
        play(services, *practice);
        endVisit(services);
        // At start the login is not shown here.
        if (when == PracticeStart::WhileRunning) {
            forms.show(screens::frmLogin);
        }
        return;
    }
    // The logged-in user's own break plays with the session left as it is.
    if (session.CurrentUserName == user->userName) {
        play(services, *practice);
        return;
    }
    refuse(services,
        session.CurrentUserName.isEmpty()
            ? QCoreApplication::translate("PracticeForUser",
                  "Pravanta is busy now. Start %1's break once you are back at the "
                  "login.")
                  .arg(user->userName)
            : QCoreApplication::translate(
                  "PracticeForUser", "%1 is using Pravanta now, so %2's break was not started.")
                  .arg(session.CurrentUserName, user->userName));
}
