#pragma once

#include <QAbstractButton>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

class Movie;
struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmPTour1Controls : ControlMembers {
    PRAVANTA_CONTROL(QWidget, imgHome);
    PRAVANTA_CONTROL(QAbstractButton, imgHomeOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgNewUserOvr);
};

// The quick tour: the course's tour movie, then registration or back to the login screen.
class frmPTour1 : public DesignedScreen<frmPTour1Controls> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmPTour1.data();

    frmPTour1(Forms& forms, Services& services);

    // Shows the way back to the login screen, when the screen is loaded.
    void showHomeButton();

protected:
    void setUpControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgHomeOvr_Click();
    void imgNewUserOvr_Click();

    Movie* movie_ = nullptr; // ShockwaveFlash1 while loaded; null when movies cannot play
};
