#include "users/frmPTour1.h"

#include <QAbstractButton>

#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "engines/MediaPlayer.h"
#include "users/frmDisclaimer.h"
#include "users/frmGeneralDetails.h"

namespace {
constexpr double kWidth = 9685;
constexpr double kHeight = 7000;

// Where the movie ShockwaveFlash1 plays, above the two buttons.
constexpr QRectF kMovie(240, 240, 9205, 5640);

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Image1",
        .kind = K::Picture,
        .left = 0,
        .top = 0,
        .width = kWidth,
        .height = kHeight,
        .text = "backdrop"},
    {.name = "imgHome",
        .kind = K::HoverPair,
        .left = 2400,
        .top = 6120,
        .width = 2040,
        .height = 480,
        .text = "Home",
        .toolTip = "Click Here For Login Screen.",
        .twin = "imgHomeOvr"},
    {.name = "imgNewUser",
        .kind = K::HoverPair,
        .left = 5240,
        .top = 6120,
        .width = 2040,
        .height = 480,
        .text = "New User",
        .toolTip = "Click Here For User Registration.",
        .twin = "imgNewUserOvr"},
};
} // namespace

frmPTour1::frmPTour1(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmPTour1::createControls(QWidget* window)
{
    window->setWindowTitle(QString());
    controls_ = DesignedControls(window, kDesign, services_.display);
    ui_ = {
        .imgHome = controls_.require<QWidget>("imgHome"),
        .imgHomeOvr = controls_.require<QAbstractButton>("imgHomeOvr"),
        .imgNewUserOvr = controls_.require<QAbstractButton>("imgNewUserOvr"),
    };
    movie_ = services_.media.createMovie(window);
    if (movie_) {
        QWidget* area = movie_->widget();
        area->setObjectName(QStringLiteral("ShockwaveFlash1"));
        area->setAccessibleName(QStringLiteral("Quick tour movie"));
        twips::setGeometry(area, kMovie, services_.display);
    }
    // The movie belongs to this window and goes with it.
    connect(window, &QObject::destroyed, this, [this, movie = movie_] {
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
        movie_->setMovie(services_.session.AppPath + QStringLiteral("\\Courses\\PV001.swf"));
    }
    ui_.imgHome->show();
    // A movie that is not playing right after it was set has no file to play.
    if (!movie_ || !movie_->isPlaying()) {
        services_.dialogs.tell(
            QStringLiteral("The Quick Tour file is missing, please reinstall the course."),
            window());
    }
    twips::setWindowSize(window(), kWidth, kHeight, services_.display);
}

void frmPTour1::showHomeButton()
{
    if (isLoaded()) {
        ui_.imgHome->show();
    }
}

void frmPTour1::imgHomeOvr_Click()
{
    unload();
    forms().showModal(screens::frmLogin);
}

void frmPTour1::imgNewUserOvr_Click()
{
    Session& session = services_.session;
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
