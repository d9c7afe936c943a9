#pragma once

// A screen that shows or holds something of the user logged in. Whatever way a visit ends
// (users/Visit.cpp), every such screen closes, so that nothing of that user stays reachable for
// the next person at the desk: the screen says so by deriving from this, and the visit's end
// finds it with Forms::made<UserDataScreen>().
class UserDataScreen {
public:
    enum class Holds {
        // The user's medical answers, program or practice, which a new registration forgets too.
        Program,
        // The rest of the user's data, forgotten when the visit ends.
        Details,
    };
    virtual Holds holds() const = 0;

protected:
    ~UserDataScreen() = default;
};
