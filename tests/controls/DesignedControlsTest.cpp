// A screen takes its controls once, by name and type, right after its design table made them;
// a name or type that does not match stops the program with a message that says where.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "core/Translation.h"
#include "support/Doubles.h"

namespace {

using namespace designRows;
constexpr ControlDesign kDesign[] = {
    label("lblUser", {0, 0, 1500, 300}),
    textBox("txtUserName", {0, 600, 1500, 300}, 8).password().spoken("User name"),
    pair("imgOK", "imgOKOvr", {1800, 600, 540, 330}, "OK").tip("Log in"),
};

// Every field of a row, to compare a row made by its maker with one written out in full.
auto fieldsOf(const ControlDesign& row)
{
    using S = std::string_view;
    return std::tuple(S(row.name), row.kind, row.left, row.top, row.width, row.height, S(row.text),
        S(row.toolTip), S(row.container), S(row.twin), row.maxLength, row.password,
        S(row.accessibleName));
}

TEST(DesignRowsTest, AMakerAndItsModifiersFillTheFieldsOfTheRow)
{
    using K = ControlDesign::Kind;
    const struct {
        ControlDesign made;
        ControlDesign inFull;
    } cases[] = {
        // clang-format off
        {kDesign[1], {.name = "txtUserName", .kind = K::TextBox, .left = 0, .top = 600, .width = 1500, .height = 300,
            .maxLength = 8, .password = true, .accessibleName = "User name"}},
        {kDesign[2], {.name = "imgOK", .kind = K::HoverPair, .left = 1800, .top = 600, .width = 540, .height = 330,
            .text = "OK", .toolTip = "Log in", .twin = "imgOKOvr"}},
        {option("optMale", {60, 50, 1000, 300}, "Male").in("Frame1"), {.name = "optMale", .kind = K::Option,
            .left = 60, .top = 50, .width = 1000, .height = 300, .text = "Male", .container = "Frame1"}},
        // clang-format on
    };
    for (const auto& row : cases) {
        EXPECT_EQ(fieldsOf(row.made), fieldsOf(row.inFull)) << row.inFull.name;
    }
}

// The controls of kDesign on a screen named frmSample.
struct SampleScreen {
    SampleScreen()
    {
        window.setObjectName(QStringLiteral("frmSample"));
        controls = DesignedControls(&window, kDesign, metrics);
    }
    FixedMetrics metrics;
    QWidget window;
    DesignedControls controls;
};

// A screen's controls as its handlers use them, each member naming its control once.
struct SampleControls : ControlMembers {
    PRAVANTA_CONTROL(QWidget, lblUser);
    PRAVANTA_CONTROL(QLineEdit, txtUserName);
    PRAVANTA_CONTROL(QAbstractButton, imgOKOvr);
    QList<QWidget*> made{}; // what the screen makes itself
};

TEST(DesignedControlsTest, TakeGivesEveryMemberTheControlItNames)
{
    SampleScreen screen;
    const QWidget& window = screen.window;
    SampleControls ui{};
    EXPECT_EQ(ui.txtUserName.get(), nullptr);

    screen.controls.take(ui);
    EXPECT_EQ(ui.lblUser, window.findChild<QLabel*>(QStringLiteral("lblUser")));
    EXPECT_EQ(ui.txtUserName, window.findChild<QLineEdit*>(QStringLiteral("txtUserName")));
    EXPECT_EQ(ui.imgOKOvr, window.findChild<QAbstractButton*>(QStringLiteral("imgOKOvr")));
    ui.txtUserName->setText(QStringLiteral("ASHA"));
    EXPECT_EQ(window.findChild<QLineEdit*>()->text(), QStringLiteral("ASHA"));
}

// The controls of a window made again: what the screen made for the last window is gone.
TEST(DesignedControlsTest, TakeStartsTheScreensOwnMembersOver)
{
    SampleScreen first;
    SampleControls ui{};
    first.controls.take(ui);
    ui.made.append(&first.window);

    SampleScreen second;
    second.controls.take(ui);
    EXPECT_TRUE(ui.made.isEmpty());
    EXPECT_EQ(ui.txtUserName, second.window.findChild<QLineEdit*>());
}

TEST(DesignedControlsTest, RequireGivesTheControlOfThatNameAndType)
{
    SampleScreen screen;
    const DesignedControls& controls = screen.controls;
    const QWidget& window = screen.window;

    QLineEdit* edit = controls.require<QLineEdit>("txtUserName");
    EXPECT_EQ(edit, window.findChild<QLineEdit*>(QStringLiteral("txtUserName")));
    // A control is taken by any type it is.
    EXPECT_EQ(controls.require<QWidget>("lblUser"), window.findChild<QLabel*>());
}

// The check holds in every build: the program stops with a message naming screen, control and
// the type asked for.
void requireLineEdit(const char* name)
{
    SampleScreen().controls.require<QLineEdit>(name);
}

TEST(DesignedControlsDeathTest, AControlNotMadeStopsTheProgramNamingScreenAndControl)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(requireLineEdit("txtUserNmae"),
        "frmSample: no control named txtUserNmae \\(a QLineEdit\\)");
}

