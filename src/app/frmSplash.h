#pragma once

#include <span>

#include <QSizeF>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"

struct Services;

// The product artwork, shown while the program starts; no caption, no other controls.
class frmSplash : public DesignedScreen<ControlMembers> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmSplash.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;

    frmSplash(Forms& forms, Services& services);

    // Shows the splash and paints it before returning, so the picture is on screen while the
    // rest of the start-up runs.
    void showAtOnce();

    // The screen's controls as designed, and its size in twips.
    static std::span<const ControlDesign> design();
    static QSizeF designSize();

protected:
    void Form_Resize() override;
};
