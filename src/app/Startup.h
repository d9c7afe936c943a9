#pragma once

struct Services;

// True when a screen of that size in twips is too small for the program's screens: they need
// more than 8640 twips of height and more than 10800 of width (576 by 720 pixels at 96 dpi).
bool screenTooSmall(int widthTwips, int heightTwips);

// Warns about a small screen; the start goes on either way.
void CheckScreenResolution(Services& services);

// Closes the splash and shows the login screen, waiting until it is closed or hidden.
void ShowLoginScreen(Services& services);

// The start of a run: splash, program folder, screen check, login.
void Main(Services& services);
