/*
 * Builds the About box from a design table, fills in its title and version on each load, and looks
 * up the system-information program in the registry to start it on request. The registry and
 * program starter are either owned (made from the system's own by the public constructor) or
 * borrowed from the caller. Either way, every handler reaches them through the registry_ and
 * starter_ references. offerAboutBox adds an entry to a screen window's context menu that opens
 * the box modally through Forms.
 */
#include "app/frmAbout.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "app/Services.h"
#include "controls/Twips.h"
#include "desktop/ProgramStarter.h"

namespace {
// The window size in twips, handed to twips::setWindowSize when the controls are created.
constexpr double kWidth = 6240;
constexpr double kHeight = 3720;

const QString kTitle = QStringLiteral("Pravanta");

struct Version {
    int major;
    int minor;
    int revision;
};
constexpr Version kVersion{PRAVANTA_VERSION_MAJOR, PRAVANTA_VERSION_MINOR, PRAVANTA_VERSION_PATCH};

// A text value is read into a buffer of this many characters, its closing zero included; a longer
// one cannot be read.
constexpr qsizetype kValueBuffer = 1024;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("picIcon", {240, 240, 960, 960}, "splash").spoken(QT_TRANSLATE_NOOP("frmAbout", "Pravanta")),
    label("lblTitle", {1440, 240, 4560, 480}),
    label("lblVersion", {1440, 780, 4560, 300}),
    label("lblDescription", {1440, 1140, 4560, 1080},
        QT_TRANSLATE_NOOP("frmAbout", "Made by the Pravanta team for your own practice at home.\nPravanta enables the Yoga "
        "Training courses to be played on the Personal Computer. You can get the rich multimedia "
        "experience.")),
    label("lblDisclaimer", {240, 2460, 4200, 1020},
        QT_TRANSLATE_NOOP("frmAbout", "Warning: this program is protected by copyright law. Copying or distributing it, or any "
        "part of it, without permission is not allowed.")),
    // A screen reader names a button by its caption and reads the tooltip as its help.
    button("cmdOK", {4680, 2460, 1320, 375}, QT_TRANSLATE_NOOP("frmAbout", "OK")).tip(QT_TRANSLATE_NOOP("frmAbout", "Click To Exit.")).spoken(QT_TRANSLATE_NOOP("frmAbout", "OK")),
    button("cmdSysInfo", {4680, 2940, 1320, 375}, QT_TRANSLATE_NOOP("frmAbout", "&System Info..."))
        .tip(QT_TRANSLATE_NOOP("frmAbout", "Click To See The system Information.")).spoken(QT_TRANSLATE_NOOP("frmAbout", "System Info...")),
};
// clang-format on
} // namespace

// Delegates to the owning constructor, which keeps the registry and starter it is given alive for
// as long as the box exists.
frmAbout::frmAbout(Forms& forms, Services& services)
    : frmAbout(
          forms, services, SettingsRegistry::system(), std::make_unique<DetachedProgramStarter>())
{
}

// ownRegistry_ and ownStarter_ are set before the references bound to them, because members start
// in declaration order and the header lists the owners first.
frmAbout::frmAbout(Forms& forms, Services& services, std::unique_ptr<Registry> registry,
    std::unique_ptr<ProgramStarter> starter)
    : Screen(forms, QString::fromLatin1(kName)), services_(services),
      ownRegistry_(std::move(registry)), ownStarter_(std::move(starter)), registry_(*ownRegistry_),
      starter_(*ownStarter_)
{
}

// Borrows both: the caller keeps them alive while the box exists, and the owning pointers stay
// empty.
frmAbout::frmAbout(
    Forms& forms, Services& services, const Registry& registry, ProgramStarter& starter)
    : Screen(forms, QString::fromLatin1(kName)), services_(services), registry_(registry),
      starter_(starter)
{
}

frmAbout::~frmAbout() = default;

void frmAbout::createControls(QWidget* window)
{
    // The window is sized first, then the design table makes the controls, then take() fills ui_
    // so that the handlers can reach them.
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
    // The title is bold and 1.6 times the label's default size; for example, a 9-point default
    // becomes 14.4 points.
    QFont large = ui_.lblTitle->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    ui_.lblTitle->setFont(large);

    // Makes Enter press OK.
    ui_.cmdOK->setDefault(true);
    connect(ui_.cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui_.cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::Form_Load()
{
    // Title, version and heading are set on every load, because each load starts with fresh
    // controls.
    window()->setWindowTitle(tr("About %1").arg(kTitle));
    ui_.lblVersion->setText(
        tr("Version %1.%2.%3").arg(kVersion.major).arg(kVersion.minor).arg(kVersion.revision));
    ui_.lblTitle->setText(kTitle);
}

void frmAbout::Form_KeyUp(int key)
{
    // Esc closes the box as OK does, on its release: closed on the press, the box would leave
    // the release to the screen beneath, where Esc asks whether to end the session.
    if (key == Qt::Key_Escape) {
        cmdOK_Click();
    }
}

void frmAbout::cmdOK_Click()
{
    unload();
}

void frmAbout::StartSysInfo()
{
    QString program;
    // The first lookup reads the program's full path directly; the folder lookup is tried only if
    // that fails.
    bool found = GetKeyValue(Registry::Root::LocalMachine,
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
        program);
    if (!found) {
        QString folder;
        if (GetKeyValue(Registry::Root::LocalMachine,
                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                QStringLiteral("MSINFO"), folder)) {
            // The file is found whatever the case of its name, as on the system that named it.
            const QDir dir(folder);
            const QStringList files =
                dir.entryList({QStringLiteral("MSINFO32.EXE")}, QDir::Files | QDir::Hidden);
            if (!files.isEmpty()) {
                program = dir.filePath(files.first());
                found = true;
            }
        }
    }
    // One message covers both a program that was not found and one that would not start.
    if (!found || !starter_.start(program)) {
        services_.dialogs.tell(tr("System Information Is Unavailable At This Time"), window());
    }
}

bool frmAbout::GetKeyValue(
    Registry::Root root, const QString& keyName, const QString& valueName, QString& value) const
{
    // A missing value, or a text whose length plus one closing zero exceeds kValueBuffer, clears
    // value and fails; for example, 1023 characters pass and 1024 fail.
    const std::optional<RegistryValue> read = registry_.read(root, keyName, valueName);
    const auto dataSize = [](const QString& text) {
        return text.size() + (text.endsWith(QChar(u'\0')) ? 0 : 1); // with its closing zero
    };
    if (!read || (read->type == RegistryValue::Type::Text && dataSize(read->text) > kValueBuffer)) {
        value.clear();
        return false;
    }
    switch (read->type) {
    case RegistryValue::Type::Text:
        value = read->text;
        // A trailing zero stored with the text is dropped, so the caller gets only the characters.
        if (value.endsWith(QChar(u'\0'))) {
            value.chop(1);
        }
        break;
    case RegistryValue::Type::Number:
        value = QString::number(read->number);
        break;
    case RegistryValue::Type::Other:
        break;
    }
    return true;
}

void offerAboutBox(QWidget* window, Forms& forms)
{
    // The action is parented to the window and goes away with it, and the ActionsContextMenu
    // policy makes the window's context menu list it.
    auto* about =
        new QAction(QCoreApplication::translate("frmAbout", "About %1").arg(kTitle), window);
    // forms is captured by reference, so the Forms must outlive the window; using the window as
    // the context ends the connection when the window is destroyed.
    QObject::connect(about, &QAction::triggered, window,
        [&forms] { forms.showModal(QString::fromLatin1(frmAbout::kName)); });
    window->addAction(about);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}
