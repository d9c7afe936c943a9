#include "users/frmQTRequest.h"

#include <QAbstractButton>

#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "users/frmGeneralDetails.h"
#include "users/frmPTour1.h"

namespace {
constexpr double kWidth = 7200;
constexpr double kHeight = 4800;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    pair("imgQTour", "imgQTourOvr", {1200, 1920, 2040, 480}, QT_TRANSLATE_NOOP("frmQTRequest", "Quick Tour")).tip(QT_TRANSLATE_NOOP("frmQTRequest", "Click Here For Quick Tour.")),
    pair("imgNewUserReg", "imgNewUserRegOvr", {3960, 1920, 2040, 480}, QT_TRANSLATE_NOOP("frmQTRequest", "Registration"))
        .tip(QT_TRANSLATE_NOOP("frmQTRequest", "Click Here For User Registration.")),
};
// clang-format on

constexpr ScreenDesign kScreen{.name = frmQTRequest::kName,
    .title = QT_TRANSLATE_NOOP("frmQTRequest", "Quick Tour Request"),
    .width = kWidth,
    .height = kHeight,
    .rows = kDesign,
    .layouts = &kBackgroundFitsTheScreen};
} // namespace

frmQTRequest::frmQTRequest(Forms& forms, Services& services)
    : DesignedScreen(forms, services, kScreen)
{
}

void frmQTRequest::setUpControls(QWidget* window)
{
    // The question the screen asks, lettered on its backdrop above the two answers; a screen
    // reader reads it as the window's description.
    const QString question =
        tr("Would you like to watch the Quick Tour of Pravanta before you register?");
    ui_.Image1->letter(question, ui_.imgQTour, Picture::Beside::Above);
    window->setAccessibleDescription(question);
    connect(ui_.imgQTourOvr, &QAbstractButton::clicked, this, &frmQTRequest::imgQTourOvr_Click);
    connect(ui_.imgNewUserRegOvr, &QAbstractButton::clicked, this,
        &frmQTRequest::imgNewUserRegOvr_Click);
}

void frmQTRequest::imgQTourOvr_Click()
{
    services_.session.TourFromRequest = true;
    unload();
    forms().get<frmPTour1>().showModal();
}

void frmQTRequest::imgNewUserRegOvr_Click()
{
    unload();
    auto& details = forms().get<frmGeneralDetails>();
    details.ResetFields();
    details.load();
    details.show();
    forms().unloadIfLoaded(screens::frmPProgram);
}
