#pragma once

#include <QAbstractButton>

#include "app/Forms.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

struct Services;

// The terms of use, which a new user accepts before registering.
class frmDisclaimer : public Screen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmDisclaimer.data();

    frmDisclaimer(Forms& forms, Services& services);

protected:
    void createControls(QWidget* window) override;
    void Form_Resize() override;

private:
    void cmdAgree_Click();
    void cmdNotAccept_Click();

    // The controls the handlers use, taken once the design table has made them.
    struct Controls : ControlMembers {
        PRAVANTA_CONTROL(QAbstractButton, cmdAgree);
        PRAVANTA_CONTROL(QAbstractButton, cmdNotAccept);
    };

    Services& services_;
    DesignedControls controls_;
    Controls ui_{};
};
