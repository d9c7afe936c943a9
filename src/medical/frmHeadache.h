#pragma once

#include "medical/DetailForm.h"
#include "platform/ScreenNames.h"

// The headache details: pain on a scale, two yes/no questions and the bad episodes of a month.
class frmHeadache : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* Name = screens::frmHeadache.data();

    frmHeadache(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
