#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

#include "app/DesignedScreen.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "core/ScreenNames.h"
#include "program/ProgramTable.h"

class CellGrid;
struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmPProgramControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, Label18);
    PRAVANTA_CONTROL(Picture, imgWallpaper);
    PRAVANTA_CONTROL(QAbstractButton, imgPlayOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgPrintOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgNextOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCancelOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
};

// The personal program: the program table and the learning schedule, with ways to play the
// whole program, print it, and go on to the practice sessions.
class frmPProgram : public DesignedScreen<frmPProgramControls>, public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmPProgram.data();
    Holds holds() const override { return Holds::Program; }

    frmPProgram(Forms& forms, Services& services);

    // Fills PrescriptionTexts and the grouping of the program from ProgramRecord.
    void PProgram();
    // The same for the learning schedule.
    void pprogramSchedule();
    // Marks a row of the program table as a group row of that outline level.
    void DoGroup(const QVariant& row, const QVariant& level);

protected:
    QString helpTopic() const override { return QStringLiteral("program.htm"); }
    void setUpControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgPlayOvr_Click();
    void imgPrintOvr_Click();
    void imgNextOvr_Click();
    void flex_MouseMove();
    void flex_AfterUserResize();
    void flexSchedule_Click();
    QImage wallpaper() const;

    CellGrid* flex_ = nullptr;
    CellGrid* flexSchedule_ = nullptr;
    ProgramGroups groups_;
    // The playlist of the program shown. The player empties the shared playlist whenever it
    // closes, so Play hands this one over again each time.
    OneBased<QString, 19> shownFiles_;
    OneBased<QString, 19> shownCaptions_;
    int LastMouseRow = 0;
};
