#pragma once

#include <QString>

class ControlSet;
class DisplayMetrics;

// The screens are designed for a display of 800 x 600 pixels or more with small fonts. On a
// display 7200 twips wide or high (640 x 480 pixels with small fonts, 800 x 600 with large
// ones) four screens are rearranged to fit: `frmLogin`, `frmGeneralDetails`,
// `frmMedicalDetails` and `frmWelcome`. Any other screen, and any other display, is left as
// designed.
void AdjustForScreen(const QString& screen, ControlSet& controls, const DisplayMetrics& display);

// The small-display layouts AdjustForScreen applies.
void smallScreenLogin(ControlSet& controls);
void smallScreenRegistration(ControlSet& controls);
void smallScreenQuestionnaire(ControlSet& controls);
void smallScreenHome(ControlSet& controls);
