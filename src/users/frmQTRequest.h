#pragma once

#include <QAbstractButton>

#include "app/Forms.h"
#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "core/ScreenNames.h"

struct Services;

// After the disclaimer: the quick tour, or straight on to registration.
class frmQTRequest : public Screen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmQTRequest.data();

    frmQTRequest(Forms& forms, Services& services);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgQTourOvr_Click();
    void imgNewUserRegOvr_Click();

    // The controls the handlers use, taken once the design table has made them.
    struct Controls : ControlMembers {
        PRAVANTA_CONTROL(Picture, Image1);
        PRAVANTA_CONTROL(QAbstractButton, imgQTour);
        PRAVANTA_CONTROL(QAbstractButton, imgQTourOvr);
        PRAVANTA_CONTROL(QAbstractButton, imgNewUserRegOvr);
    };

    Services& services_;
    DesignedControls controls_;
    Controls ui_{};
};
