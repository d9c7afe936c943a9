#pragma once

class Dialogs;
class Forms;
class QWidget;

// The places where the user may end the session, each with its own question.
enum class SessionEnd {
    LoginEscape, // Esc on the login screen
    HomeEscape, // Esc on the home screen
    DisclaimerRefused // "I  Don't  Agree" on the disclaimer
};

// Asks the question of that place; OK ends the program (every screen closes at once) and
// returns true, Cancel changes nothing and returns false.
bool confirmSessionEnd(SessionEnd where, Dialogs& dialogs, Forms& forms, QWidget* owner = nullptr);
