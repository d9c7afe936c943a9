#pragma once

struct CommandLine;

// `pravanta --reminders`: the background reminders and work breaks, without a window, until
// nobody wants reminding or takes work breaks. One runs at a time for a desktop user; a second one
// ends at once. A reminder's action, and a work break's Start, start `command.program` (this one
// when it is empty) with the user's login showing.
int runReminders(int argc, char* argv[], const CommandLine& command);
