/*
 * Tests the About box with a fake registry and a starter that records program paths instead of
 * running them. The fixture registers a factory so every box it builds gets those two fakes, and
 * each test starts with fresh ones. The tests cover the captions and tips set on load, closing by
 * OK or Esc, the names a screen reader reads, the entry added to a screen's context menu, the
 * order in which the system information program's location is looked up, and how GetKeyValue turns
 * stored values into text.
 */
#include <gtest/gtest.h>

#include <map>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/frmAbout.h"
#include "desktop/ProgramStarter.h"
#include "support/Doubles.h"

namespace {

// The one message shown for every way the system information program can fail to start.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
// StartSysInfo reads the value PATH under the first key and the value MSINFO under the second.
const QString kInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Values are kept under their root and "key|valueName", so the same key and name under another
// root is a different entry; an absent entry reads as nullopt.
class FakeRegistry : public Registry {
public:
    std::optional<RegistryValue> read(
        Root root, const QString& key, const QString& valueName) const override
    {
        const auto found = values.find({root, key + QLatin1Char('|') + valueName});
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    // Always writes under LocalMachine, the root StartSysInfo is expected to read.
    void setText(const QString& key, const QString& valueName, const QString& text)
    {
        values[{Root::LocalMachine, key + QLatin1Char('|') + valueName}] =
            RegistryValue{RegistryValue::Type::Text, text};
    }

    std::map<std::pair<Root, QString>, RegistryValue> values;
};

// Records each program asked for and reports starts, so a program that fails to start can be
// scripted.
class RecordingStarter : public ProgramStarter {
public:
    bool start(const QString& program) override
    {
        started.append(program);
        return starts;
    }
    QStringList started;
    bool starts = true;
};

class AboutBox : public ::testing::Test {
protected:
    AboutBox()
    {
        // The box is built on first get and uses this fixture's registry and starter.
        rig.forms.add(QString::fromLatin1(frmAbout::kName), [this](Forms& forms) {
            return std::make_unique<frmAbout>(forms, rig.services, registry, starter);
        });
    }
    frmAbout& about() { return rig.forms.get<frmAbout>(); }

