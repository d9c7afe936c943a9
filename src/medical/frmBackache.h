#pragma once

#include "core/ScreenNames.h"
#include "medical/DetailForm.h"

// The backache details: pain on a scale, two yes/no questions and the bad episodes of a month.
class frmBackache : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmBackache.data();

    frmBackache(Forms& forms, Services& services);

    static const DetailFormRules& rules();
};
