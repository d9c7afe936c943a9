#pragma once

#include <QAbstractButton>
#include <QLabel>

#include "app/DesignedScreen.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

class QTreeWidget;
struct Services;

// The controls the handlers use, taken once the design table has made them; the list is
// the screen's own.
struct frmFurtherProgramControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, lblUser);
    PRAVANTA_CONTROL(QAbstractButton, cmdClose);
    QTreeWidget* lstProgram;
};

// The further program: the whole prescription of the current user at a glance, each technique
// with what it allows, beside the personal program's timed table.
class frmFurtherProgram : public DesignedScreen<frmFurtherProgramControls>, public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmFurtherProgram.data();
    Holds holds() const override { return Holds::Program; }

    frmFurtherProgram(Forms& forms, Services& services);

protected:
    QString helpTopic() const override { return QStringLiteral("program.htm"); }
    void setUpControls(QWidget* window) override;
    void Form_Activate() override;

private:
};
