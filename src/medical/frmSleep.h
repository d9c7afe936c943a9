#pragma once

#include "medical/DetailForm.h"
#include "platform/ScreenNames.h"

// The sleep details: four counts and the severity of the sleep problem on a scale.
class frmSleep : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* Name = screens::frmSleep.data();

    frmSleep(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
