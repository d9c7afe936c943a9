/*
 * Checks SettingsRegistry, which reads registry values from two INI files, one for the machine
 * root and one for the user root, plus a list of folders to search for programs. Each test writes
 * its files into a temporary folder through the fixture. The first test covers text, numbers,
 * malformed numbers, roots kept apart and missing values. The second covers the system information
 * PATH value, which comes from the file when named there, else from a program installed in the
 * given folders, and is otherwise absent.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "desktop/Registry.h"

namespace {

const QString kInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

class SettingsFileRegistry : public ::testing::Test {
protected:
    // A folder that could not be made stops each test before anything is written.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Returns the full path even when the open failed, so a later read finds no file rather than
    // crashing.
    QString write(const char* name, const QByteArray& contents)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }
    QString installProgram(const char* name)
    {
        const QString path = write(name, "#!/bin/sh\n");
        // Owner read and execute only, so the file counts as an installed program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir folder;
};

// Section names escape a space as %20. A value of dword: with hex digits reads as a number, e.g.
// 0000000a gives 10, while dword:xyz has no hex digits and stays text.
TEST_F(SettingsFileRegistry, ReadsTextAndNumbersUnderTheRegistrysKeys)
{
    const QString machine = write("machine.ini",
        "[SOFTWARE\\Microsoft\\Shared%20Tools%20Location]\n"
        "MSINFO=/opt/msinfo\n"
        "[SOFTWARE\\Pravanta]\n"
        "Runs=dword:0000000a\n"
        "Note=dword:xyz\n");
    const QString user = write("user.ini", "[SOFTWARE\\Pravanta]\nRuns=dword:00000003\n");
    const SettingsRegistry registry(machine, user, {folder.path()});

    using Root = Registry::Root;
    const auto location =
        registry.read(Root::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
    ASSERT_TRUE(location);
    EXPECT_EQ(location->type, RegistryValue::Type::Text);
    EXPECT_EQ(location->text, "/opt/msinfo");

    const auto runs = registry.read(Root::LocalMachine, "SOFTWARE\\Pravanta", "Runs");
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->type, RegistryValue::Type::Number);
    EXPECT_EQ(runs->number, 10u);
    // The same key under the user root reads the user file's 3, not the machine's 10.
    EXPECT_EQ(registry.read(Root::CurrentUser, "SOFTWARE\\Pravanta", "Runs")->number, 3u);

    const auto note = registry.read(Root::LocalMachine, "SOFTWARE\\Pravanta", "Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "dword:xyz");

    EXPECT_FALSE(registry.read(Root::LocalMachine, "SOFTWARE\\Pravanta", "Missing"));
    // Neither file has this key and no program is installed in the folder, so nothing is found.
    EXPECT_FALSE(registry.read(Root::CurrentUser, kInfoKey, "PATH"));
}

TEST_F(SettingsFileRegistry, NamesTheInstalledSystemInformationProgramUnlessTheFileDoes)
{
    const QString none = folder.filePath("absent.ini");
    // With no file and no program, the value is absent.
    EXPECT_FALSE(SettingsRegistry(none, none, {folder.path()})
                     .read(Registry::Root::LocalMachine, kInfoKey, "PATH"));

    // Once a program of the looked-for name sits in the folder, PATH reads as its full path.
    const QString program = installProgram("kinfocenter");
    const auto installed = SettingsRegistry(none, none, {folder.path()})
                               .read(Registry::Root::LocalMachine, kInfoKey, "PATH");
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->text, program);

    // The program is still installed here, yet the file's PATH wins.
    const QString named = write(
        "named.ini", "[SOFTWARE\\Microsoft\\Shared%20Tools\\MSINFO]\nPATH=/opt/tools/sysinfo\n");
    const auto fromFile = SettingsRegistry(named, none, {folder.path()})
                              .read(Registry::Root::LocalMachine, kInfoKey, "PATH");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->text, "/opt/tools/sysinfo");
}

} // namespace
