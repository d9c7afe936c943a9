#include "users/Visit.h"

#include "app/AnswerForm.h"
#include "app/Services.h"
#include "app/UserDataScreen.h"
#include "home/BackgroundMusic.h"

namespace {
// Closes every screen that shows or holds that part of the user's data.
void closeScreens(Forms& forms, UserDataScreen::Holds part)
{
    for (UserDataScreen* holder : forms.made<UserDataScreen>()) {
        auto& screen = dynamic_cast<Screen&>(*holder);
        if (holder->holds() == part && screen.isLoaded()) {
            screen.unload();
        }
    }
}
} // namespace

void forgetProgram(Services& services)
{
    closeScreens(services.forms, UserDataScreen::Holds::Program);
    // The detail forms keep their grade from one opening to the next.
    for (AnswerForm* answers : services.forms.made<AnswerForm>()) {
        answers->forgetAnswer();
    }
    services.session.forgetProgram();
}

void endVisit(Services& services)
{
    // Only music that plays is stopped: the media components load on first use, not for this.
    if (services.session.BgMusicOn) {
        if (MediaPlayer* music = services.media.background()) {
            music->Stop();
        }
    }
    forgetProgram(services);
    closeScreens(services.forms, UserDataScreen::Holds::Details);
    services.session.forgetUser();
}

void startUserMusic(Services& services)
{
    // As the home screen's music switch plays it: a music clip or the spoken clip of a page.
    Session& session = services.session;
    MediaPlayer* player = services.media.background();
    if (!player || session.CurrentBgMusicClip.isEmpty()) {
        return;
    }
    player->Open(music::clipFile(session.AppPath, session.CurrentBgMusicClip));
    session.BgMusicOn = true;
}
