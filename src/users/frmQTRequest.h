#pragma once

#include "app/Forms.h"
#include "platform/DesignTable.h"

struct Services;

// After the disclaimer: the quick tour, or straight on to registration.
class frmQTRequest : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmQTRequest";

    frmQTRequest(Forms& forms, Services& services);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgQTourOvr_Click();
    void imgNewUserRegOvr_Click();

    Services& services_;
    DesignedControls controls_;
};
