#pragma once

#include <QString>

class Dialogs;
class QWidget;

// Says that another program holds the list of registered users and asks whether to wait for it:
// true for Retry, false for Cancel, which `cancelDoes` names ("quit Pravanta").
bool retryStoreInUse(Dialogs& dialogs, QWidget* owner, const QString& cancelDoes);
