#pragma once

#include "core/ScreenNames.h"
#include "medical/DetailForm.h"

// The sleep details: four counts and the severity of the sleep problem on a scale.
class frmSleep : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmSleep.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;

    frmSleep(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
