/*
 * Reads registry values. On Windows it reads the real registry through QSettings' native format;
 * elsewhere it reads two INI files that stand for the machine root and the user root. The INI path
 * has one fallback: the system-information program value, when no file holds it, is answered with
 * the first program of a list found in the program folders. Values come back as text or numbers,
 * and other stored types give a default RegistryValue.
 */
#include "desktop/Registry.h"

#include <memory>

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kSystemInformationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSystemInformationValue = QStringLiteral("PATH");

// System-information programs of the desktops where the program runs, most thorough first.
const QStringList kSystemInformationPrograms = {
    QStringLiteral("hardinfo2"),
    QStringLiteral("hardinfo"),
    QStringLiteral("kinfocenter"),
};

QString rootName(Registry::Root root)
{
    // Any root other than LocalMachine maps to the current user's hive.
    return root == Registry::Root::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                                : QStringLiteral("HKEY_CURRENT_USER");
}

RegistryValue valueOf(const QVariant& stored)
{
    RegistryValue value;
    // Only strings and 32-bit integers are recognised; anything else keeps the default-constructed
    // value.
    switch (stored.typeId()) {
    case QMetaType::QString:
        value.type = RegistryValue::Type::Text;
        value.text = stored.toString();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        value.type = RegistryValue::Type::Number;
        value.number = stored.toUInt();
        break;
    default:
        break;
    }
    return value;
}

// A value of a settings file: text, or a number in the registry's export form.
RegistryValue valueOfText(const QString& stored)
{
    // The pattern takes one to eight hex digits after "dword:", so "dword:0000001e" gives the
    // number 30. Anything else, such as nine digits, stays text.
    static const QRegularExpression dword(QStringLiteral("^dword:([0-9a-fA-F]{1,8})$"));
    const QRegularExpressionMatch match = dword.match(stored);
    RegistryValue value;
    if (match.hasMatch()) {
        value.type = RegistryValue::Type::Number;
        value.number = match.captured(1).toUInt(nullptr, 16);
    } else {
        value.type = RegistryValue::Type::Text;
        value.text = stored;
    }
    return value;
}
} // namespace

std::unique_ptr<Registry> SettingsRegistry::system()
{
#ifdef Q_OS_WIN
    return std::make_unique<SettingsRegistry>();
#else
    // Only the file name is taken from a QSettings built for each scope, so the files sit where Qt
    // puts INI settings for that scope; nothing is opened here.
    const auto file = [](QSettings::Scope scope) {
        return QSettings(
            QSettings::IniFormat, scope, QStringLiteral("Pravanta"), QStringLiteral("registry"))
            .fileName();
    };
    return std::make_unique<SettingsRegistry>(
        file(QSettings::SystemScope), file(QSettings::UserScope));
#endif
}

SettingsRegistry::SettingsRegistry() : native_(true) { }

SettingsRegistry::SettingsRegistry(
    QString localMachineFile, QString currentUserFile, QStringList programFolders)
    : native_(false), localMachineFile_(std::move(localMachineFile)),
      currentUserFile_(std::move(currentUserFile)), programFolders_(std::move(programFolders))
{
}

std::optional<RegistryValue> SettingsRegistry::read(
    Root root, const QString& key, const QString& valueName) const
{
    if (native_) {
        // The root and key form one native path; for example, LocalMachine with SOFTWARE\X reads
        // HKEY_LOCAL_MACHINE\SOFTWARE\X.
        const QSettings settings(rootName(root) + QLatin1Char('\\') + key, QSettings::NativeFormat);
        if (!settings.contains(valueName)) {
            return std::nullopt;
        }
        return valueOf(settings.value(valueName));
    }
    const bool localMachine = root == Root::LocalMachine;
    std::optional<RegistryValue> value =
        readFile(localMachine ? localMachineFile_ : currentUserFile_, key, valueName);
    // The fallback applies only to the local-machine root and only when the file lacks the value,
    // so a value in the file wins. Names are compared without case, as the registry compares them.
    if (!value && localMachine && key.compare(kSystemInformationKey, Qt::CaseInsensitive) == 0 &&
        valueName.compare(kSystemInformationValue, Qt::CaseInsensitive) == 0) {
        value = systemInformationProgram();
    }
    return value;
}

std::optional<RegistryValue> SettingsRegistry::readFile(
    const QString& file, const QString& key, const QString& valueName) const
{
    // An empty file name means the root has no file, which reads as no value.
    if (file.isEmpty()) {
        return std::nullopt;
    }
    QSettings settings(file, QSettings::IniFormat);
    // The file's sections name keys as the registry does, with backslashes ("[SOFTWARE\Pravanta]"),
    // which Qt's settings read as the slashes that separate its groups.
    settings.beginGroup(QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!settings.contains(valueName)) {
        return std::nullopt;
    }
    const QVariant stored = settings.value(valueName);
    // A value that INI parsing turned into something other than a string, such as a comma list
    // read as a string list, is present but untyped. It gives a default RegistryValue rather than
    // none.
    if (stored.typeId() != QMetaType::QString) {
        return RegistryValue{};
    }
    return valueOfText(stored.toString());
}

std::optional<RegistryValue> SettingsRegistry::systemInformationProgram() const
{
    // The first program found in list order wins. An empty programFolders_ makes findExecutable
    // search the system PATH.
    for (const QString& program : kSystemInformationPrograms) {
        const QString path = QStandardPaths::findExecutable(program, programFolders_);
        if (!path.isEmpty()) {
            return RegistryValue{RegistryValue::Type::Text, path};
        }
    }
    return std::nullopt;
}
