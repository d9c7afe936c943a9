#pragma once

#include "app/Forms.h"
#include "platform/DesignTable.h"

class Movie;
struct Services;

// The quick tour: the course's tour movie, then registration or back to the login screen.
class frmPTour1 : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmPTour1";

    frmPTour1(Forms& forms, Services& services);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgHomeOvr_Click();
    void imgNewUserOvr_Click();

    Services& services_;
    DesignedControls controls_;
    Movie* movie_ = nullptr; // ShockwaveFlash1 while loaded; null when movies cannot play
};
