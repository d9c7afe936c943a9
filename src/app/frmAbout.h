#pragma once

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "desktop/Registry.h"

class ProgramStarter;
struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmAboutControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, lblTitle);
    PRAVANTA_CONTROL(QLabel, lblVersion);
    PRAVANTA_CONTROL(QPushButton, cmdOK);
    PRAVANTA_CONTROL(QPushButton, cmdSysInfo);
};

// The About box: the program's title and version, what it is for, and a way to the system's
// own information program.
class frmAbout : public DesignedScreen<frmAboutControls> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmAbout.data();

    // With the system's registry and program starter.
    frmAbout(Forms& forms, Services& services);
    frmAbout(Forms& forms, Services& services, const Registry& registry, ProgramStarter& starter);
    ~frmAbout() override;

    // Finds the system-information program and starts it; tells the user when it cannot.
    void StartSysInfo();
    // Reads one value of the registry as text: a number in decimal. False, with `value` empty,
    // when it cannot be read; a value of another kind is read but leaves `value` as it was.
    bool GetKeyValue(Registry::Root root, const QString& keyName, const QString& valueName,
        QString& value) const;

protected:
    void setUpControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyUp(int key) override;

private:
    frmAbout(Forms& forms, Services& services, std::unique_ptr<Registry> registry,
        std::unique_ptr<ProgramStarter> starter);
    void cmdOK_Click();

    std::unique_ptr<Registry> ownRegistry_;
    std::unique_ptr<ProgramStarter> ownStarter_;
    const Registry& registry_;
    ProgramStarter& starter_;
};

// Offers the About box on a screen, in its context menu (F1 is the screen's help).
void offerAboutBox(QWidget* window, Forms& forms);
