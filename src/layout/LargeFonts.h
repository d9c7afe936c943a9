#pragma once

class ControlSet;

// The screens' layouts for large system fonts, where a twip is fewer pixels and text takes more
// room. Each runs once at the end of its screen's load (the splash screen's on every resize),
// from the design positions of that load.
//
// Our pictures always draw their artwork at their own size, so a picture fitted to a new size
// is stretched to it without a setting of its own.

// The background picture Image1 takes the screen's outer size: the ailment detail forms other
// than sleep, and the quick tour request.
void largeFontsBackgroundFit(ControlSet& controls);
void largeFontsSleep(ControlSet& controls);
void largeFontsAsanaVideo(ControlSet& controls);
void largeFontsSplash(ControlSet& controls);
// These two run after AdjustForScreen and override it where both set the same property.
void largeFontsLogin(ControlSet& controls);
void largeFontsHome(ControlSet& controls);
// The home screen's own additions to the left column (Further Program, My Progress and the music
// controls) move below the column's last designed button, which the layout above moves down
// over them: the designed buttons keep their places and sizes.
void largeFontsHomeAdditions(ControlSet& controls);
void largeFontsRegistration(ControlSet& controls);
void largeFontsQuestionnaire(ControlSet& controls);
