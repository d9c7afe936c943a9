#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "controls/HoverButton.h"
#include "journal/UserFile.h"
#include "support/Doubles.h"
#include "users/frmLogin.h"

namespace {

// A user file of a user of that name in `folder`, as another computer's program saved it; its
// path, or nothing when it could not be written.
QString savedUser(
    const QTemporaryDir& folder, const char* userName, const char* first, const char* last)
{
    UserArchive archive;
    archive.user.userName = QString::fromLatin1(userName);
    archive.user.firstName = QString::fromLatin1(first);
    archive.user.lastName = QString::fromLatin1(last);
    archive.passwordHash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                                          "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ");
    QFile file(folder.filePath(QString::fromLatin1(userName).toLower() + ".json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(userFile::write(archive)) < 0) {
        return {};
    }
    return file.fileName();
}

// The login screen adds a user from a user file and offers that user at once.
TEST(LoginImportTest, AUserAddedFromAFileIsOfferedForLogin)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = savedUser(temp, "MEERA", "MEERA", "IYER");
    ASSERT_FALSE(path.isEmpty());

    TestRig rig;
    rig.addScreen<frmLogin>();
    rig.users.entries["ASHA"] = FakeUserData::Entry{};
    frmLogin& login = rig.forms.get<frmLogin>();
    login.show();
    auto* import = login.control<QAbstractButton>(QStringLiteral("cmdImport"));
    ASSERT_TRUE(import);
    // A picture button, as its neighbours are, read by its caption.
    EXPECT_TRUE(qobject_cast<PictureButton*>(import));
    EXPECT_EQ(import->accessibleName(), "Add from file");
    EXPECT_EQ(import->toolTip(), "Add a user saved from Pravanta on another computer.");
    rig.dialogs.files << path;
    auto* names = login.control<QComboBox>(QStringLiteral("UserName"));
    // Offered already while the message says it was added.
    QString offered;
    rig.dialogs.whenShown = [&offered, names](const Dialogs::Message&) {
        offered = names->currentText();
    };
    import->click();

    EXPECT_EQ(rig.dialogs.shown.last().text,
        "MEERA has been added. Log in with the password of MEERA.");
    EXPECT_EQ(offered, "MEERA");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(1), "MEERA");
    EXPECT_EQ(names->currentText(), "MEERA");
    EXPECT_TRUE(rig.users.accounts.exists("MEERA"));
    processEvents();
}

// A file whose user has the name of a registered user cannot take her account over: without her
// password the file's user comes in only under a name of its own, and she stays as she was.
TEST(LoginImportTest, AFileCannotTakeOverARegisteredUser)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = savedUser(temp, "ASHA", "MALLORY", "X");
    ASSERT_FALSE(path.isEmpty());

    TestRig rig;
    rig.addScreen<frmLogin>();
    UserRecord asha;
    asha.userName = QStringLiteral("ASHA");
    asha.firstName = QStringLiteral("ASHA");
    rig.users.entries["ASHA"] = FakeUserData::Entry{asha, QStringLiteral("Om 1"), std::nullopt};
    frmLogin& login = rig.forms.get<frmLogin>();
    login.show();
    auto* import = login.control<QAbstractButton>(QStringLiteral("cmdImport"));

    // Replace, with a guessed password: refused as a login refuses it.
    rig.dialogs.files << path;
    rig.dialogs.choices << 1;
    rig.dialogs.texts << QStringLiteral("guess");
    import->click();
    EXPECT_EQ(rig.dialogs.shown.last().text, "The Password is not correct. Please try again.");
    EXPECT_EQ(rig.users.entries["ASHA"].user.firstName, "ASHA");
    EXPECT_EQ(rig.users.entries["ASHA"].password, "Om 1");

    // Another name: a taken one is refused, a free one comes in beside her.
    rig.dialogs.files << path;
    rig.dialogs.choices << 2;
    rig.dialogs.texts << QStringLiteral("ASHA") << QStringLiteral("MALLORY");
    import->click();
    EXPECT_EQ(rig.dialogs.shown[rig.dialogs.shown.size() - 2].text,
        "The User Name ASHA is already registered. Please choose another User Name.");
    EXPECT_EQ(rig.dialogs.shown.last().text,
        "MALLORY has been added. Log in with the password of MALLORY.");
    EXPECT_EQ(rig.users.entries["ASHA"].user.firstName, "ASHA");
    EXPECT_EQ(rig.users.entries["MALLORY"].user.firstName, "MALLORY");
    auto* names = login.control<QComboBox>(QStringLiteral("UserName"));
    EXPECT_EQ(names->currentText(), "MALLORY");
    processEvents();
}

} // namespace
