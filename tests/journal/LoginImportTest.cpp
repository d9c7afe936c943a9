#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "journal/UserFile.h"
#include "support/Doubles.h"
#include "users/frmLogin.h"

namespace {

// The login screen adds a user from a user file and offers that user at once.
TEST(LoginImportTest, AUserAddedFromAFileIsOfferedForLogin)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    UserArchive archive;
    archive.user.userName = QStringLiteral("MEERA");
    archive.user.firstName = QStringLiteral("MEERA");
    archive.user.lastName = QStringLiteral("IYER");
    archive.passwordHash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                                          "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ");
    QFile file(temp.filePath("meera.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(userFile::write(archive));
    file.close();

    TestRig rig;
    rig.addScreen<frmLogin>();
    rig.users.entries["ASHA"] = FakeUserStore::Entry{};
    frmLogin& login = rig.forms.get<frmLogin>();
    login.show();
    auto* import = login.control<QAbstractButton>(QStringLiteral("cmdImport"));
    ASSERT_TRUE(import);
    EXPECT_EQ(import->accessibleName(), "Add a user saved from Pravanta on another computer.");
    rig.dialogs.files << file.fileName();
    import->click();

    auto* names = login.control<QComboBox>(QStringLiteral("UserName"));
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(1), "MEERA");
    EXPECT_EQ(names->currentText(), "MEERA");
    EXPECT_TRUE(rig.users.exists("MEERA"));
    processEvents();
}

} // namespace
