/*
 * Builds a Retry/Cancel warning that the user list is held by another program, and reports whether
 * the user chose Retry.
 */
#include "app/StoreInUse.h"

#include <QCoreApplication>

#include "controls/Dialogs.h"

bool retryStoreInUse(Dialogs& dialogs, QWidget* owner, const QString& cancelDoes)
{
    // The caller's cancelDoes fills %1, so the sentence ends with what Cancel will do.
    Dialogs::Message message{QCoreApplication::translate("StoreInUse",
        "The list of registered users is in use by another program. Choose "
        "Retry once that program has finished, or Cancel to %1.")
                                 .arg(cancelDoes)};
    message.buttons = Dialogs::Buttons::RetryCancel;
    message.icon = Dialogs::Icon::Exclamation;
    return dialogs.ask(message, owner) == Dialogs::Answer::Retry;
}
