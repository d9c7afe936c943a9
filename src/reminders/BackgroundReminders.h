#pragma once

// `pravanta --reminders`: the background reminders, without a window, until nobody wants
// reminding. One runs at a time for a desktop user; a second one ends at once. Its options:
// `--program PATH`, the program a reminder's action starts (this one by default).
int runReminders(int argc, char* argv[]);

// Whether the command line asks for the background reminders.
bool wantsReminders(int argc, char* argv[]);
