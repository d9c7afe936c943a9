#pragma once

#include "app/Forms.h"
#include "platform/DesignTable.h"

struct Services;

// The first screen after start-up: new-user registration, the quick tour, the returning user's
// name and password, the course menu, and the way out.
class frmLogin : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmLogin";

    frmLogin(Forms& forms, Services& services);

    // The course menu, in order; headings play nothing.
    static const QStringList& courseEntries();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyUp(int key) override;

private:
    void imgExitOvr_Click();

    Services& services_;
    DesignedControls controls_;
};
