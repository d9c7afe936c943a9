/*
 * Shows the terms of use in a document above two buttons and sends the user on from there.
 * Agreeing unloads the screen and opens registration directly when the session's TourNewUser is
 * set, otherwise the modal frmQTRequest; refusing hands over to the shared session-end
 * confirmation.
 */
#include "users/frmDisclaimer.h"

#include <cmath>

#include <QAbstractButton>
#include <QTextBrowser>

#include "app/Services.h"
#include "app/SessionEnd.h"
#include "controls/Twips.h"
#include "users/DisclaimerDocument.h"
#include "users/frmGeneralDetails.h"
#include "users/frmQTRequest.h"

namespace {
constexpr double kWidth = 9000;
constexpr double kHeight = 6600;

// The document fills the screen above the two buttons.
constexpr QRectF kTextBox(240, 240, 8520, 5280);

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    button("cmdAgree", {2400, 5760, 1800, 480}, QT_TRANSLATE_NOOP("frmDisclaimer", "I   Agree")),
    button("cmdNotAccept", {4800, 5760, 1800, 480}, QT_TRANSLATE_NOOP("frmDisclaimer", "I  Don't  Agree")),
};
// clang-format on

// On a display 480 pixels wide or high the screen stands this far from the top.
constexpr double kTopOnSmallDisplay = 105;
constexpr int kSmallDisplaySide = 7200;
} // namespace

frmDisclaimer::frmDisclaimer(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

// The document is made before the design table's buttons; with setOpenLinks(false) a clicked link
// does not navigate, so the browser keeps showing the disclaimer.
void frmDisclaimer::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Disclaimer "));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);

    auto* document = new QTextBrowser(window);
    document->setObjectName(QStringLiteral("TextBox"));
    document->setAccessibleName(tr("Terms of use"));
    document->setOpenLinks(false);
    document->setHtml(disclaimerDocument());
    twips::setGeometry(document, kTextBox, services_.display);

    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
    connect(ui_.cmdAgree, &QAbstractButton::clicked, this, &frmDisclaimer::cmdAgree_Click);
    connect(ui_.cmdNotAccept, &QAbstractButton::clicked, this, &frmDisclaimer::cmdNotAccept_Click);
}

void frmDisclaimer::Form_Resize()
{
    const DisplayMetrics& display = services_.display;
    // Only the vertical position changes, and only when either side of the display measures
    // exactly kSmallDisplaySide twips; the horizontal position is kept.
    if (display.widthTwips() == kSmallDisplaySide || display.heightTwips() == kSmallDisplaySide) {
        window()->move(
            window()->x(), static_cast<int>(std::lround(display.toPixels(kTopOnSmallDisplay))));
    }
}

void frmDisclaimer::cmdAgree_Click()
{
    // The screen is unloaded before the next one opens, whichever way the choice goes.
    unload();
    if (services_.session.TourNewUser) {
        // The tour was watched already: straight on to registration.
        auto& details = forms().get<frmGeneralDetails>();
        // ResetFields loads the registration screen when needed and clears its entries before it
        // is shown.
        details.ResetFields();
        details.show();
        return;
    }
    forms().get<frmQTRequest>().showModal();
}

void frmDisclaimer::cmdNotAccept_Click()
{
    confirmSessionEnd(SessionEnd::DisclaimerRefused, services_.dialogs, forms(), window());
}
