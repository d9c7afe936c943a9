#pragma once

#include <QString>

#include "core/ScreenNames.h"

// The course pages of the home screen, as the screens of other subsystems show them. The home
// screen is the one place where pages show; Forms::find<CoursePages>() gives it, or null in a run
// without it.
class CoursePages {
public:
    static constexpr const char* kName = screens::frmWelcome.data();

    // Shows `target`: a course path as the program forms it (AppPath & "\Courses\index.htm") or
    // a web address.
    virtual void showPage(const QString& target) = 0;
    // The maker's credits page, with the home screen in front.
    virtual void showCredits() = 0;

protected:
    ~CoursePages() = default;
};