TEST(DesignedControlsDeathTest, AControlOfAnotherTypeStopsTheProgramNamingBothTypes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        requireLineEdit("lblUser"), "frmSample: the control lblUser is a QLabel, not a QLineEdit");
}

// A member is checked as require checks a name: the same stop, the same message.
struct MisspeltControls : ControlMembers {
    PRAVANTA_CONTROL(QLineEdit, txtUserName);
    PRAVANTA_CONTROL(QAbstractButton, imgOKOvr1);
};
struct MistypedControls : ControlMembers {
    PRAVANTA_CONTROL(QLineEdit, lblUser);
};

template <typename Members> void take()
{
    Members ui{};
    SampleScreen().controls.take(ui);
}

TEST(DesignedControlsDeathTest, AMemberWithoutItsControlStopsTheProgramNamingScreenAndControl)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        take<MisspeltControls>(), "frmSample: no control named imgOKOvr1 \\(a QAbstractButton\\)");
    EXPECT_DEATH(
        take<MistypedControls>(), "frmSample: the control lblUser is a QLabel, not a QLineEdit");
}

// A row's caption, tip and spoken name are shown in the program's language, looked up with the
// screen's name; a picture's artwork name is no text, and a text the translation lacks stays
// English.
TEST(DesignedControlsTest, TheRowsTextsAreTranslatedWithTheScreensNameAsContext)
{
    static constexpr ControlDesign kTranslated[] = {
        picture("Image1", {0, 0, 3000, 2000}, "login"),
        pair("imgOpen", "imgOpen1", {0, 0, 900, 300}, "Open").tip("Opens the page"),
        comboBox("cmbPage", {0, 600, 900, 300}).spoken("Page address"),
        button("cmdClose", {0, 1200, 900, 300}, "Close"),
    };
    const Translation translation(QStringLiteral(PRAVANTA_TEST_TRANSLATIONS), {"eo"});
    ASSERT_EQ(translation.language(), QStringLiteral("eo"));
    FixedMetrics metrics;
    for (const char* screen : {"frmProbe", "frmOther"}) {
        const bool translated = QLatin1String(screen) == QLatin1String("frmProbe");
        const auto either = [translated](const char* theirs, const char* english) {
            return QString::fromUtf8(translated ? theirs : english);
        };
        QWidget window;
        window.setObjectName(QString::fromLatin1(screen));
        const DesignedControls controls(&window, kTranslated, metrics);
        for (const char* name : {"imgOpen", "imgOpen1"}) {
            const auto* open = controls.get<QAbstractButton>(QString::fromLatin1(name));
            EXPECT_EQ(open->text(), either("Malfermi", "Open")) << screen << name;
            EXPECT_EQ(open->toolTip(), either("Malfermas la paĝon", "Opens the page"));
            EXPECT_EQ(open->accessibleName(), open->toolTip());
        }
        const auto* page = controls.get<QWidget>(QStringLiteral("cmbPage"));
        EXPECT_EQ(page->accessibleName(), either("Paĝa adreso", "Page address")) << screen;
        const auto* buddy = window.findChild<QLabel*>();
        ASSERT_NE(buddy, nullptr);
        EXPECT_EQ(buddy->text(), page->accessibleName());
        EXPECT_EQ(
            controls.get<QPushButton>(QStringLiteral("cmdClose"))->text(), QStringLiteral("Close"));
        EXPECT_EQ(
            controls.get<Picture>(QStringLiteral("Image1"))->artwork(), QStringLiteral("login"));
    }
}

} // namespace
