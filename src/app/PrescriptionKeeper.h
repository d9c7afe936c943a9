#pragma once

#include "core/ScreenNames.h"

// Keeps the current user's prescription in the user store, for the medical questionnaire that
// has just made it. The registration screen does, as it keeps the rest of the user's data.
class PrescriptionKeeper {
public:
    static constexpr const char* kName = screens::frmGeneralDetails.data();

    // Keeps the prescription and answers the session holds. False when nothing was written.
    virtual bool savePrescription() = 0;

protected:
    ~PrescriptionKeeper() = default;
};
