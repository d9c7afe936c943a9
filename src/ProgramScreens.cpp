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
template <typename T> void addScreen(Forms& forms, Services& services)
{
    forms.add(QString::fromLatin1(T::Name),
        [&services](Forms& f) { return std::make_unique<T>(f, services); });
}
} // namespace

void addProgramScreens(Forms& forms, Services& services)
{
    addScreen<frmSplash>(forms, services);
    addScreen<frmLogin>(forms, services);
    addScreen<frmDisclaimer>(forms, services);
    addScreen<frmQTRequest>(forms, services);
    addScreen<frmPTour1>(forms, services);
    addScreen<frmGeneralDetails>(forms, services);
    addScreen<frmWelcome>(forms, services);
    addScreen<frmFurtherProgram>(forms, services);
    addScreen<frmMedicalDetails>(forms, services);
    addScreen<frmSleep>(forms, services);
    addScreen<frmBackache>(forms, services);
    addScreen<frmHeadache>(forms, services);
    addScreen<frmHypertension>(forms, services);
    addScreen<frmHeart>(forms, services);
    addScreen<frmPProgram>(forms, services);
    addScreen<frmPracticeSession>(forms, services);
    addScreen<frmAsanaVideo>(forms, services);
    addScreen<frmProgress>(forms, services);
    addScreen<frmAbout>(forms, services);
}
