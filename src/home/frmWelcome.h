#pragma once

#include <initializer_list>

#include <QAbstractButton>
#include <QPointer>

#include "app/CoursePages.h"
#include "app/DesignedScreen.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "home/MakersPages.h"

class Browser;
class QSlider;
struct Services;

// The controls the handlers use, taken once the design table has made them; webshow and
// the volume slider are the screen's own.
struct frmWelcomeControls : ControlMembers {
    PRAVANTA_CONTROL(QWidget, lblTopImages);
    PRAVANTA_CONTROL(QWidget, imgPProgram);
    PRAVANTA_CONTROL(QWidget, imgPracticeSession);
    PRAVANTA_CONTROL(QWidget, imgFurtherProgram);
    PRAVANTA_CONTROL(QAbstractButton, imgURL);
    PRAVANTA_CONTROL(QAbstractButton, imgHomeOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgYogaOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgPProgramOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgPracticeSessionOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgFurtherProgramOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgProgressOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgHelpOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCreditsOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgURLOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCopyRightOv);
    PRAVANTA_CONTROL(QAbstractButton, imgMusicOn);
    PRAVANTA_CONTROL(QAbstractButton, imgMusicOff);
    PRAVANTA_CONTROL(QAbstractButton, cmdMusicOn);
    PRAVANTA_CONTROL(QAbstractButton, cmdMusicOff);
    QWidget* webshow; // its place until completeLoad, then the browser's area
    QSlider* sldVolume;
};

// The home screen: the hub of a session, the one place where course pages show (webshow), and
// the owner of the background music, which follows the pages shown.
class frmWelcome : public DesignedScreen<frmWelcomeControls>,
                   public CoursePages,
                   public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmWelcome.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;
    Holds holds() const override { return Holds::Details; }

    frmWelcome(Forms& forms, Services& services);

    // Makes webshow visible and sends it to `target`: a course path as the program forms it
    // (AppPath & "\Courses\index.htm") or a web address. Loads the screen first if needed.
    void showPage(const QString& target) override;
    // The offline flag of webshow; it is cleared before a web address is shown.
    void setOffline(bool offline);
    // The maker's credits page in webshow, with the home screen in front.
    void showCredits() override;

    // The browser of webshow; nullptr when the screen is not loaded or no browser can be had.
    Browser* webshow() const { return webshow_; }

protected:
    QString helpTopic() const override { return QStringLiteral("music.htm"); }
    void setUpControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyUp(int key) override;
    void windowCloseAsked() override;
    void Form_Activate() override;

private:
    void imgHomeOvr_Click();
    void imgYogaOvr_Click();
    void imgPProgramOvr_Click();
    void imgPracticeSessionOvr_Click();
    void imgFurtherProgramOvr_Click();
    void imgProgressOvr_Click();
    void imgHelpOvr_Click();
    void imgCreditsOvr_Click();
    void imgExitOvr_Click();
    void imgURLOvr_Click();
    void imgCopyRightOv_Click();
    // Music on (the clip last chosen plays again) and off, beside the switch.
    void cmdMusicOn_Click();
    void cmdMusicOff_Click();
    // Our one handler for the two pictures of the music switch: a click on either flips it.
    void musicSwitchClicked();
    void sldVolume_Change(int position);
    void webshow_BeforeNavigate(const QString& address);

    // The rest of the load: webshow's browser, the background player and the course index.
    // Runs once per load, when the screens have been drawn or when a page is asked for first.
    void completeLoad();
    QString indexPage() const;
    void closeScreens(std::initializer_list<QLatin1StringView> names);
    void showAndFocus(QLatin1StringView name);
    void playCurrentClip();
    void showMusicState(bool on);
    void showUserState();

    Browser* webshow_ = nullptr;
    QPointer<QWidget> webshowPlace_; // until completeLoad

    MakersPages pages_;
    // The last volume given to the background player; kept while the screen comes and goes.
    int VolumeLevel = 0;
};
