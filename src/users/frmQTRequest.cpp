#include "users/frmQTRequest.h"

#include <QAbstractButton>

#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "layout/ScreenAdaptation.h"
#include "users/frmGeneralDetails.h"
#include "users/frmPTour1.h"

namespace {
constexpr double kWidth = 7200;
constexpr double kHeight = 4800;

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Image1",
        .kind = K::Picture,
        .left = 0,
        .top = 0,
        .width = kWidth,
        .height = kHeight,
        .text = "backdrop"},
    {.name = "imgQTour",
        .kind = K::HoverPair,
        .left = 1200,
        .top = 1920,
        .width = 2040,
        .height = 480,
        .text = "Quick Tour",
        .toolTip = "Click Here For Quick Tour.",
        .twin = "imgQTourOvr"},
    {.name = "imgNewUserReg",
        .kind = K::HoverPair,
        .left = 3960,
        .top = 1920,
        .width = 2040,
        .height = 480,
        .text = "Registration",
        .toolTip = "Click Here For User Registration.",
        .twin = "imgNewUserRegOvr"},
};
} // namespace

frmQTRequest::frmQTRequest(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmQTRequest::createControls(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Quick Tour Request"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    ui_ = {
        .imgQTourOvr = controls_.require<QAbstractButton>("imgQTourOvr"),
        .imgNewUserRegOvr = controls_.require<QAbstractButton>("imgNewUserRegOvr"),
    };
    connect(ui_.imgQTourOvr, &QAbstractButton::clicked, this, &frmQTRequest::imgQTourOvr_Click);
    connect(ui_.imgNewUserRegOvr, &QAbstractButton::clicked, this,
        &frmQTRequest::imgNewUserRegOvr_Click);
}

void frmQTRequest::Form_Load()
{
    adaptScreen(name(), window(), controls_, services_.display);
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
