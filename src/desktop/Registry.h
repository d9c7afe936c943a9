#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

// One value read from the registry: text, a 32-bit number, or data of another kind.
struct RegistryValue {
    enum class Type { Text, Number, Other };

    Type type = Type::Other;
    QString text; // Text
    quint32 number = 0; // Number
};

// The system's registry of settings: keys under a root, each with named values. Read only.
class Registry {
public:
    enum class Root { LocalMachine, CurrentUser };

    virtual ~Registry() = default;

    // The named value of the key ("SOFTWARE\Microsoft\Shared Tools\MSINFO") under the root;
    // nothing when the key or the value cannot be read.
    virtual std::optional<RegistryValue> read(
        Root root, const QString& key, const QString& valueName) const = 0;
};

// The registry through Qt's settings. On Windows that is the registry itself. Elsewhere each root
// is a settings file in INI form with the same keys as groups and the same value names, a number
// written as the registry exports one ("dword:0000000a"); and there the value that names the
// system-information program, when the file has none, names this platform's own, where one is
// installed.
class SettingsRegistry : public Registry {
public:
    // The system's registry, or on other platforms the program's settings files of the two
    // roots (system-wide and the user's) and the installed system-information program.
    static std::unique_ptr<Registry> system();

    // Reads the Windows registry.
    SettingsRegistry();
    // Reads the given settings files, and finds a system-information program in the given
    // folders (none: the folders of the program search path).
    SettingsRegistry(QString localMachineFile, QString currentUserFile,
        QStringList programFolders = QStringList());

    std::optional<RegistryValue> read(
        Root root, const QString& key, const QString& valueName) const override;

private:
    std::optional<RegistryValue> readFile(
        const QString& file, const QString& key, const QString& valueName) const;
    std::optional<RegistryValue> systemInformationProgram() const;

    bool native_;
    QString localMachineFile_;
    QString currentUserFile_;
    QStringList programFolders_;
};
