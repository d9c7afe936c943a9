#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>

#include "app/DesignedScreen.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

class CellGrid;
class PracticePicture;
class QTimer;
struct Services;

// An item of the practice sessions' pop-up menus: its picture and its highlight.
struct PracticeMenuItem {
    PictureButton* picture;
    PictureButton* highlight;
};

// The controls the handlers use, taken once the design table has made them; the figures,
// the menu items, the schedule and the menu timer are the screen's own.
struct frmPracticeSessionControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, Label1);
    PRAVANTA_CONTROL(QWidget, lblExplanation);
    PRAVANTA_CONTROL(PictureButton, imgRelief);
    PRAVANTA_CONTROL(PictureButton, imgPrevention);
    PRAVANTA_CONTROL(QWidget, imgBack);
    PRAVANTA_CONTROL(QAbstractButton, imgBackOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCancelOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PracticePicture* imgFemale = nullptr;
    PracticePicture* imgMale = nullptr;
    QList<PracticeMenuItem> items{}; // the chain: RH-10 to RH-60, then PH-15 to PH-60
    CellGrid* flex = nullptr;
    QTimer* Timer1 = nullptr;
};

// The practice sessions: two pop-up menus of ready-made relief and prevention sessions that play
// in the technique player, and a small schedule of the six core practices whose names open their
// instruction pages. Every way out closes the screen.
class frmPracticeSession : public DesignedScreen<frmPracticeSessionControls>,
                           public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmPracticeSession.data();
    Holds holds() const override { return Holds::Program; }

    // The menu timer's intervals: after a menu title is hovered, and after an item is.
    static constexpr int kTitleHoverMs = 4000;
    static constexpr int kItemHoverMs = 5000;

    frmPracticeSession(Forms& forms, Services& services);

    // The menu timer has run out: every item and its highlight disappear.
    void Timer1_Timer();

protected:
    QString helpTopic() const override { return QStringLiteral("sessions.htm"); }
    void setUpControls(QWidget* window) override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using MenuItem = PracticeMenuItem;

    void openMenu(int first, int last);
    void menuItem_MouseMove(int item);
    void menuItem_Click(int item);
    void flex_Click();
    void flex_MouseMove();
    void imgBackOvr_Click();
};
