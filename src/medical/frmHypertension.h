#pragma once

#include "core/ScreenNames.h"
#include "medical/DetailForm.h"

// The hypertension details: satisfaction on a scale, two counts and regular medicines.
class frmHypertension : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmHypertension.data();

    frmHypertension(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
