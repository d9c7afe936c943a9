#pragma once

#include <QString>

struct Services;

// A practice of the catalogue played for a user without their password, as a work break's
// "Start" asks (`pravanta --user NAME --play HEADING`, or a later copy handing the same to the
// running one): the player opens on it at once, and it goes into that user's journal, with the
// feeling question beside the heading, as every practice of theirs does. The login's own menu
// plays these practices without a password too; nothing else of the user is shown.
//
// Both texts come from outside and are only looked up: a heading the catalogue does not have
// or a user the store does not know is refused with a message. It plays when nobody is logged
// in and the login shows (or the run is just starting), and then ends as the login's menu ends
// a practice, back at the login with nobody logged in; when that user is logged in, it plays
// over what they were doing. While another user is logged in, while someone is registering, or
// while the player is already open, it does not play: the program comes forward and says why.
enum class PracticeStart { AtStart, WhileRunning };
void playPracticeFor(
    Services& services, const QString& userName, const QString& heading, PracticeStart when);
