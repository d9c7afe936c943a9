#pragma once

struct Services;

// A visit is the time one user spends in the program between two showings of the login screen.
// Nothing of a user may stay reachable once their visit ends: the next person at the desk must
// log in with their own password to see or change anything of theirs.

// Forgets the current user's medical answers and program, and whether they saved the
// questionnaire, and closes the screens that show them: a new person registers with none.
void forgetProgram(Services& services);

// Ends the current visit: the background music stops, every screen that shows or holds a user's
// data closes, and the session forgets the user (Session::forgetUser). The login screen calls it
// whenever it is shown.
void endVisit(Services& services);

// Starts the current user's background music, CurrentBgMusicClip, as a login does for a user
// whose settings have it on. Without a clip nothing plays and the music stays off.
void startUserMusic(Services& services);
