/*
 * Asks the question that belongs to the place where the user tried to end the session and, on OK,
 * ends the whole program through Forms.
 */
#include "app/SessionEnd.h"

#include <QCoreApplication>

#include "app/Forms.h"
#include "controls/Dialogs.h"

namespace {
Dialogs::Message questionFor(SessionEnd where)
{
    using B = Dialogs::Buttons;
    using I = Dialogs::Icon;
    // Each place gets its own text, caption, buttons and icon; the empty message after the switch
    // is reached only for a value outside the three places.
    switch (where) {
    case SessionEnd::LoginEscape:
        return {QString(), QCoreApplication::translate("SessionEnd", "End Pravanta Session?"),
            B::OkCancel, I::None, 1};
    case SessionEnd::HomeEscape:
        return {QCoreApplication::translate("SessionEnd", "This will end the Pravanta Session."),
            QCoreApplication::translate("SessionEnd", "End Pravanta Session?"), B::OkCancel,
            I::None, 1};
    case SessionEnd::DisclaimerRefused:
        return {
            QCoreApplication::translate("SessionEnd", "This will close the Pravanta Application."),
            QCoreApplication::translate("SessionEnd", "Close Pravanta?"), B::OkCancel, I::Critical,
            2};
    }
    return {};
}
} // namespace

bool confirmSessionEnd(SessionEnd where, Dialogs& dialogs, Forms& forms, QWidget* owner)
{
    // Any answer other than Ok returns false with nothing changed.
    if (dialogs.ask(questionFor(where), owner) != Dialogs::Answer::Ok) {
        return false;
    }
    forms.endProgram();
    return true;
}
