#pragma once

#include "app/Forms.h"
#include "platform/DesignTable.h"

class Browser;
struct Services;

// The home screen: the hub of a session, and the one place where course pages show (webshow).
class frmWelcome : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmWelcome";

    frmWelcome(Forms& forms, Services& services);

    // Makes webshow visible and sends it to `target`: a course path as the program forms it
    // (AppPath & "\Courses\index.htm") or a web address. Loads the screen first if needed.
    Q_INVOKABLE void ShowPage(const QString& target);
    // The offline flag of webshow; it is cleared before a web address is shown.
    Q_INVOKABLE void SetOffline(bool offline);
    // The maker's credits page in webshow, with the home screen in front.
    Q_INVOKABLE void ShowCredits();

    // The browser of webshow; nullptr when the screen is not loaded or no browser can be had.
    Browser* webshow() const { return webshow_; }

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyUp(int key) override;

private:
    void imgHomeOvr_Click();
    void imgYogaOvr_Click();
    void imgExitOvr_Click();
    QString indexPage() const;

    Services& services_;
    DesignedControls controls_;
    Browser* webshow_ = nullptr;
};
