#include "users/frmGeneralDetails.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include "app/CoursePages.h"
#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "layout/ScreenAdaptation.h"
#include "users/Capitals.h"
#include "users/RegistrationRules.h"
#include "users/Visit.h"

namespace {
constexpr double kWidth = 10800;
constexpr double kHeight = 7500;

using K = ControlDesign::Kind;
// The columns stand at 360 (bullets), 600 (labels, left frames), 1800/2400/3000 (entries),
// 3960 (date hint), 5760 (right frames), 7200 and 8760 (Reset and Next): the small-display and
// large-font layouts move controls by these columns.
constexpr ControlDesign kDesign[] = {
    {.name = "Image1",
        .kind = K::Picture,
        .left = 0,
        .top = 0,
        .width = kWidth,
        .height = kHeight,
        .text = "backdrop"},
    {.name = "imgHome",
        .kind = K::HoverPair,
        .left = 6960,
        .top = 120,
        .width = 780,
        .height = 375,
        .text = "Home",
        .twin = "imgHomeOvr"},
    {.name = "imghelp",
        .kind = K::HoverPair,
        .left = 7800,
        .top = 120,
        .width = 780,
        .height = 375,
        .text = "Help",
        .twin = "imgHelpOvr"},
    {.name = "imgCredits",
        .kind = K::HoverPair,
        .left = 8640,
        .top = 120,
        .width = 780,
        .height = 375,
        .text = "Credits",
        .twin = "imgCreditsOvr"},
    {.name = "imgExit",
        .kind = K::HoverPair,
        .left = 9480,
        .top = 120,
        .width = 780,
        .height = 375,
        .text = "Exit",
        .twin = "imgExitOvr"},
    {.name = "lblTopImages",
        .kind = K::Label,
        .left = 6960,
        .top = 530,
        .width = 3360,
        .height = 240,
        .text = "  Home         Help          Credits            Exit"},
    {.name = "Label10",
        .kind = K::Label,
        .left = 360,
        .top = 800,
        .width = 10080,
        .height = 450,
        .text = " We are going to provide you a personalized consultation for Stress Management "
                "and Performance Improvement Yoga Program,                depending upon the "
                "personal information you fill. "},
    {.name = "lblHeading",
        .kind = K::Label,
        .left = 600,
        .top = 1300,
        .width = 9600,
        .height = 240,
        .text = "The Selection Of Asanas and other Yogic Processes depends upon your problem, so "
                "carefully select the option"},
    {.name = "Line1", .kind = K::Line, .left = 360, .top = 1440, .width = 10080, .height = 15},

    {.name = "imgBullet1",
        .kind = K::Label,
        .left = 360,
        .top = 1590,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Label1",
        .kind = K::Label,
        .left = 600,
        .top = 1590,
        .width = 1140,
        .height = 300,
        .text = " First Name"},
    {.name = "txtFirstName",
        .kind = K::TextBox,
        .left = 1800,
        .top = 1560,
        .width = 3360,
        .height = 315,
        .maxLength = kPersonNameLength,
        .accessibleName = "First Name"},
    {.name = "imgBullet2",
        .kind = K::Label,
        .left = 360,
        .top = 2070,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Label2",
        .kind = K::Label,
        .left = 600,
        .top = 2070,
        .width = 1140,
        .height = 300,
        .text = " Last Name"},
    {.name = "txtLastName",
        .kind = K::TextBox,
        .left = 1800,
        .top = 2040,
        .width = 3360,
        .height = 315,
        .maxLength = kPersonNameLength,
        .accessibleName = "Last Name"},
    {.name = "imgBullet3",
        .kind = K::Label,
        .left = 360,
        .top = 2550,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "UserName",
        .kind = K::Label,
        .left = 600,
        .top = 2550,
        .width = 1140,
        .height = 300,
        .text = " User Name"},
    {.name = "txtUserName",
        .kind = K::TextBox,
        .left = 1800,
        .top = 2520,
        .width = 1140,
        .height = 315,
        .maxLength = kUserNameLength,
        .accessibleName = "User Name"},
    {.name = "Label9",
        .kind = K::Label,
        .left = 3000,
        .top = 2550,
        .width = 1800,
        .height = 300,
        .text = "  (max 12 characters)"},
    {.name = "imgBullet4",
        .kind = K::Label,
        .left = 360,
        .top = 3030,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Label4",
        .kind = K::Label,
        .left = 600,
        .top = 3030,
        .width = 1140,
        .height = 300,
        .text = " Password"},
    {.name = "txtPassWord",
        .kind = K::TextBox,
        .left = 1800,
        .top = 3000,
        .width = 1140,
        .height = 315,
        .maxLength = 8,
        .password = true,
        .accessibleName = "Password"},
    {.name = "Label11",
        .kind = K::Label,
        .left = 3000,
        .top = 3030,
        .width = 1800,
        .height = 300,
        .text = "  (max 8 characters)"},
    {.name = "imgBullet5",
        .kind = K::Label,
        .left = 360,
        .top = 3510,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Label5",
        .kind = K::Label,
        .left = 600,
        .top = 3510,
        .width = 1140,
        .height = 300,
        .text = " Birth Date"},
    {.name = "cmbMonth",
        .kind = K::ComboBox,
        .left = 1800,
        .top = 3480,
        .width = 540,
        .height = 315,
        .accessibleName = "Birth month"},
    {.name = "cmbDay",
        .kind = K::ComboBox,
        .left = 2400,
        .top = 3480,
        .width = 540,
        .height = 315,
        .accessibleName = "Birth day"},
    {.name = "cmbYear",
        .kind = K::ComboBox,
        .left = 3000,
        .top = 3480,
        .width = 840,
        .height = 315,
        .accessibleName = "Birth year"},
    {.name = "Label3",
        .kind = K::Label,
        .left = 3960,
        .top = 3510,
        .width = 1560,
        .height = 300,
        .text = "( mm / dd / yyyy )"},

    {.name = "imgBullet6",
        .kind = K::Label,
        .left = 360,
        .top = 4110,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Frame2",
        .kind = K::Frame,
        .left = 600,
        .top = 3960,
        .width = 4560,
        .height = 600,
        .text = "Gender"},
    {.name = "OptSex1",
        .kind = K::Option,
        .left = 1200,
        .top = 270,
        .width = 720,
        .height = 270,
        .text = "M",
        .container = "Frame2"},
    {.name = "OptSex2",
        .kind = K::Option,
        .left = 2400,
        .top = 270,
        .width = 720,
        .height = 270,
        .text = "F",
        .container = "Frame2"},
    {.name = "Frame4",
        .kind = K::Frame,
        .left = 600,
        .top = 4680,
        .width = 2280,
        .height = 660,
        .text = "Pollution"},
    {.name = "OptPollution1",
        .kind = K::Option,
        .left = 360,
        .top = 300,
        .width = 780,
        .height = 270,
        .text = "Yes",
        .container = "Frame4"},
    {.name = "OptPollution2",
        .kind = K::Option,
        .left = 1200,
        .top = 300,
        .width = 780,
        .height = 270,
        .text = "No",
        .container = "Frame4"},
    {.name = "Frame6",
        .kind = K::Frame,
        .left = 3000,
        .top = 4680,
        .width = 2160,
        .height = 660,
        .text = "Exercise"},
    {.name = "OptExercise1",
        .kind = K::Option,
        .left = 360,
        .top = 300,
        .width = 780,
        .height = 270,
        .text = "Yes",
        .container = "Frame6"},
    {.name = "OptExercise2",
        .kind = K::Option,
        .left = 1200,
        .top = 300,
        .width = 780,
        .height = 270,
        .text = "No",
        .container = "Frame6"},

    {.name = "Frame1",
        .kind = K::Frame,
        .left = 5760,
        .top = 1560,
        .width = 4800,
        .height = 720,
        .text = "Working Position"},
    {.name = "OptPosition1",
        .kind = K::Option,
        .left = 1080,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "Sitting",
        .container = "Frame1"},
    {.name = "OptPosition2",
        .kind = K::Option,
        .left = 2400,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "Standing",
        .container = "Frame1"},
    {.name = "Frame3",
        .kind = K::Frame,
        .left = 5760,
        .top = 2400,
        .width = 4800,
        .height = 720,
        .text = "Vehicle"},
    {.name = "OptVehicle1",
        .kind = K::Option,
        .left = 1080,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "2-Wheeler",
        .container = "Frame3"},
    {.name = "OptVehicle2",
        .kind = K::Option,
        .left = 2400,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "4-Wheeler",
        .container = "Frame3"},
    {.name = "optNoVehicle",
        .kind = K::Option,
        .left = 3600,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "No Vehicle",
        .container = "Frame3"},
    {.name = "Frame5",
        .kind = K::Frame,
        .left = 5760,
        .top = 3240,
        .width = 4800,
        .height = 720,
        .text = "Daily Travel Time"},
    {.name = "OptTravel1",
        .kind = K::Option,
        .left = 1080,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "< 1/2  Hr",
        .container = "Frame5"},
    {.name = "OptTravel2",
        .kind = K::Option,
        .left = 2400,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "@ 1.5 Hr",
        .container = "Frame5"},
    {.name = "OptTravel3",
        .kind = K::Option,
        .left = 3960,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "> 1.5 Hr",
        .container = "Frame5"},
    {.name = "Frame7",
        .kind = K::Frame,
        .left = 5760,
        .top = 4080,
        .width = 4800,
        .height = 720,
        .text = "Mental Strain"},
    {.name = "OptMentalStrain1",
        .kind = K::Option,
        .left = 360,
        .top = 330,
        .width = 720,
        .height = 270,
        .text = "No",
        .container = "Frame7"},
    {.name = "OptMentalStrain2",
        .kind = K::Option,
        .left = 1200,
        .top = 330,
        .width = 900,
        .height = 270,
        .text = "Rare",
        .container = "Frame7"},
    {.name = "OptMentalStrain3",
        .kind = K::Option,
        .left = 2400,
        .top = 330,
        .width = 960,
        .height = 270,
        .text = "Often",
        .container = "Frame7"},
    {.name = "OptMentalStrain4",
        .kind = K::Option,
        .left = 3600,
        .top = 330,
        .width = 1140,
        .height = 270,
        .text = "Continuous",
        .container = "Frame7"},

    {.name = "Line2", .kind = K::Line, .left = 360, .top = 5520, .width = 10080, .height = 15},
    {.name = "Label7",
        .kind = K::Label,
        .left = 360,
        .top = 5640,
        .width = 10080,
        .height = 480,
        .text = " Please go to  the Detailed Medical History Form to describe the severity of "
                "your problem. Depending upon the selection, you will be           given the "
                "personalized program of Yogasanas. "},
    {.name = "Line3", .kind = K::Line, .left = 360, .top = 6240, .width = 10080, .height = 15},
    {.name = "imgBullet7",
        .kind = K::Label,
        .left = 360,
        .top = 6480,
        .width = 240,
        .height = 240,
        .text = "\u2022",
        .accessibleName = "Mandatory"},
    {.name = "Label6",
        .kind = K::Label,
        .left = 600,
        .top = 6480,
        .width = 1800,
        .height = 300,
        .text = " Mandatory Field"},
    {.name = "imgReset",
        .kind = K::HoverPair,
        .left = 7200,
        .top = 6840,
        .width = 1200,
        .height = 420,
        .text = "Reset",
        .toolTip = "Click Here To Reset All The Entries.",
        .twin = "imgResetOvr"},
    {.name = "imgNext",
        .kind = K::HoverPair,
        .left = 8760,
        .top = 6840,
        .width = 1200,
        .height = 420,
        .text = "Next",
        .toolTip = "Click Here For Medical Form.",
        .twin = "imgNextOvr"},
};

// The month and day boxes are narrow: their drop-down arrow takes less room than the style's
// own, so that two digits show whole.
class NarrowArrowStyle : public QProxyStyle {
public:
    explicit NarrowArrowStyle(QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
            return rect;
        }
        const int arrow =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width();
        const int gain = qMax(0, arrow - kArrowWidth);
        if (part == SC_ComboBoxArrow) {
            rect.setLeft(rect.left() + gain);
        } else {
            rect.setRight(rect.right() + gain);
        }
        return rect;
    }

private:
    static constexpr int kArrowWidth = 11;
};

