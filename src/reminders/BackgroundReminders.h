#pragma once

struct CommandLine;

// `pravanta --reminders`: the background reminders, without a window, until nobody wants
// reminding. One runs at a time for a desktop user; a second one ends at once. A reminder's
// action starts `command.program` (this one when it is empty).
int runReminders(int argc, char* argv[], const CommandLine& command);
