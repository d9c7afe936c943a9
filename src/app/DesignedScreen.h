#pragma once

#include <span>

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "app/Forms.h"
#include "app/Services.h"
#include "controls/DesignTable.h"
#include "controls/Twips.h"
#include "layout/ScreenAdaptation.h"

// What a designed screen is: its name, its window's title and size in twips, its design table,
// and its own layouts for other displays. A screen declares it once, beside its table.
struct ScreenDesign {
    const char* name; // from ScreenNames.h
    const char* title; // null: the screen sets its title itself
    double width;
    double height;
    std::span<const ControlDesign> rows;
    // Its layouts for a small display and large fonts; null when it keeps its design everywhere.
    const ScreenLayouts* layouts = nullptr;
    HoverPair::Hover hover = HoverPair::Hover::ShowTwin;
    Qt::WindowFlags windowFlags = {}; // none: the window's own
    int fontPoints = 0; // the window's font size the design was made for; 0 for the desktop's
};

// The base of a screen made from a design table, with the controls its handlers use in a
// Controls struct (deriving from ControlMembers). On each load it sets the window's title and
// size, makes the controls from the table, takes them into `ui_`, and calls setUpControls; after
// Form_Load it runs the screen's layouts that the display calls for, then laidOut.
template <typename Controls> class DesignedScreen : public Screen {
protected:
    DesignedScreen(Forms& forms, Services& services, const ScreenDesign& design)
        : Screen(forms, QString::fromLatin1(design.name)), services_(services), design_(design)
    {
    }

    // Controls of the screen's own that stand behind the designed ones and come before them in
    // the keyboard's order: made before the design table.
    virtual void createControlsBehind(QWidget* window) { Q_UNUSED(window); }
    // The controls are made and taken: the screen makes any of its own and connects its
    // handlers.
    virtual void setUpControls(QWidget* window) { Q_UNUSED(window); }
    // The screen's layouts have run on this load: what depends on the places they gave.
    virtual void laidOut() { }
    // Runs the screen's layouts for the display now, and keeps apart what they brought together.
    void layOut()
    {
        if (design_.layouts && design_.layouts->any()) {
            adaptScreen(*design_.layouts, window(), controls_, services_.display);
        }
    }

    Services& services_;
    DesignedControls controls_;
    Controls ui_{};

private:
    void createControls(QWidget* window) final
    {
        if (design_.windowFlags) {
            window->setWindowFlags(design_.windowFlags);
        }
        if (design_.title) {
            window->setWindowTitle(QCoreApplication::translate(design_.name, design_.title));
        }
        twips::setWindowSize(window, design_.width, design_.height, services_.display);
        if (design_.fontPoints > 0) {
            QFont font = window->font();
            font.setPointSize(design_.fontPoints);
            window->setFont(font);
        }
        createControlsBehind(window);
        controls_ = DesignedControls(window, design_.rows, services_.display, design_.hover);
        controls_.take(ui_);
        setUpControls(window);
    }
    void loaded() final
    {
        if (!design_.layouts || !design_.layouts->onEveryResize) {
            layOut();
        }
        laidOut();
    }

    const ScreenDesign design_;
};