void clearOption(QRadioButton* option)
{
    // Exclusive options cannot be unchecked one by one while exclusive.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

QString helpText()
{
    return QStringLiteral(
        "Fill in your First Name, Last Name, a User Name of up to 12 characters and a Password "
        "of up to 8 characters, choose your Birth Date (month, day, year) and your Gender, and "
        "answer the questions about your way of life. Every field marked with a bullet must be "
        "filled.\n\nClick Next to go on to the Detailed Medical History Form, or Reset to start "
        "again.");
}
} // namespace

frmGeneralDetails::frmGeneralDetails(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmGeneralDetails::createControls(QWidget* window)
{
    window->setWindowTitle(QStringLiteral(" General Details"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    ui_ = {
        .lblHeading = controls_.require<QWidget>("lblHeading"),
        .lblTopImages = controls_.require<QWidget>("lblTopImages"),
        .txtFirstName = controls_.require<QLineEdit>("txtFirstName"),
        .txtLastName = controls_.require<QLineEdit>("txtLastName"),
        .txtUserName = controls_.require<QLineEdit>("txtUserName"),
        .txtPassWord = controls_.require<QLineEdit>("txtPassWord"),
        .cmbMonth = controls_.require<QComboBox>("cmbMonth"),
        .cmbDay = controls_.require<QComboBox>("cmbDay"),
        .cmbYear = controls_.require<QComboBox>("cmbYear"),
        .OptSex1 = controls_.require<QRadioButton>("OptSex1"),
        .OptSex2 = controls_.require<QRadioButton>("OptSex2"),
        .OptPosition1 = controls_.require<QRadioButton>("OptPosition1"),
        .OptPosition2 = controls_.require<QRadioButton>("OptPosition2"),
        .OptVehicle1 = controls_.require<QRadioButton>("OptVehicle1"),
        .OptVehicle2 = controls_.require<QRadioButton>("OptVehicle2"),
        .optNoVehicle = controls_.require<QRadioButton>("optNoVehicle"),
        .OptTravel1 = controls_.require<QRadioButton>("OptTravel1"),
        .OptTravel2 = controls_.require<QRadioButton>("OptTravel2"),
        .OptTravel3 = controls_.require<QRadioButton>("OptTravel3"),
        .OptPollution1 = controls_.require<QRadioButton>("OptPollution1"),
        .OptPollution2 = controls_.require<QRadioButton>("OptPollution2"),
        .OptExercise1 = controls_.require<QRadioButton>("OptExercise1"),
        .OptExercise2 = controls_.require<QRadioButton>("OptExercise2"),
        .OptMentalStrain1 = controls_.require<QRadioButton>("OptMentalStrain1"),
        .OptMentalStrain2 = controls_.require<QRadioButton>("OptMentalStrain2"),
        .OptMentalStrain3 = controls_.require<QRadioButton>("OptMentalStrain3"),
        .OptMentalStrain4 = controls_.require<QRadioButton>("OptMentalStrain4"),
        .imgNextOvr = controls_.require<QAbstractButton>("imgNextOvr"),
        .imgResetOvr = controls_.require<QAbstractButton>("imgResetOvr"),
        .imgHomeOvr = controls_.require<QAbstractButton>("imgHomeOvr"),
        .imgExitOvr = controls_.require<QAbstractButton>("imgExitOvr"),
        .imgCreditsOvr = controls_.require<QAbstractButton>("imgCreditsOvr"),
        .imgHelpOvr = controls_.require<QAbstractButton>("imgHelpOvr"),
    };

    auto* narrow = new NarrowArrowStyle(window);
    for (QComboBox* box : {ui_.cmbMonth, ui_.cmbDay}) {
        box->setStyle(narrow);
    }

    auto* capitals = new CapitalsValidator(window);
    for (QLineEdit* edit : {ui_.txtFirstName, ui_.txtLastName, ui_.txtUserName}) {
        edit->setValidator(capitals);
    }

    const auto onClick = [this](QAbstractButton* button, void (frmGeneralDetails::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_.imgNextOvr, &frmGeneralDetails::imgNextOvr_Click);
    onClick(ui_.imgResetOvr, &frmGeneralDetails::imgResetOvr_Click);
    onClick(ui_.imgHomeOvr, &frmGeneralDetails::imgHomeOvr_Click);
    onClick(ui_.imgExitOvr, &frmGeneralDetails::imgHomeOvr_Click);
    onClick(ui_.imgCreditsOvr, &frmGeneralDetails::imgCreditsOvr_Click);
    onClick(ui_.imgHelpOvr, &frmGeneralDetails::imgHelpOvr_Click);

    // Each option records its value when clicked, and only then.
    recordOnClick(ui_.OptSex1, [this] {
        answers_.genderChosen = true;
        answers_.genderCode = QStringLiteral("1");
        services_.session.UserIsFemale = QStringLiteral("False");
    });
    recordOnClick(ui_.OptSex2, [this] {
        answers_.genderChosen = true;
        answers_.genderCode = QStringLiteral("2");
        services_.session.UserIsFemale = QStringLiteral("True");
    });
    recordOnClick(ui_.OptPosition1, [this] { answers_.position = QStringLiteral("1"); });
    recordOnClick(ui_.OptPosition2, [this] { answers_.position = QStringLiteral("2"); });
    recordOnClick(ui_.OptVehicle1, [this] { answers_.vehicle = QStringLiteral("1"); });
    recordOnClick(ui_.OptVehicle2, [this] { answers_.vehicle = QStringLiteral("2"); });
    recordOnClick(ui_.optNoVehicle, [this] { answers_.vehicle = QStringLiteral("3"); });
    recordOnClick(ui_.OptTravel1, [this] { answers_.travel = 1; });
    recordOnClick(ui_.OptTravel2, [this] { answers_.travel = 2; });
    recordOnClick(ui_.OptTravel3, [this] { answers_.travel = 3; });
    recordOnClick(ui_.OptPollution1, [this] { answers_.pollution = true; });
    recordOnClick(ui_.OptPollution2, [this] { answers_.pollution = false; });
    recordOnClick(ui_.OptExercise1, [this] { answers_.exercise = true; });
    recordOnClick(ui_.OptExercise2, [this] { answers_.exercise = false; });
    recordOnClick(ui_.OptMentalStrain1, [this] { answers_.mentalStrain = QStringLiteral("1"); });
    recordOnClick(ui_.OptMentalStrain2, [this] { answers_.mentalStrain = QStringLiteral("2"); });
    recordOnClick(ui_.OptMentalStrain3, [this] { answers_.mentalStrain = QStringLiteral("3"); });
    recordOnClick(ui_.OptMentalStrain4, [this] { answers_.mentalStrain = QStringLiteral("4"); });
}

void frmGeneralDetails::recordOnClick(QRadioButton* option, std::function<void()> record)
{
    connect(option, &QAbstractButton::clicked, this, std::move(record));
}

void frmGeneralDetails::Form_Load()
{
    answers_ = LifestyleAnswers();
    editedUser_.clear();
    renaming_ = false;
    ui_.lblHeading->hide();
    ui_.lblTopImages->hide();
    // Shown selected, but they record nothing until clicked.
    ui_.OptPollution1->setChecked(true);
    ui_.OptMentalStrain1->setChecked(true);
    FillDateLists();
    setDatesToToday();
    services_.session.MedicalDetailsSaved = false;
    ResetFields();
    currentYear_ = services_.clock.today().year();
    ui_.txtFirstName->setFocus();
    adaptScreen(name(), window(), controls_, services_.display);
}

void frmGeneralDetails::FillDateLists()
{
    const auto fill = [](QComboBox* box, const QStringList& items) {
        box->clear();
        box->addItems(items);
    };
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        months << QString::number(month);
    }
    QStringList days;
    for (int day = 1; day <= 31; ++day) {
        days << QString::number(day);
    }
    QStringList years;
    const int thisYear = services_.clock.today().year();
    for (int year = thisYear; year > thisYear - 120; --year) {
        years << QString::number(year);
    }
    fill(ui_.cmbMonth, months);
    fill(ui_.cmbDay, days);
    fill(ui_.cmbYear, years);
}

void frmGeneralDetails::setDateBoxes(const QString& month, const QString& day, const QString& year)
{
    const auto set = [](QComboBox* box, const QString& value) {
        box->setCurrentIndex(box->findText(value));
        box->setEditText(value);
    };
    set(ui_.cmbMonth, month);
    set(ui_.cmbDay, day);
    set(ui_.cmbYear, year);
}

void frmGeneralDetails::setDatesToToday()
{
    const QDate today = services_.clock.today();
    setDateBoxes(QString::number(today.month()), QString::number(today.day()),
        QString::number(today.year()));
}

void frmGeneralDetails::ResetFields()
{
    load();
    if (!isLoaded()) {
        return;
    }
    for (QLineEdit* edit : {ui_.txtFirstName, ui_.txtLastName, ui_.txtUserName, ui_.txtPassWord}) {
        edit->clear();
    }
    setDatesToToday();
    clearOption(ui_.OptSex1);
    clearOption(ui_.OptSex2);
    // The screen is for a new registration again.
    editedUser_.clear();
    renaming_ = false;
}

bool frmGeneralDetails::savePrescription()
{
    const Session& session = services_.session;
    return !session.CurrentUserName.isEmpty() &&
        services_.accounts.saveProgram(session.CurrentUserName, programOf(session));
}

void frmGeneralDetails::editUser(const UserRecord& user, const QString& password)
{
    // The login has just told whether this user saved their medical answers; loading the screen
    // would forget it.
    const bool medicalDetailsSaved = services_.session.MedicalDetailsSaved;
    unload();
    load();
    if (!isLoaded()) {
        return;
    }
    services_.session.MedicalDetailsSaved = medicalDetailsSaved;
    ui_.txtFirstName->setText(user.firstName);
    ui_.txtLastName->setText(user.lastName);
    ui_.txtUserName->setText(user.userName);
    ui_.txtPassWord->setText(password);
    const QStringList date = user.birthDate.split(QLatin1Char('/'));
    if (date.size() == 3) {
        setDateBoxes(date[0], date[1], date[2]);
    }

    // The stored answers count as recorded, and their options show them.
    answers_.genderCode = user.gender;
    answers_.genderChosen = !user.gender.isEmpty();
    answers_.position = user.workingPosition;
    answers_.vehicle = user.vehicle;
    answers_.travel = user.travelTime;
    answers_.pollution = user.pollution;
    answers_.exercise = user.exercise;
    answers_.mentalStrain = user.mentalStrain;
    const auto select = [](std::initializer_list<QRadioButton*> options, int chosen) {
        int number = 0;
        for (QRadioButton* option : options) {
            if (++number == chosen) {
                option->setChecked(true);
            } else {
                clearOption(option);
            }
        }
    };
    select({ui_.OptSex1, ui_.OptSex2}, user.gender.toInt());
    select({ui_.OptPosition1, ui_.OptPosition2}, user.workingPosition.toInt());
    select({ui_.OptVehicle1, ui_.OptVehicle2, ui_.optNoVehicle}, user.vehicle.toInt());
    select({ui_.OptTravel1, ui_.OptTravel2, ui_.OptTravel3}, static_cast<int>(user.travelTime));
    // A question left unanswered shows no option selected.
    const auto yesNo = [](const std::optional<bool>& answer) {
        return !answer ? 0 : *answer ? 1 : 2;
    };
    select({ui_.OptPollution1, ui_.OptPollution2}, yesNo(user.pollution));
    select({ui_.OptExercise1, ui_.OptExercise2}, yesNo(user.exercise));
    select({ui_.OptMentalStrain1, ui_.OptMentalStrain2, ui_.OptMentalStrain3, ui_.OptMentalStrain4},
        user.mentalStrain.toInt());
    editedUser_ = user.userName;
    renaming_ = true;
}

void frmGeneralDetails::focusOn(NextVerdict::Field field)
{
    using Field = NextVerdict::Field;
    QWidget* target = nullptr;
    switch (field) {
    case Field::None:
        return;
    case Field::FirstName:
        target = ui_.txtFirstName;
        break;
    case Field::LastName:
        target = ui_.txtLastName;
        break;
    case Field::UserName:
        target = ui_.txtUserName;
        break;
    case Field::PassWord:
        target = ui_.txtPassWord;
        break;
    case Field::Month:
        target = ui_.cmbMonth;
        break;
    case Field::Day:
        target = ui_.cmbDay;
        break;
    case Field::Year:
        target = ui_.cmbYear;
        break;
    }
    target->setFocus();
}

void frmGeneralDetails::imgNextOvr_Click()
{
    for (QLineEdit* edit : {ui_.txtFirstName, ui_.txtLastName, ui_.txtUserName}) {
        edit->setText(edit->text().trimmed());
    }
    const PersonalDetails entries{ui_.txtFirstName->text(), ui_.txtLastName->text(),
        ui_.txtUserName->text(), ui_.txtPassWord->text(), ui_.cmbMonth->currentText(),
        ui_.cmbDay->currentText(), ui_.cmbYear->currentText()};
    const NextVerdict verdict =
        checkNext(entries, answers_.genderChosen, services_.clock.today(), currentYear_);
    switch (verdict.step) {
    case NextVerdict::Step::Refused:
        services_.dialogs.ask(verdict.message, window());
        focusOn(verdict.focus);
        return;
    case NextVerdict::Step::TooYoung:
        if (services_.dialogs.ask(verdict.message, window()) != Dialogs::Answer::Ok) {
            return;
        }
        services_.session.TooYoungUser = true;
        unload();
        if (CoursePages* pages = forms().find<CoursePages>()) {
            pages->showPage(services_.session.AppPath + QStringLiteral("\\Courses\\index.htm"));
        }
        forms().show(screens::frmWelcome);
        return;
    case NextVerdict::Step::Register:
        registerUser(entries);
        return;
    }
}

void frmGeneralDetails::registerUser(const PersonalDetails& entries)
{
    AccountStore& users = services_.accounts;
    // Back from the questionnaire, Next saves to the user registered here before, under the name
    // now typed: the person who registered (or who logged in with their password, Edit) mends
    // their own details. A name another user has is refused; only Reset starts a new person.
    const bool sameName = capitalsOf(entries.userName) == capitalsOf(editedUser_);
    const QString target = sameName || renaming_ ? editedUser_ : QString();
    if (!sameName && users.exists(entries.userName)) {
        services_.dialogs.tell(QStringLiteral("The User Name %1 is already registered. Please "
                                              "choose another User Name.")
                                   .arg(entries.userName),
            window());
        ui_.txtUserName->setFocus();
        return;
    }
    const QDate today = services_.clock.today();
    const bool newUser = target.isEmpty();
    if (newUser) {
        // A new person starts with no medical answers and no program.
        forgetProgram(services_);
    }
    if (!SaveUserDetails(services_.session, entries, answers_, today, newUser)) {
        return;
    }
    const UserRecord record = userRecordOf(services_.session);
    const AccountStore::Outcome outcome = newUser
        ? users.addUser(record, entries.password, shortDate(today))
        : users.updateUser(target, record, entries.password);
    if (newUser) {
        // The new user's music, as their stored settings have it and a login would start it.
        Session& session = services_.session;
        session.CurrentBgMusicClip = session.UsersRow[16].toString();
        if (session.UsersRow[14].toBool()) {
            startUserMusic(services_);
        }
    }
    if (outcome == AccountStore::Outcome::Saved) {
        // Coming back from the questionnaire, Next saves to this user again, and may rename them.
        editedUser_ = entries.userName;
        renaming_ = true;
    } else {
        editedUser_ = target;
        services_.dialogs.tell(
            QStringLiteral("Your details could not be kept in the list of registered users, so "
                           "you will not be able to log in with them later. You can go on using "
                           "Pravanta now."),
            window());
    }
    forms().show(screens::frmMedicalDetails);
    hide();
}

void frmGeneralDetails::imgResetOvr_Click()
{
    for (QLineEdit* edit : {ui_.txtFirstName, ui_.txtLastName, ui_.txtUserName, ui_.txtPassWord}) {
        edit->clear();
    }
    // Whoever registers next is a new person.
    editedUser_.clear();
    renaming_ = false;
    // Mental Strain "Often" and "Continuous" and Travel "> 1.5 Hr" keep their state.
    for (QRadioButton* option : {ui_.OptPollution1, ui_.OptPollution2, ui_.OptVehicle1,
             ui_.OptVehicle2, ui_.optNoVehicle, ui_.OptMentalStrain1, ui_.OptMentalStrain2,
             ui_.OptTravel1, ui_.OptTravel2, ui_.OptPosition1, ui_.OptPosition2, ui_.OptExercise1,
             ui_.OptExercise2, ui_.OptSex1, ui_.OptSex2}) {
        clearOption(option);
    }
    setDatesToToday();
}

void frmGeneralDetails::imgHomeOvr_Click()
{
    unload();
    forms().show(screens::frmLogin);
}

void frmGeneralDetails::imgCreditsOvr_Click()
{
    if (CoursePages* pages = forms().find<CoursePages>()) {
        pages->showCredits();
    }
}

void frmGeneralDetails::imgHelpOvr_Click()
{
    services_.dialogs.tell(helpText(), window());
}
