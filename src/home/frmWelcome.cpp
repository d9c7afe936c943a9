#include "home/frmWelcome.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "app/Services.h"
#include "app/SessionEnd.h"
#include "controls/AfterPaint.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "home/BackgroundMusic.h"
#include "home/MakersPages.h"
#include "layout/ScreenAdaptation.h"

namespace {
constexpr double kWidth = 11880;
constexpr double kHeight = 8400;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    label("lblTopImages", {8400, 700, 3240, 240}, QT_TRANSLATE_NOOP("frmWelcome", "Help             Credits           Exit")),
    pair("imghelp", "imgHelpOvr", {8400, 240, 1000, 400}, QT_TRANSLATE_NOOP("frmWelcome", "Help")),
    pair("imgCredits", "imgCreditsOvr", {9480, 240, 1000, 400}, QT_TRANSLATE_NOOP("frmWelcome", "Credits")),
    pair("imgExit", "imgExitOvr", {10560, 240, 1000, 400}, QT_TRANSLATE_NOOP("frmWelcome", "Exit")),
    pair("imgHome", "imgHomeOvr", {240, 1200, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Home")),
    pair("imgYoga", "imgYogaOvr", {240, 1800, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Yoga")),
    pair("imgPProgram", "imgPProgramOvr", {240, 2400, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Personal Program")),
    pair("imgPracticeSession", "imgPracticeSessionOvr", {240, 3000, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Practice Sessions")),
    pair("imgFurtherProgram", "imgFurtherProgramOvr", {240, 3600, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Further Program")),
    pair("imgProgress", "imgProgressOvr", {240, 4200, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "My Progress"))
        .tip(QT_TRANSLATE_NOOP("frmWelcome", "See the days and minutes you have practised and the day of your schedule."))
        .spoken(QT_TRANSLATE_NOOP("frmWelcome", "My Progress")),
    button("imgMusicOn", {240, 5160, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Music: On")).tip(QT_TRANSLATE_NOOP("frmWelcome", "Background Music Off.")),
    button("imgMusicOff", {240, 5160, 1700, 450}, QT_TRANSLATE_NOOP("frmWelcome", "Music: Off")).tip(QT_TRANSLATE_NOOP("frmWelcome", "Background Music On.")),
    button("cmdMusicOn", {240, 5700, 800, 360}, QT_TRANSLATE_NOOP("frmWelcome", "On")).spoken(QT_TRANSLATE_NOOP("frmWelcome", "Music on")),
    button("cmdMusicOff", {1140, 5700, 800, 360}, QT_TRANSLATE_NOOP("frmWelcome", "Off")).spoken(QT_TRANSLATE_NOOP("frmWelcome", "Music off")),
    label("lblVolume", {240, 6180, 1700, 240}, QT_TRANSLATE_NOOP("frmWelcome", "Volume")),
    // With large fonts on 800 x 600 it moves up beside Help and Credits: it ends short of them.
    pair("imgURL", "imgURLOvr", {2520, 7620, 3300, 280}, QT_TRANSLATE_NOOP("frmWelcome", "Web site")),
    pair("imgCopyRight", "imgCopyRightOv", {9540, 7620, 2100, 400}, QT_TRANSLATE_NOOP("frmWelcome", "About Pravanta and its makers")),
};
// clang-format on

// The volume control, under its label; the left column ends short of the course pages, which
// the large-font layout moves left to 2000.
constexpr QRectF kVolume(240, 6420, 1700, 360);

// Where webshow stands on the screen.
// Below the captions of the top buttons, which the small-display layout shows.
constexpr QRectF kWebshow(2520, 960, 9120, 6600);
} // namespace

frmWelcome::frmWelcome(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmWelcome::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Welcome"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);

    // webshow's place, laid out with the other controls; the browser takes it once the screens
    // shown with this one are on the screen (completeLoad).
    webshowPlace_ = new QWidget(window);
    webshowPlace_->setObjectName(QStringLiteral("webshow"));
    twips::setGeometry(webshowPlace_, kWebshow, services_.display);
    webshowPlace_->hide();

    auto* volume = new QSlider(Qt::Horizontal, window);
    volume->setObjectName(QStringLiteral("sldVolume"));
    volume->setAccessibleName(tr("Music volume"));
    volume->setRange(0, 10);
    volume->setPageStep(1);
    volume->setTickPosition(QSlider::TicksBelow);
    twips::setGeometry(volume, kVolume, services_.display);
    connect(volume, &QSlider::valueChanged, this, &frmWelcome::sldVolume_Change);

    controls_.take(ui_);
    ui_.webshow = webshowPlace_;
    ui_.sldVolume = volume;
    const auto onClick = [this](QAbstractButton* button, void (frmWelcome::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_.imgHomeOvr, &frmWelcome::imgHomeOvr_Click);
    onClick(ui_.imgYogaOvr, &frmWelcome::imgYogaOvr_Click);
    onClick(ui_.imgPProgramOvr, &frmWelcome::imgPProgramOvr_Click);
    onClick(ui_.imgPracticeSessionOvr, &frmWelcome::imgPracticeSessionOvr_Click);
    onClick(ui_.imgFurtherProgramOvr, &frmWelcome::imgFurtherProgramOvr_Click);
    onClick(ui_.imgProgressOvr, &frmWelcome::imgProgressOvr_Click);
    onClick(ui_.imgHelpOvr, &frmWelcome::imgHelpOvr_Click);
    onClick(ui_.imgCreditsOvr, &frmWelcome::imgCreditsOvr_Click);
    onClick(ui_.imgExitOvr, &frmWelcome::imgExitOvr_Click);
    onClick(ui_.imgURLOvr, &frmWelcome::imgURLOvr_Click);
    onClick(ui_.imgCopyRightOv, &frmWelcome::imgCopyRightOv_Click);
    onClick(ui_.imgMusicOn, &frmWelcome::musicSwitchClicked);
    onClick(ui_.imgMusicOff, &frmWelcome::musicSwitchClicked);
    onClick(ui_.cmdMusicOn, &frmWelcome::cmdMusicOn_Click);
    onClick(ui_.cmdMusicOff, &frmWelcome::cmdMusicOff_Click);
}

void frmWelcome::Form_Load()
{
    ui_.lblTopImages->hide();
    showUserState();
    const QSignalBlocker quiet(ui_.sldVolume);
    ui_.sldVolume->setValue(music::positionOf(VolumeLevel));

    // The web site's button shows its address, once there is one to show.
    pages_ = MakersPages::read();
    if (MakersPages::isWebAddress(pages_.webSite)) {
        for (QAbstractButton* button : {ui_.imgURL, ui_.imgURLOvr}) {
            button->setText(pages_.webSite);
        }
    }

    adaptScreen(name(), window(), controls_, services_.display);

    // The browser and the background player take a moment to start: the screens the user waits
    // for (the program after a save) are drawn first, then they come, unless asked for sooner.
    // Only while this load's window is the screen's: an unloaded window lingers a moment.
    QTimer::singleShot(0, window(), [this, loaded = window()] {
        afterPendingPaints(loaded, [this, loaded] {
            if (window() == loaded) {
                completeLoad();
            }
        });
    });
}

void frmWelcome::completeLoad()
{
    if (!webshowPlace_) {
        return;
    }
    QWidget* const place = webshowPlace_;
    webshowPlace_ = nullptr;
    // Beside the other controls: on the scrolling page where the display is too small for the
    // screen.
    QWidget* const page = place->parentWidget();
    webshow_ = services_.browsers.create(page);
    QWidget* area = webshow_ ? webshow_->widget() : nullptr;
    if (!area) {
        // Without the browser component the pages cannot show; say so where they would be.
        auto* missing = new QLabel(
            tr("The course pages cannot be shown: the browser component is not installed."), page);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        area = missing;
    }
    area->setObjectName(QStringLiteral("webshow"));
    area->setAccessibleName(tr("Course pages"));
    area->setGeometry(place->geometry());
    area->setVisible(!place->isHidden());
    area->stackUnder(place);
    delete place;
    ui_.webshow = area;
    if (webshow_) {
        webshow_->setBeforeNavigate(
            [this](const QString& address) { webshow_BeforeNavigate(address); });
    }
    // The browser goes with the window; a newer load may have made another one by then.
    connect(window(), &QObject::destroyed, this, [this, browser = webshow_] {
        if (webshow_ == browser) {
            webshow_ = nullptr;
        }
    });

    // The one background player: made now, never shown.
    services_.media.background();
    showPage(indexPage());
}

void frmWelcome::Form_Activate()
{
    // The screen stays loaded while others come and go, and the user or the music may have
    // changed meanwhile: each showing shows them as they are now.
    showUserState();
}

// The window manager's close button ends the program as Esc does here: after the same question,
// whose Cancel keeps it running.
void frmWelcome::windowCloseAsked()
{
    confirmSessionEnd(SessionEnd::HomeEscape, services_.dialogs, forms(), window());
}

void frmWelcome::Form_KeyUp(int key)
{
    if (key == Qt::Key_Escape) {
        confirmSessionEnd(SessionEnd::HomeEscape, services_.dialogs, forms(), window());
    }
}

void frmWelcome::showPage(const QString& target)
{
    load();
    completeLoad();
    if (isLoaded()) {
        ui_.webshow->show();
    }
    if (webshow_) {
        webshow_->navigate(target);
    }
}

void frmWelcome::setOffline(bool offline)
{
    load();
    completeLoad();
    if (webshow_) {
        webshow_->setOffline(offline);
    }
}

void frmWelcome::showCredits()
{
    load();
    setOffline(false);
    showPage(MakersPages::target(services_.session.AppPath, pages_.credits));
    show();
    setFocus();
}

void frmWelcome::cmdMusicOn_Click()
{
    Session& session = services_.session;
    session.BgMusicOn = true;
    services_.accounts.setBgMusic(session.CurrentUserName, true);
    playCurrentClip();
    showMusicState(true);
}

void frmWelcome::cmdMusicOff_Click()
{
    Session& session = services_.session;
    session.BgMusicOn = false;
    services_.accounts.setBgMusic(session.CurrentUserName, false);
    if (MediaPlayer* player = services_.media.background()) {
        player->Stop();
    }
    showMusicState(false);
}

QString frmWelcome::indexPage() const
{
    return services_.session.AppPath + QStringLiteral("\\Courses\\index.htm");
}

void frmWelcome::closeScreens(std::initializer_list<QLatin1StringView> names)
{
    for (QLatin1StringView name : names) {
        forms().unloadIfLoaded(name);
    }
}

void frmWelcome::showAndFocus(QLatin1StringView name)
{
    if (forms().show(name)) {
        forms().screen(name).setFocus();
    }
}

void frmWelcome::imgHomeOvr_Click()
{
    closeScreens({screens::frmPProgram, screens::frmPracticeSession, screens::frmAsanaVideo});
    if (MediaPlayer* music = services_.media.background()) {
        music->Stop();
    }
    services_.session.BgMusicOn = false;
    forms().show(screens::frmLogin);
    unload();
}

void frmWelcome::imgYogaOvr_Click()
{
    closeScreens({screens::frmPProgram, screens::frmPracticeSession, screens::frmAsanaVideo});
    showPage(indexPage());
}

void frmWelcome::imgPProgramOvr_Click()
{
    if (services_.session.CurrentUserName.isEmpty()) {
        services_.dialogs.tell(tr("Please register as new user first."), window());
        return;
    }
    closeScreens({screens::frmPracticeSession, screens::frmAsanaVideo});
    showAndFocus(screens::frmPProgram);
}

void frmWelcome::imgPracticeSessionOvr_Click()
{
    if (services_.session.CurrentUserName.isEmpty()) {
        services_.dialogs.tell(tr("Please register as new user first."), window());
        return;
    }
    closeScreens({screens::frmPProgram, screens::frmAsanaVideo});
    showAndFocus(screens::frmPracticeSession);
}

void frmWelcome::imgFurtherProgramOvr_Click()
{
    const Session& session = services_.session;
    if (session.CurrentUserName.isEmpty()) {
        services_.dialogs.tell(
            tr("Please select the UserName from User login or Register as New user."), window());
        return;
    }
    if (!session.MedicalDetailsSaved) {
        services_.dialogs.tell(tr("Please Fill the Medical Details First."), window());
        showAndFocus(screens::frmMedicalDetails);
        return;
    }
    showAndFocus(screens::frmFurtherProgram);
}

void frmWelcome::imgProgressOvr_Click()
{
    if (services_.session.CurrentUserName.isEmpty()) {
        services_.dialogs.tell(tr("Please register as new user first."), window());
        return;
    }
    showAndFocus(screens::frmProgress);
}

void frmWelcome::imgHelpOvr_Click()
{
    services_.showHelp(QString(), window());
}

void frmWelcome::imgCreditsOvr_Click()
{
    showCredits();
}

void frmWelcome::imgExitOvr_Click()
{
    forms().endProgram();
}

void frmWelcome::imgURLOvr_Click()
{
    setOffline(false);
    showPage(MakersPages::target(services_.session.AppPath, pages_.webSite));
}

void frmWelcome::imgCopyRightOv_Click()
{
    showPage(MakersPages::target(services_.session.AppPath, pages_.aboutProgram));
}

void frmWelcome::musicSwitchClicked()
{
    Session& session = services_.session;
    const bool on = !ui_.imgMusicOn->isHidden();
    session.BgMusicOn = !on;
    services_.accounts.setBgMusicAndClip(
        session.CurrentUserName, session.BgMusicOn, session.CurrentBgMusicClip);
    if (on) {
        if (MediaPlayer* player = services_.media.background()) {
            player->Stop();
        }
    } else {
        playCurrentClip();
    }
    showMusicState(session.BgMusicOn);
}

void frmWelcome::sldVolume_Change(int position)
{
    VolumeLevel = music::volumeAt(position);
    if (MediaPlayer* player = services_.media.background()) {
        player->setVolume(VolumeLevel);
    }
}

void frmWelcome::webshow_BeforeNavigate(const QString& address)
{
    Session& session = services_.session;
    if (!session.BgMusicOn) {
        return;
    }
    MediaPlayer* player = services_.media.background();
    for (const music::ClipRow& row : music::kClipTable) {
        if (!address.contains(QLatin1String(row.keyword), Qt::CaseSensitive)) {
            continue;
        }
        const QString clip = QString::fromLatin1(row.clip);
        if (clip == session.CurrentBgMusicClip) {
            return; // it plays already
        }
        if (player) {
            player->Open(music::clipFile(session.AppPath, clip));
        }
        session.CurrentBgMusicClip = clip;
    }
}

void frmWelcome::playCurrentClip()
{
    const Session& session = services_.session;
    const QString file = music::clipFile(session.AppPath, session.CurrentBgMusicClip);
    MediaPlayer* player = services_.media.background();
    // With no clip chosen yet, the first course page with one starts the music.
    if (player && !file.isEmpty()) {
        player->Open(file);
    }
}

void frmWelcome::showUserState()
{
    // A user too young for the practice has only the Omkar chanting material.
    const bool allowed = !services_.session.TooYoungUser;
    for (QWidget* button : {ui_.imgPProgram, ui_.imgPracticeSession, ui_.imgFurtherProgram}) {
        button->setEnabled(allowed);
    }
    showMusicState(services_.session.BgMusicOn);
}

void frmWelcome::showMusicState(bool on)
{
    ui_.imgMusicOn->setVisible(on);
    ui_.imgMusicOff->setVisible(!on);
}
