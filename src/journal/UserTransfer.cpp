#include "journal/UserTransfer.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

#include "core/WholeFile.h"
#include "journal/ReminderDialog.h"
#include "journal/UserFile.h"

namespace userTransfer {
namespace {
void warn(Dialogs& dialogs, const QString& text, QWidget* owner)
{
    Dialogs::Message message{text};
    message.icon = Dialogs::Icon::Exclamation;
    dialogs.ask(message, owner);
}

// A file name made of the user name, with nothing a folder could take for a path.
QString suggestedName(const QString& userName)
{
    QString name = userName;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_') {
            c = u'_';
        }
    }
    return QDir::home().filePath(name + QStringLiteral(".pravanta.json"));
}
// While it lives, a long journal being added shows its progress over `owner`, which keeps
// drawing; a short one shows nothing. The dialog is made at the first entry written, so that
// the questions before it stand alone. The window keeps handling events meanwhile, the desktop's
// logout among them: once `owner` has gone (the program is ending), the adding stops, changing
// nothing, and nothing more is shown.
class AddingProgress {
public:
    AddingProgress(UserFileStore& store, const QString& userName, QWidget* owner)
        : store_(store), owner_(owner), hadOwner_(owner != nullptr)
    {
        store_.setProgress([this, userName](qint64 done, qint64 total) {
            if (stopped()) {
                return false;
            }
            if (!made_) {
                made_ = true;
                dialog_ = new QProgressDialog(QCoreApplication::translate("UserTransfer",
                                                  "Adding the practice journal of %1...")
                                                  .arg(userName),
                    QString(), 0, 100, owner_);
                dialog_->setWindowTitle(
                    QCoreApplication::translate("UserTransfer", "Add a user from a file"));
                dialog_->setWindowModality(Qt::WindowModal);
                dialog_->setCancelButton(nullptr);
                dialog_->setAutoReset(false);
                dialog_->setMinimumDuration(kShowAfterMs);
            }
            dialog_->setMaximum(static_cast<int>(total));
            dialog_->setValue(static_cast<int>(done));
            return !stopped();
        });
    }
    ~AddingProgress()
    {
        store_.setProgress({});
        delete dialog_.data();
    }
    AddingProgress(const AddingProgress&) = delete;
    AddingProgress& operator=(const AddingProgress&) = delete;

    // The window the adding ran over went away while it went on, and the program is ending.
    bool stopped() const
    {
        return (hadOwner_ && (!owner_ || !owner_->isVisible())) || (made_ && !dialog_);
    }

private:
    static constexpr int kShowAfterMs = 400;
    UserFileStore& store_;
    QPointer<QWidget> owner_;
    bool hadOwner_;
    bool made_ = false;
    QPointer<QProgressDialog> dialog_; // goes with `owner` when the program ends
};

// The stores adding a user from a file reads and writes.
struct Stores {
    AccountStore& accounts;
    ReminderStore& reminders;
    UserFileStore& userFiles;
};

// The name a user of `userName`, in any case, is registered under.
QString registeredName(AccountStore& accounts, const QString& userName)
{
    for (const QString& stored : accounts.userNames()) {
        if (stored.compare(userName, Qt::CaseInsensitive) == 0) {
            return stored;
        }
    }
    return userName;
}

