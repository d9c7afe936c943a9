#include "users/Visit.h"

#include "app/AnswerForm.h"
#include "app/Services.h"
#include "home/BackgroundMusic.h"

namespace {
// The screens that show or hold a user's medical answers, program or practice.
constexpr const char* kProgramScreens[] = {"frmMedicalDetails", "frmSleep", "frmBackache",
    "frmHeadache", "frmHypertension", "frmHeart", "frmFurtherProgram", "frmPProgram",
    "frmPracticeSession", "frmAsanaVideo", "frmProgress"};

// With those, the screens that show or hold the rest of a user's data.
constexpr const char* kUserScreens[] = {"frmGeneralDetails", "frmWelcome"};

void closeScreens(Forms& forms, const auto& screens)
{
    for (const char* screen : screens) {
        forms.unloadIfLoaded(QString::fromLatin1(screen));
    }
}

// The detail forms keep their grade from one opening to the next.
constexpr const char* kDetailForms[] = {
    "frmSleep", "frmBackache", "frmHeadache", "frmHypertension", "frmHeart"};

void forgetProgram(Session& session)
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

void ForgetUser(Session& session)
{
    const Session fresh;
    session.CurrentUserName = fresh.CurrentUserName;
    session.TooYoungUser = fresh.TooYoungUser;
    session.UserIsFemale = fresh.UserIsFemale;
    session.BgMusicOn = fresh.BgMusicOn;
    session.CurrentBgMusicClip = fresh.CurrentBgMusicClip;
    session.UsersRow = fresh.UsersRow;
    forgetProgram(session);
}

void ForgetProgram(Services& services)
{
    closeScreens(services.forms, kProgramScreens);
    for (const char* form : kDetailForms) {
        const QString name = QString::fromLatin1(form);
        if (!services.forms.has(name)) {
            continue;
        }
        if (AnswerForm* answers = services.forms.find<AnswerForm>(name)) {
            answers->ForgetAnswer();
        }
    }
    forgetProgram(services.session);
}

void EndVisit(Services& services)
{
    // Only music that plays is stopped: the media components load on first use, not for this.
    if (services.session.BgMusicOn) {
        if (MediaPlayer* music = services.media.background()) {
            music->Stop();
        }
    }
    ForgetProgram(services);
    closeScreens(services.forms, kUserScreens);
    ForgetUser(services.session);
}

void StartUserMusic(Services& services)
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
