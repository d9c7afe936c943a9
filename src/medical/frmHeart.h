#pragma once

#include <QComboBox>

#include "core/ScreenNames.h"
#include "medical/DetailForm.h"

// The heart details: the walking distance and four counts; no scale.
class frmHeart : public DetailForm {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmHeart.data();

    frmHeart(Forms& forms, Services& services);

    static const DetailFormRules& rules();

protected:
    void setUpControls(QWidget* window) override;
    // The distance list holds its three items after the count lists.
    void FillCountLists() override;

private:
    // The distance list, taken once the form's controls are made.
    struct Controls : ControlMembers {
        PRAVANTA_CONTROL(QComboBox, Combo1);
    };
    Controls heart_{};
};