// The file's user has the name of a user registered here. The registered user is replaced only
// for someone who gives her password; otherwise the file's user may come in under another name,
// which `archive` then bears. Nothing when the user gives up; the store's outcome otherwise.
std::optional<UserFileStore::Outcome> addBesideRegistered(const Stores& stores, Dialogs& dialogs,
    UserArchive& archive, const std::function<QString(const UserRecord&)>& namesRefused,
    QWidget* owner)
{
    const QString title = QCoreApplication::translate("UserTransfer", "Add a user from a file");
    const QString registered = registeredName(stores.accounts, archive.user.userName);
    QString question = QCoreApplication::translate("UserTransfer",
        "A user named %1 is already registered here. Replace that user, with all "
        "of their practice, by the one in the file, or add the one in the file "
        "under another name?")
                           .arg(registered);
    // A user file holds no reminder: replacing ends the one set here.
    if (stores.reminders.reminder(registered).on) {
        question += QCoreApplication::translate(
            "UserTransfer", " Replacing also turns off the practice reminder %1 has set.")
                        .arg(registered);
    }
    const int choice = dialogs.chooseOne(title, question,
        {QCoreApplication::translate("UserTransfer", "Replace %1").arg(registered),
            QCoreApplication::translate("UserTransfer", "Another name")},
        {QCoreApplication::translate("UserTransfer", "Needs the password of %1 as registered here.")
                .arg(registered),
            QCoreApplication::translate(
                "UserTransfer", "Keeps %1 and adds the user in the file under a name you choose.")
                .arg(registered)},
        owner);
    if (choice == 1) {
        const QString password = dialogs.askText(title,
            QCoreApplication::translate("UserTransfer", "The password of %1, as registered here:")
                .arg(registered),
            true, owner);
        if (password.isEmpty()) {
            return std::nullopt;
        }
        if (!stores.accounts.checkPassword(registered, password)) {
            dialogs.tell(QCoreApplication::translate(
                             "UserTransfer", "The Password is not correct. Please try again."),
                owner);
            return std::nullopt;
        }
        return stores.userFiles.restore(archive, true);
    }
    if (choice != 2) {
        return std::nullopt;
    }
    for (;;) {
        UserArchive renamed = archive;
        renamed.user.userName = dialogs.askText(title,
            QCoreApplication::translate(
                "UserTransfer", "The user name to add the user in the file under:"),
            false, owner);
        if (renamed.user.userName.isEmpty()) {
            return std::nullopt;
        }
        if (const QString refused = namesRefused(renamed.user); !refused.isEmpty()) {
            warn(dialogs, refused, owner);
            continue;
        }
        const UserFileStore::Outcome outcome = stores.userFiles.restore(renamed, false);
        if (outcome != UserFileStore::Outcome::NameTaken) {
            archive = renamed;
            return outcome;
        }
        warn(dialogs,
            QCoreApplication::translate("UserTransfer",
                "The User Name %1 is already registered. Please choose another User "
                "Name.")
                .arg(renamed.user.userName),
            owner);
    }
}
} // namespace

