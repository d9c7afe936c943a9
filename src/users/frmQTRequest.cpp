/*
 * Asks, in a small window built from a design table, whether to watch the quick tour before
 * registering. The question is lettered on the backdrop above the tour button and also serves as
 * the window's description for screen readers. Choosing the tour sets the session's
 * TourFromRequest; frmPTour1 reads that flag to send its New User button straight to registration.
 * Choosing registration opens a reset details form and drops frmPProgram if it is loaded.
 */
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

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    pair("imgQTour", "imgQTourOvr", {1200, 1920, 2040, 480}, QT_TRANSLATE_NOOP("frmQTRequest", "Quick Tour")).tip(QT_TRANSLATE_NOOP("frmQTRequest", "Click Here For Quick Tour.")),
    pair("imgNewUserReg", "imgNewUserRegOvr", {3960, 1920, 2040, 480}, QT_TRANSLATE_NOOP("frmQTRequest", "Registration"))
        .tip(QT_TRANSLATE_NOOP("frmQTRequest", "Click Here For User Registration.")),
};
// clang-format on
} // namespace

frmQTRequest::frmQTRequest(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmQTRequest::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Quick Tour Request"));
    // The size is set once, when the window is made, before the design's controls are placed in
    // it.
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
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

void frmQTRequest::Form_Load()
{
    // Runs on every load, so the controls the design table made are fitted to the display again
    // each time the screen comes back.
    adaptScreen(name(), window(), controls_, services_.display);
}

void frmQTRequest::imgQTourOvr_Click()
{
    // Read by the tour's New User button, which then skips the disclaimer and opens the details
    // form.
    services_.session.TourFromRequest = true;
    unload();
    // This screen is unloaded first; the modal tour then waits with no request window behind it.
    forms().get<frmPTour1>().showModal();
}

void frmQTRequest::imgNewUserRegOvr_Click()
{
    unload();
    auto& details = forms().get<frmGeneralDetails>();
    details.ResetFields();
    details.load();
    details.show();
    // Done after the details form shows, so some screen is always showing; a run ends once none
    // does. unloadIfLoaded leaves a never-used screen alone.
    forms().unloadIfLoaded(screens::frmPProgram);
}
