#include "app/SessionEnd.h"

#include "app/Forms.h"
#include "controls/Dialogs.h"

namespace {
Dialogs::Message questionFor(SessionEnd where)
{
    using B = Dialogs::Buttons;
    using I = Dialogs::Icon;
    switch (where) {
    case SessionEnd::LoginEscape:
        return {QString(), QStringLiteral("End Pravanta Session?"), B::OkCancel, I::None, 1};
    case SessionEnd::HomeEscape:
        return {QStringLiteral("This will end the Pravanta Session."),
            QStringLiteral("End Pravanta Session?"), B::OkCancel, I::None, 1};
    case SessionEnd::DisclaimerRefused:
        return {QStringLiteral("This will close the Pravanta Application."),
            QStringLiteral("Close Pravanta?"), B::OkCancel, I::Critical, 2};
    }
    return {};
}
} // namespace

bool confirmSessionEnd(SessionEnd where, Dialogs& dialogs, Forms& forms, QWidget* owner)
{
    if (dialogs.ask(questionFor(where), owner) != Dialogs::Answer::Ok) {
        return false;
    }
    forms.endProgram();
    return true;
}
