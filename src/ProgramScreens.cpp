/*
 * Keeps the program's screens in one type list, which both registers a factory for each screen on
 * the Forms and gives their names in the same order. Each factory holds the Services by reference
 * and runs only when Forms first asks for that name.
 */
#include "ProgramScreens.h"

#include <memory>

#include "app/Forms.h"
#include "app/Services.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "home/frmFurtherProgram.h"
#include "home/frmWelcome.h"
#include "journal/frmProgress.h"
#include "medical/frmBackache.h"
#include "medical/frmHeadache.h"
#include "medical/frmHeart.h"
#include "medical/frmHypertension.h"
#include "medical/frmMedicalDetails.h"
#include "medical/frmSleep.h"
#include "playback/frmAsanaVideo.h"
#include "playback/frmPracticeSession.h"
#include "program/frmPProgram.h"
#include "users/frmDisclaimer.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"
#include "users/frmPTour1.h"
#include "users/frmQTRequest.h"

namespace {
template <typename... Screens> struct ScreenList {
    // The comma fold calls forms.add once per screen, left to right, keyed by kName; a repeated
    // name would replace the earlier factory.
    static void add(Forms& forms, Services& services)
    {
        (forms.add(QString::fromLatin1(Screens::kName),
             [&services](Forms& f) { return std::make_unique<Screens>(f, services); }),
            ...);
    }
    static QStringList names() { return {QString::fromLatin1(Screens::kName)...}; }
};

using AllScreens = ScreenList<frmSplash, frmLogin, frmDisclaimer, frmQTRequest, frmPTour1,
    frmGeneralDetails, frmWelcome, frmFurtherProgram, frmMedicalDetails, frmSleep, frmBackache,
    frmHeadache, frmHypertension, frmHeart, frmPProgram, frmPracticeSession, frmAsanaVideo,
    frmProgress, frmAbout>;
} // namespace

void addProgramScreens(Forms& forms, Services& services)
{
    AllScreens::add(forms, services);
}

QStringList programScreenNames()
{
    return AllScreens::names();
}