    TestRig rig;
    FakeRegistry registry;
    RecordingStarter starter;
};

TEST_F(AboutBox, ShowsTitleAndVersionOnLoad)
{
    // Load alone, without showing, must already fill in every caption and tip.
    about().load();
    EXPECT_EQ(about().window()->windowTitle(), "About Pravanta");
    EXPECT_EQ(about().control<QLabel>("lblTitle")->text(), "Pravanta");
    EXPECT_EQ(about().control<QLabel>("lblVersion")->text(), "Version 1.0.0");
    EXPECT_TRUE(about()
                    .control<QLabel>("lblDescription")
                    ->text()
                    .endsWith("Pravanta enables the Yoga Training courses to be played on the "
                              "Personal Computer. You can get the rich multimedia experience."));
    auto* ok = about().control<QPushButton>("cmdOK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->toolTip(), "Click To Exit.");
    auto* info = about().control<QPushButton>("cmdSysInfo");
    EXPECT_EQ(info->text(), "&System Info...");
    EXPECT_EQ(info->toolTip(), "Click To See The system Information.");
}

TEST_F(AboutBox, OkClosesTheBox)
{
    about().show();
    QTest::mouseClick(about().control<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(about().isLoaded());
}

// Runs once per button to check the focused control makes no difference, showing the box again
// after each close; the key press alone must leave it loaded, and no program may be started.
TEST_F(AboutBox, EscClosesTheBoxWhereverTheFocusIs)
{
    for (const char* focus : {"cmdOK", "cmdSysInfo"}) {
        about().show();
        QApplication::setActiveWindow(about().window());
        auto* button = about().control<QPushButton>(focus);
        button->setFocus();
        // On the release, which would otherwise reach the screen beneath the box.
        QTest::keyPress(button, Qt::Key_Escape);
        EXPECT_TRUE(about().isLoaded()) << focus;
        QTest::keyRelease(button, Qt::Key_Escape);
        EXPECT_FALSE(about().isLoaded()) << focus;
        EXPECT_TRUE(starter.started.isEmpty());
    }
}

// The name drops the '&' that marks the mnemonic, so "&System Info..." is read as "System
// Info...".
TEST_F(AboutBox, AScreenReaderNamesTheButtonsByTheirCaptions)
{
    about().load();
    const struct {
        const char* button;
        QString name;
        QString description;
    } cases[] = {
        {"cmdOK", "OK", "Click To Exit."},
        {"cmdSysInfo", "System Info...", "Click To See The system Information."},
    };
    for (const auto& c : cases) {
        auto* button = about().control<QPushButton>(c.button);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), c.name) << c.button;
        EXPECT_EQ(reader->text(QAccessible::Description), c.description) << c.button;
        EXPECT_EQ(button->toolTip(), c.description) << c.button;
    }
}

// The entry has no shortcut, so F1 stays free for help. Triggering it blocks in the modal box; the
// queued timer runs inside that modal loop, records the modality and unloads the box so trigger
// returns.
TEST_F(AboutBox, IsOfferedInAScreensContextMenuLeavingF1ToTheHelp)
{
    QWidget screen;
    offerAboutBox(&screen, rig.forms);
    EXPECT_EQ(screen.contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(screen.actions().size(), 1);
    QAction* entry = screen.actions().first();
    EXPECT_EQ(entry->text(), "About Pravanta");
    EXPECT_TRUE(entry->shortcut().isEmpty());

    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        shownModal = about().isVisible() && about().window()->isModal();
        about().unload();
    });
    entry->trigger();
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(about().isLoaded());
}

TEST_F(AboutBox, StartsTheProgramTheRegistryNames)
{
    // An empty file is enough for the folder case to find the program under its expected name.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile program(folder.filePath("msinfo32.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    // A PATH value is started as it stands and wins even when a folder is also set; only without
    // it is the program's file name joined to the folder.
    const struct {
        const char* what;
        std::optional<QString> path;
        std::optional<QString> location;
        QString started;
    } cases[] = {
        {"the program's path", "/usr/bin/hardinfo", std::nullopt, "/usr/bin/hardinfo"},
        {"the path before the folder", "/usr/bin/hardinfo", folder.path(), "/usr/bin/hardinfo"},
        {"the folder holding the program", std::nullopt, folder.path(),
            folder.filePath("msinfo32.exe")},
    };
    for (const auto& c : cases) {
        registry.values.clear();
        starter.started.clear();
        if (c.path) {
            registry.setText(kInfoKey, "PATH", *c.path);
        }
        if (c.location) {
            registry.setText(kLocationKey, "MSINFO", *c.location);
        }
        about().StartSysInfo();
        EXPECT_EQ(starter.started, QStringList{c.started}) << c.what;
    }
    // No success case may show a message.
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
}

TEST_F(AboutBox, SaysSystemInformationIsUnavailableWhenItCannotBeStarted)
{
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    // With no value, or a folder lacking the file, the starter is never called; a start that
    // reports failure is called once and still ends in the message.
    const struct {
        const char* what;
        std::optional<QString> path;
        std::optional<QString> location;
        bool starts;
    } cases[] = {
        {"neither value", std::nullopt, std::nullopt, true},
        {"a folder without the program", std::nullopt, emptyFolder.path(), true},
        {"a program that does not start", "/usr/bin/hardinfo", std::nullopt, false},
    };
    for (const auto& c : cases) {
        registry.values.clear();
        rig.dialogs.shown.clear();
        starter.started.clear();
        starter.starts = c.starts;
        if (c.path) {
            registry.setText(kInfoKey, "PATH", *c.path);
        }
        if (c.location) {
            registry.setText(kLocationKey, "MSINFO", *c.location);
        }
        about().StartSysInfo();
        ASSERT_EQ(rig.dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(rig.dialogs.shown[0].text, kUnavailable);
        EXPECT_EQ(rig.dialogs.shown[0].title, "Pravanta");
        EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(rig.dialogs.shown[0].icon, Dialogs::Icon::None);
        EXPECT_EQ(starter.started.size(), c.starts ? 0 : 1) << c.what;
    }
}

// Text loses a trailing NUL, a number becomes its decimal text, another type returns true but
// leaves the value as it was, 1023 characters are read while 1024 are refused, and a refused or
// missing value comes back false and empty.
TEST_F(AboutBox, ReadsAKeyValueAsText)
{
    const QString key = QStringLiteral("SOFTWARE\\Pravanta");
    using Type = RegistryValue::Type;
    registry.values[{Registry::Root::CurrentUser, key + "|Text"}] = {Type::Text, "C:\\Tools"};
    registry.values[{Registry::Root::CurrentUser, key + "|Zero"}] = {
        Type::Text, QStringLiteral("C:\\Tools") + QChar(u'\0')};
    registry.values[{Registry::Root::CurrentUser, key + "|Number"}] = {
        Type::Number, QString(), 4096};
    registry.values[{Registry::Root::CurrentUser, key + "|Binary"}] = {Type::Other, QString(), 0};
    registry.values[{Registry::Root::CurrentUser, key + "|Longest"}] = {
        Type::Text, QString(1023, 'a')};
    registry.values[{Registry::Root::CurrentUser, key + "|TooLong"}] = {
        Type::Text, QString(1024, 'a')};
    const struct {
        const char* name;
        bool read;
        QString value;
    } cases[] = {
        {"Text", true, "C:\\Tools"},
        {"Zero", true, "C:\\Tools"},
        {"Number", true, "4096"},
        {"Binary", true, "as it was"},
        {"Longest", true, QString(1023, 'a')},
        {"TooLong", false, ""},
        {"Missing", false, ""},
    };
    for (const auto& c : cases) {
        QString value = QStringLiteral("as it was");
        EXPECT_EQ(about().GetKeyValue(Registry::Root::CurrentUser, key, c.name, value), c.read)
            << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    QString value;
    // The values were stored under CurrentUser, so the same key and name under LocalMachine are
    // not found.
    EXPECT_FALSE(about().GetKeyValue(Registry::Root::LocalMachine, key, "Text", value));
}

} // namespace
