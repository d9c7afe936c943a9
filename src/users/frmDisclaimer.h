#pragma once

#include <QAbstractButton>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmDisclaimerControls : ControlMembers {
    PRAVANTA_CONTROL(QAbstractButton, cmdAgree);
    PRAVANTA_CONTROL(QAbstractButton, cmdNotAccept);
};

// The terms of use, which a new user accepts before registering.
class frmDisclaimer : public DesignedScreen<frmDisclaimerControls> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmDisclaimer.data();

    frmDisclaimer(Forms& forms, Services& services);

protected:
    void createControlsBehind(QWidget* window) override;
    void setUpControls(QWidget* window) override;
    void Form_Resize() override;

private:
    void cmdAgree_Click();
    void cmdNotAccept_Click();
};