bool exportUser(UserFileStore& userFiles, Dialogs& dialogs, const QString& userName, QWidget* owner)
{
    const std::optional<UserArchive> archive = userFiles.archive(userName);
    if (!archive) {
        warn(dialogs,
            QCoreApplication::translate(
                "UserTransfer", "Your data cannot be read from the list of registered users."),
            owner);
        return false;
    }
    const QString path = dialogs.chooseFile(Dialogs::FileUse::Save,
        QCoreApplication::translate("UserTransfer", "Save your data"), suggestedName(userName),
        kFilter, owner);
    if (path.isEmpty()) {
        return false;
    }
    // The file dialog asks before a file, or a link to one, is replaced; a link to nothing is
    // replaced as well (the file takes the link's place), and asked about the same way.
    if (const QFileInfo chosen(path); chosen.isSymLink() && !chosen.exists()) {
        Dialogs::Message replace{QCoreApplication::translate("UserTransfer",
                                     "%1 already exists.\nDo you want to replace it?")
                                     .arg(chosen.fileName()),
            QCoreApplication::translate("UserTransfer", "Save your data"), Dialogs::Buttons::YesNo,
            Dialogs::Icon::Exclamation, 2};
        if (dialogs.ask(replace, owner) != Dialogs::Answer::Yes) {
            return false;
        }
    }
    const QByteArray bytes = userFile::write(*archive);
    // What this program writes it must read back.
    if (bytes.size() > userFile::kLargestFile) {
        warn(dialogs,
            QCoreApplication::translate("UserTransfer",
                "Your data is larger than a user file can hold, so it has not been "
                "saved."),
            owner);
        return false;
    }
    // It holds health answers and the password's hash: readable by its owner alone.
    if (!wholeFile::write(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        warn(dialogs,
            QCoreApplication::translate("UserTransfer", "Your data could not be saved in %1.")
                .arg(QDir::toNativeSeparators(path)),
            owner);
        return false;
    }
    dialogs.tell(QCoreApplication::translate("UserTransfer", "Your data has been saved in %1.")
                     .arg(QDir::toNativeSeparators(path)),
        owner);
    return true;
}

QString importUser(AccountStore& accounts, ReminderStore& reminders, UserFileStore& userFiles,
    Dialogs& dialogs, QWidget* owner, const std::function<QString(const UserRecord&)>& namesRefused,
    ReminderDesktop* desktop, const std::function<void(const QString&)>& added)
{
    const QString path = dialogs.chooseFile(Dialogs::FileUse::Open,
        QCoreApplication::translate("UserTransfer", "Add a user from a file"), QDir::homePath(),
        kFilter, owner);
    if (path.isEmpty()) {
        return QString();
    }
    const QString shown = QDir::toNativeSeparators(path);
    // A named pipe or a device is refused at once: it may never end, or never begin.
    const wholeFile::Read file = wholeFile::read(path, userFile::kLargestFile);
    switch (file.outcome) {
    case wholeFile::Read::Outcome::Read:
        break;
    case wholeFile::Read::Outcome::NotAFile:
        warn(dialogs,
            QCoreApplication::translate("UserTransfer",
                "%1 is not a file that can hold a Pravanta user, so it has not been "
                "read. Nothing has been changed.")
                .arg(shown),
            owner);
        return QString();
    case wholeFile::Read::Outcome::Unreadable:
        warn(dialogs,
            QCoreApplication::translate("UserTransfer", "The file %1 cannot be read.").arg(shown),
            owner);
        return QString();
    case wholeFile::Read::Outcome::TooLarge:
        warn(dialogs,
            QCoreApplication::translate("UserTransfer",
                "The file %1 is far larger than a Pravanta user file, so it has not "
                "been read. Nothing has been changed.")
                .arg(shown),
            owner);
        return QString();
    }
    const auto read = userFile::read(file.bytes);
    if (const QString* problem = std::get_if<QString>(&read)) {
        warn(dialogs, *problem, owner);
        return QString();
    }
    UserArchive archive = std::get<UserArchive>(read);
    if (const QString refused = namesRefused(archive.user); !refused.isEmpty()) {
        warn(dialogs, refused, owner);
        return QString();
    }
    std::optional<UserFileStore::Outcome> outcome;
    {
        // The progress goes before anything more is said.
        const AddingProgress progress(userFiles, archive.user.userName, owner);
        outcome = userFiles.restore(archive, false);
        if (outcome == UserFileStore::Outcome::NameTaken) {
            outcome = addBesideRegistered(
                {accounts, reminders, userFiles}, dialogs, archive, namesRefused, owner);
        }
        if (!outcome || progress.stopped()) {
            return QString();
        }
    }
    const QString& name = archive.user.userName;
    if (*outcome != UserFileStore::Outcome::Saved) {
        warn(dialogs,
            QCoreApplication::translate("UserTransfer",
                "%1 could not be added: the list of registered users cannot be "
                "changed.")
                .arg(name),
            owner);
        return QString();
    }
    // The user replaced may have been the last with reminders: the desktop stops starting them.
    desktopFollowsReminders(reminders, desktop);
    if (added) {
        added(name);
    }
    dialogs.tell(QCoreApplication::translate(
                     "UserTransfer", "%1 has been added. Log in with the password of %1.")
                     .arg(name),
        owner);
    return name;
}

} // namespace userTransfer
