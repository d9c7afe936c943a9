/*
 * Builds the quick tour window from a design table and adds a movie area from the media service.
 * On load it sets the tour movie and warns when nothing plays. The movie pointer is cleared when
 * its window is destroyed, so it never outlives that window. Two buttons lead away: Home unloads
 * and shows the login screen modally. New User goes straight to the registration details when the
 * tour was chosen on the quick tour request screen; otherwise it marks a touring new user and
 * shows the disclaimer.
 */
#include "users/frmPTour1.h"

#include <QAbstractButton>

#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "engines/MediaPlayer.h"
#include "users/frmDisclaimer.h"
#include "users/frmGeneralDetails.h"

namespace {
// The window's size in twips; the backdrop covers all of it, and Form_Load sizes the window to it
// after the movie check.
constexpr double kWidth = 9685;
constexpr double kHeight = 7000;

// Where the movie ShockwaveFlash1 plays, above the two buttons.
constexpr QRectF kMovie(240, 240, 9205, 5640);

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    pair("imgHome", "imgHomeOvr", {2400, 6120, 2040, 480}, QT_TRANSLATE_NOOP("frmPTour1", "Home")).tip(QT_TRANSLATE_NOOP("frmPTour1", "Click Here For Login Screen.")),
    pair("imgNewUser", "imgNewUserOvr", {5240, 6120, 2040, 480}, QT_TRANSLATE_NOOP("frmPTour1", "New User"))
        .tip(QT_TRANSLATE_NOOP("frmPTour1", "Click Here For User Registration.")),
};
// clang-format on
} // namespace

frmPTour1::frmPTour1(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmPTour1::createControls(QWidget* window)
{
    window->setWindowTitle(QString());
    controls_ = DesignedControls(window, kDesign, services_.display);
    // ui_ points at the controls only from here on; every use of ui_ below depends on this step.
    controls_.take(ui_);
    // Null when movies cannot play; then no movie area is placed, and Form_Load tells the user the
    // tour file is missing.
    movie_ = services_.media.createMovie(window);
    if (movie_) {
        QWidget* area = movie_->widget();
        area->setObjectName(QStringLiteral("ShockwaveFlash1"));
        area->setAccessibleName(tr("Quick tour movie"));
        twips::setGeometry(area, kMovie, services_.display);
    }
    // The movie belongs to this window and goes with it.
    connect(window, &QObject::destroyed, this, [this, movie = movie_] {
        // Only the movie this window made is forgotten: if a reload has already put a newer
        // window's movie in movie_, that movie is kept.
        if (movie_ == movie) {
            movie_ = nullptr;
        }
    });
    connect(ui_.imgHomeOvr, &QAbstractButton::clicked, this, &frmPTour1::imgHomeOvr_Click);
    connect(ui_.imgNewUserOvr, &QAbstractButton::clicked, this, &frmPTour1::imgNewUserOvr_Click);
}

void frmPTour1::Form_Load()
{
    if (movie_) {
        // The course's path is appended to AppPath with backslashes as written, whatever the
        // platform's separator.
        movie_->setMovie(services_.session.AppPath + QStringLiteral("\\Courses\\PV001.swf"));
    }
    ui_.imgHome->show();
    // A movie that is not playing right after it was set has no file to play.
    if (!movie_ || !movie_->isPlaying()) {
        services_.dialogs.tell(
            tr("The Quick Tour file is missing, please reinstall the course."), window());
    }
    twips::setWindowSize(window(), kWidth, kHeight, services_.display);
}

void frmPTour1::showHomeButton()
{
    // On an unloaded screen this does nothing rather than loading it, since ui_ has no live
    // controls then.
    if (isLoaded()) {
        ui_.imgHome->show();
    }
}

void frmPTour1::imgHomeOvr_Click()
{
    // Unloaded before the login screen is shown modally, so the tour's window is already gone
    // while that call waits.
    unload();
    forms().showModal(screens::frmLogin);
}

void frmPTour1::imgNewUserOvr_Click()
{
    Session& session = services_.session;
    // Set when the tour was chosen on the quick tour request screen, which follows the disclaimer,
    // so the details form comes next directly.
    if (session.TourFromRequest) {
        unload();
        auto& details = forms().get<frmGeneralDetails>();
        details.ResetFields();
        details.show();
        return;
    }
    session.TourNewUser = true;
    unload();
    forms().get<frmDisclaimer>().showModal();
}
