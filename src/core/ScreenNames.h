#pragma once

#include <QLatin1StringView>

// The name of each screen of the program, as its design names it. A screen is registered, shown,
// laid out and found under its name, and its window carries the name as its object name, by which
// a screen reader's user and the tests that drive the program find it. The names are written only
// here: a misspelt one does not compile.
namespace screens {
inline constexpr QLatin1StringView frmSplash{"frmSplash"};
inline constexpr QLatin1StringView frmLogin{"frmLogin"};
inline constexpr QLatin1StringView frmDisclaimer{"frmDisclaimer"};
inline constexpr QLatin1StringView frmQTRequest{"frmQTRequest"};
inline constexpr QLatin1StringView frmPTour1{"frmPTour1"};
inline constexpr QLatin1StringView frmGeneralDetails{"frmGeneralDetails"};
inline constexpr QLatin1StringView frmWelcome{"frmWelcome"};
inline constexpr QLatin1StringView frmFurtherProgram{"frmFurtherProgram"};
inline constexpr QLatin1StringView frmMedicalDetails{"frmMedicalDetails"};
inline constexpr QLatin1StringView frmSleep{"frmSleep"};
inline constexpr QLatin1StringView frmBackache{"frmBackache"};
inline constexpr QLatin1StringView frmHeadache{"frmHeadache"};
inline constexpr QLatin1StringView frmHypertension{"frmHypertension"};
inline constexpr QLatin1StringView frmHeart{"frmHeart"};
inline constexpr QLatin1StringView frmPProgram{"frmPProgram"};
inline constexpr QLatin1StringView frmPracticeSession{"frmPracticeSession"};
inline constexpr QLatin1StringView frmAsanaVideo{"frmAsanaVideo"};
inline constexpr QLatin1StringView frmProgress{"frmProgress"};
inline constexpr QLatin1StringView frmAbout{"frmAbout"};
} // namespace screens
