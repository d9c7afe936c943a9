#include "users/frmLogin.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/Services.h"
#include "app/SessionEnd.h"
#include "platform/Twips.h"

namespace {
constexpr double kWidth = 9600;
constexpr double kHeight = 6900;

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Image1",
        .kind = K::Picture,
        .left = 0,
        .top = 0,
        .width = kWidth,
        .height = kHeight,
        .text = "login"},
    {.name = "UserName",
        .kind = K::ComboBox,
        .left = 5400,
        .top = 1300,
        .width = 3300,
        .height = 330,
        .accessibleName = "User Name"},
    {.name = "txtPassWord1",
        .kind = K::TextBox,
        .left = 5400,
        .top = 1850,
        .width = 3300,
        .height = 330,
        .maxLength = 8,
        .password = true,
        .accessibleName = "Password"},
    {.name = "imgOK",
        .kind = K::HoverPair,
        .left = 5400,
        .top = 2400,
        .width = 1560,
        .height = 420,
        .text = "OK",
        .twin = "imgOK1"},
    {.name = "imgEdit",
        .kind = K::HoverPair,
        .left = 7140,
        .top = 2400,
        .width = 1560,
        .height = 420,
        .text = "Edit",
        .twin = "imgEdit1"},
    {.name = "cmbRegCourse",
        .kind = K::ComboBox,
        .left = 5400,
        .top = 3300,
        .width = 3300,
        .height = 330,
        .text = "Regular Courses...",
        .accessibleName = "Regular Courses"},
    {.name = "imgPlay",
        .kind = K::HoverPair,
        .left = 5400,
        .top = 3850,
        .width = 1560,
        .height = 420,
        .text = "Play",
        .twin = "imgPlay1"},
    {.name = "imgNewUser",
        .kind = K::HoverPair,
        .left = 5400,
        .top = 4800,
        .width = 1560,
        .height = 420,
        .text = "New User",
        .toolTip = "New User Registration Form",
        .twin = "imgNewUser1"},
    {.name = "imgQuickTour",
        .kind = K::HoverPair,
        .left = 7140,
        .top = 4800,
        .width = 1560,
        .height = 420,
        .text = "Quick Tour",
        .toolTip = "Pravanta Tour",
        .twin = "imgQuickTour1"},
    {.name = "imgExit",
        .kind = K::HoverPair,
        .left = 7140,
        .top = 5900,
        .width = 1560,
        .height = 420,
        .text = "Exit",
        .twin = "imgExitOvr"},
};
} // namespace

frmLogin::frmLogin(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(Name)), services_(services)
{
}

const QStringList& frmLogin::courseEntries()
{
    static const QStringList entries = {
        QStringLiteral("Relief in Home"),
        QStringLiteral(".....RH-10 Minutes"),
        QStringLiteral(".....RH-20 Minutes"),
        QStringLiteral(".....RH-30 Minutes"),
        QStringLiteral(".....RH-40 Minutes"),
        QStringLiteral(".....RH-50 Minutes"),
        QStringLiteral(".....RH-60 Minutes"),
        QStringLiteral("Prevention (Home)"),
        QStringLiteral(".....PH-15 Minutes"),
        QStringLiteral(".....PH-30 Minutes"),
        QStringLiteral(".....PH-45 Minutes"),
        QStringLiteral(".....PH-60 Minutes"),
    };
    return entries;
}

void frmLogin::createControls(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Pravanta(Login)"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ =
        DesignedControls(window, kDesign, services_.display, HoverPair::Hover::SwapPictures);

    auto* password = controls_.get<QLineEdit>(QStringLiteral("txtPassWord1"));
    password->setPlaceholderText(QStringLiteral("Password"));
    // Enter in the password box logs in, as the OK button does.
    connect(password, &QLineEdit::returnPressed, this, [this] {
        if (auto* ok = control<QAbstractButton>(QStringLiteral("imgOK1"))) {
            ok->click();
        }
    });
    connect(controls_.get<QAbstractButton>(QStringLiteral("imgExitOvr")), &QAbstractButton::clicked,
        this, &frmLogin::imgExitOvr_Click);
}

void frmLogin::Form_Load()
{
    services_.session.TooYoungUser = false;
    auto* courses = controls_.get<QComboBox>(QStringLiteral("cmbRegCourse"));
    courses->addItems(courseEntries());
    // The menu reads "Regular Courses..." until a course is chosen.
    courses->setCurrentIndex(-1);
    courses->setEditText(QStringLiteral("Regular Courses..."));
}

void frmLogin::Form_KeyUp(int key)
{
    if (key == Qt::Key_Escape) {
        confirmSessionEnd(SessionEnd::LoginEscape, services_.dialogs, forms(), window());
    }
}

void frmLogin::imgExitOvr_Click()
{
    forms().endProgram();
}
