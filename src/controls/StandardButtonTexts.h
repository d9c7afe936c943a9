#pragma once

#include <QtGlobal>

// The texts of the standard buttons the program's boxes show (Dialogs) are Qt's own, which Qt
// looks up, in the context QPlatformTheme, in every translation the program has loaded. Listed
// here as Qt writes them, they are in the program's translations too, for a language Qt ships
// no translation of.
namespace standardButtons {
inline constexpr const char* kTexts[] = {QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"), QT_TRANSLATE_NOOP("QPlatformTheme", "Retry")};
} // namespace standardButtons
