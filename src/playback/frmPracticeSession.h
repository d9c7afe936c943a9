#pragma once

#include <QList>
#include <QPointer>

#include "app/Forms.h"
#include "platform/DesignTable.h"

class CellGrid;
class PictureButton;
class QTimer;
struct Services;

// The practice sessions: two pop-up menus of ready-made relief and prevention sessions that play
// in the technique player, and a small schedule of the six core practices whose names open their
// instruction pages. Every way out closes the screen.
class frmPracticeSession : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmPracticeSession";

    // The menu timer's intervals: after a menu title is hovered, and after an item is.
    static constexpr int titleHoverMs = 4000;
    static constexpr int itemHoverMs = 5000;

    frmPracticeSession(Forms& forms, Services& services);

    // The menu timer has run out: every item and its highlight disappear.
    void Timer1_Timer();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuItem {
        PictureButton* picture;
        PictureButton* highlight;
    };

    void openMenu(int first, int last);
    void menuItem_MouseMove(int item);
    void menuItem_Click(int item);
    void flex_Click();
    void flex_MouseMove();
    void imgBackOvr_Click();

    Services& services_;
    DesignedControls controls_;
    QList<MenuItem> items_; // the chain: RH-10 to RH-60, then PH-15 to PH-60
    CellGrid* flex_ = nullptr;
    QPointer<QTimer> timer_;
};
