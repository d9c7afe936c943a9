#pragma once

#include "core/ScreenNames.h"
#include "medical/DetailForm.h"

// The headache details: pain on a scale, two yes/no questions and the bad episodes of a month.
class frmHeadache : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmHeadache.data();

    frmHeadache(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
