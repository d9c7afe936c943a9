#pragma once

#include <QAbstractButton>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "core/ScreenNames.h"

struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmQTRequestControls : ControlMembers {
    PRAVANTA_CONTROL(Picture, Image1);
    PRAVANTA_CONTROL(QAbstractButton, imgQTour);
    PRAVANTA_CONTROL(QAbstractButton, imgQTourOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgNewUserRegOvr);
};

// After the disclaimer: the quick tour, or straight on to registration.
class frmQTRequest : public DesignedScreen<frmQTRequestControls> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmQTRequest.data();

    frmQTRequest(Forms& forms, Services& services);

protected:
    void setUpControls(QWidget* window) override;

private:
    void imgQTourOvr_Click();
    void imgNewUserRegOvr_Click();
};
