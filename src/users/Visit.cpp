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

void clearProgram(Session& session)
{
    const Session fresh;
    session.MedicalDetailsSaved = fresh.MedicalDetailsSaved;
    session.UserAsanaRow = fresh.UserAsanaRow;
    session.QuestionIndexRow = fresh.QuestionIndexRow;
    session.AnswerColumn = fresh.AnswerColumn;
    session.QuestionAnswered = fresh.QuestionAnswered;
    session.TechniqueAnswerValues = fresh.TechniqueAnswerValues;
    session.FreshPrescription = fresh.FreshPrescription;
    session.ProgramRecord = fresh.ProgramRecord;
    session.PrescriptionTexts = fresh.PrescriptionTexts;
    session.PlaylistFiles = fresh.PlaylistFiles;
    session.PlaylistCaptions = fresh.PlaylistCaptions;
}
} // namespace

void forgetUser(Session& session)
{
    const Session fresh;
    session.CurrentUserName = fresh.CurrentUserName;
    session.TooYoungUser = fresh.TooYoungUser;
    session.UserIsFemale = fresh.UserIsFemale;
    session.BgMusicOn = fresh.BgMusicOn;
    session.CurrentBgMusicClip = fresh.CurrentBgMusicClip;
    session.UsersRow = fresh.UsersRow;
    clearProgram(session);
}

void forgetProgram(Services& services)
{
    closeScreens(services.forms, UserDataScreen::Holds::Program);
    // The detail forms keep their grade from one opening to the next.
    for (AnswerForm* answers : services.forms.made<AnswerForm>()) {
        answers->forgetAnswer();
    }
    clearProgram(services.session);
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
    forgetUser(services.session);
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
