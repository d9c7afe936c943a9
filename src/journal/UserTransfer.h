#pragma once

#include <functional>

#include <QString>

#include "controls/Dialogs.h"
#include "store/AccountStore.h"
#include "store/ReminderStore.h"
#include "store/UserFileStore.h"
#include "store/WorkBreakStore.h"

class QWidget;
class ReminderDesktop;

// Saving a user to a user file and adding one from a file, with every question and message the
// user meets on the way.
namespace userTransfer {

inline const QString kFilter = QStringLiteral("Pravanta user files (*.json);;All files (*)");

// Asks where to save, and saves the user there; true when saved.
bool exportUser(
    UserFileStore& userFiles, Dialogs& dialogs, const QString& userName, QWidget* owner);

// Asks for a user file and adds its user. A user of the same name registered here is replaced
// only for someone who gives that user's password; the file's user may instead be added under
// another name the user chooses. `namesRefused` tells what is wrong with the user's names as
// registration sees them, empty when nothing is; a user it refuses is not added. A user replaced
// loses the reminder set here (the question says so), and when nobody has reminders left the
// desktop (`desktop`, may be none) stops starting them. `added` (may be none) learns the name
// added before the user is told, so that what shows the users shows it meanwhile. The name added,
// or empty when nothing was added; nothing is added, and nothing more asked or said, once `owner`
// goes away while the file's journal is being added (the program is ending).
QString importUser(AccountStore& accounts, ReminderStore& reminders, UserFileStore& userFiles,
    Dialogs& dialogs, QWidget* owner, const std::function<QString(const UserRecord&)>& namesRefused,
    ReminderDesktop* desktop = nullptr, const std::function<void(const QString&)>& added = {},
    WorkBreakStore* workBreaks = nullptr);

} // namespace userTransfer
