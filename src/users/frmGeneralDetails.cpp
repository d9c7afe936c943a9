/*
 * Runs the registration screen, where a new or returning user enters personal details and
 * lifestyle answers before the medical questionnaire. The design table builds the controls; each
 * option records its value into answers_ only when clicked, while the text and date boxes are read
 * when Next is pressed. Next trims the names, asks checkNext for a verdict and then shows a
 * refusal, offers the too-young route or registers. registerUser writes the details to the account
 * store through a copy of the session, and only then into the session itself. editedUser_ and
 * renaming_ decide whether a save adds a user or updates one: Form_Load, ResetFields and Reset
 * clear them, while editUser and a successful save set them.
 */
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
#include "app/StoreInUse.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "layout/ScreenAdaptation.h"
#include "users/Capitals.h"
#include "users/RegistrationRules.h"
#include "users/Visit.h"

namespace {
// The window's size in twips; the backdrop picture in the design table covers exactly this area.
constexpr double kWidth = 10800;
constexpr double kHeight = 7500;

using namespace designRows;
// The columns stand at 360 (bullets), 600 (labels, left frames), 1800/2400/3000 (entries),
// 3960 (date hint), 5760 (right frames), 7200 and 8760 (Reset and Next): the small-display and
// large-font layouts move controls by these columns.
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    pair("imgHome", "imgHomeOvr", {6960, 120, 780, 375}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Home")),
    pair("imghelp", "imgHelpOvr", {7800, 120, 780, 375}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Help")),
    pair("imgCredits", "imgCreditsOvr", {8640, 120, 780, 375}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Credits")),
    pair("imgExit", "imgExitOvr", {9480, 120, 780, 375}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Exit")),
    label("lblTopImages", {6960, 530, 3360, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "  Home         Help          Credits            Exit")),
    label("Label10", {360, 800, 10080, 450},
        QT_TRANSLATE_NOOP("frmGeneralDetails", " We are going to provide you a personalized consultation for Stress Management and "
        "Performance Improvement Yoga Program,                depending upon the personal "
        "information you fill. ")),
    label("lblHeading", {600, 1300, 9600, 240},
        QT_TRANSLATE_NOOP("frmGeneralDetails", "The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully "
        "select the option")),
    line("Line1", {360, 1440, 10080, 15}),
    label("imgBullet1", {360, 1590, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("Label1", {600, 1590, 1140, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " First Name")),
    textBox("txtFirstName", {1800, 1560, 3360, 315}, kPersonNameLength).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "First Name")),
    label("imgBullet2", {360, 2070, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("Label2", {600, 2070, 1140, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " Last Name")),
    textBox("txtLastName", {1800, 2040, 3360, 315}, kPersonNameLength).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Last Name")),
    label("imgBullet3", {360, 2550, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("UserName", {600, 2550, 1140, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " User Name")),
    textBox("txtUserName", {1800, 2520, 1140, 315}, kUserNameLength).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "User Name")),
    label("Label9", {3000, 2550, 1800, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", "  (max 12 characters)")),
    label("imgBullet4", {360, 3030, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("Label4", {600, 3030, 1140, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " Password")),
    textBox("txtPassWord", {1800, 3000, 1140, 315}, 8).password().spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Password")),
    label("Label11", {3000, 3030, 1800, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", "  (max 8 characters)")),
    label("imgBullet5", {360, 3510, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("Label5", {600, 3510, 1140, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " Birth Date")),
    comboBox("cmbMonth", {1800, 3480, 540, 315}).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Birth month")),
    comboBox("cmbDay", {2400, 3480, 540, 315}).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Birth day")),
    comboBox("cmbYear", {3000, 3480, 840, 315}).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Birth year")),
    label("Label3", {3960, 3510, 1560, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", "( mm / dd / yyyy )")),
    label("imgBullet6", {360, 4110, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    frame("Frame2", {600, 3960, 4560, 600}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Gender")),
    option("OptSex1", {1200, 270, 720, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "M")).in("Frame2"),
    option("OptSex2", {2400, 270, 720, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "F")).in("Frame2"),
    frame("Frame4", {600, 4680, 2280, 660}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Pollution")),
    option("OptPollution1", {360, 300, 780, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Yes")).in("Frame4"),
    option("OptPollution2", {1200, 300, 780, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "No")).in("Frame4"),
    frame("Frame6", {3000, 4680, 2160, 660}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Exercise")),
    option("OptExercise1", {360, 300, 780, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Yes")).in("Frame6"),
    option("OptExercise2", {1200, 300, 780, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "No")).in("Frame6"),
    frame("Frame1", {5760, 1560, 4800, 720}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Working Position")),
    option("OptPosition1", {1080, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Sitting")).in("Frame1"),
    option("OptPosition2", {2400, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Standing")).in("Frame1"),
    frame("Frame3", {5760, 2400, 4800, 720}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Vehicle")),
    option("OptVehicle1", {1080, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "2-Wheeler")).in("Frame3"),
    option("OptVehicle2", {2400, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "4-Wheeler")).in("Frame3"),
    option("optNoVehicle", {3600, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "No Vehicle")).in("Frame3"),
    frame("Frame5", {5760, 3240, 4800, 720}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Daily Travel Time")),
    option("OptTravel1", {1080, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "< 1/2  Hr")).in("Frame5"),
    option("OptTravel2", {2400, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "@ 1.5 Hr")).in("Frame5"),
    option("OptTravel3", {3960, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "> 1.5 Hr")).in("Frame5"),
    frame("Frame7", {5760, 4080, 4800, 720}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Mental Strain")),
    option("OptMentalStrain1", {360, 330, 720, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "No")).in("Frame7"),
    option("OptMentalStrain2", {1200, 330, 900, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Rare")).in("Frame7"),
    option("OptMentalStrain3", {2400, 330, 960, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Often")).in("Frame7"),
    option("OptMentalStrain4", {3600, 330, 1140, 270}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Continuous")).in("Frame7"),
    line("Line2", {360, 5520, 10080, 15}),
    label("Label7", {360, 5640, 10080, 480},
        QT_TRANSLATE_NOOP("frmGeneralDetails", " Please go to  the Detailed Medical History Form to describe the severity of your "
        "problem. Depending upon the selection, you will be           given the personalized "
        "program of Yogasanas. ")),
    line("Line3", {360, 6240, 10080, 15}),
    label("imgBullet7", {360, 6480, 240, 240}, QT_TRANSLATE_NOOP("frmGeneralDetails", "\u2022")).spoken(QT_TRANSLATE_NOOP("frmGeneralDetails", "Mandatory")),
    label("Label6", {600, 6480, 1800, 300}, QT_TRANSLATE_NOOP("frmGeneralDetails", " Mandatory Field")),
    pair("imgReset", "imgResetOvr", {7200, 6840, 1200, 420}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Reset"))
        .tip(QT_TRANSLATE_NOOP("frmGeneralDetails", "Click Here To Reset All The Entries.")),
    pair("imgNext", "imgNextOvr", {8760, 6840, 1200, 420}, QT_TRANSLATE_NOOP("frmGeneralDetails", "Next")).tip(QT_TRANSLATE_NOOP("frmGeneralDetails", "Click Here For Medical Form.")),
};
// clang-format on

// The month and day boxes are narrow: their drop-down arrow takes less room than the style's
// own, so that two digits show whole.
class NarrowArrowStyle : public QProxyStyle {
public:
    // The proxy wraps a fresh instance of the application's current style, which QProxyStyle then
    // owns, and is parented to the window so that it is deleted with it.
    explicit NarrowArrowStyle(QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    // Only the combo box's arrow and edit-field rectangles change: the arrow is narrowed from the
    // left to kArrowWidth and the edit field is widened to the right by the same amount. For
    // example, a style arrow 17 pixels wide gives a gain of 6, leaving an 11-pixel arrow and 6
    // more pixels for the digits; an arrow of 11 pixels or less gives a gain of 0 and changes
    // nothing.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
            return rect;
        }
        // The arrow's width is asked for separately because the edit field's own rectangle does
        // not carry it.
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
    // In pixels, like the rectangles subControlRect returns.
    static constexpr int kArrowWidth = 11;
};

void clearOption(QRadioButton* option)
{
    // Exclusive options cannot be unchecked one by one while exclusive.
    option->setAutoExclusive(false);
    option->setChecked(false);
    // Exclusivity is turned back on so that later clicks keep only one option of the group
    // checked.
    option->setAutoExclusive(true);
}

QString helpText()
{
    return QCoreApplication::translate("frmGeneralDetails",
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

// Builds the screen in order: window size, the design table's controls, then ui_ filled from them,
// which must happen before any style or handler below uses a ui_ member.
void frmGeneralDetails::createControls(QWidget* window)
{
    window->setWindowTitle(tr(" General Details"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);

    // One style object serves both narrow boxes; the year box keeps the normal style.
    auto* narrow = new NarrowArrowStyle(window);
    for (QComboBox* box : {ui_.cmbMonth, ui_.cmbDay}) {
        box->setStyle(narrow);
    }

    // A single validator, owned by the window, is shared by the three name boxes; the password box
    // has none.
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
    // Exit is connected to the same handler as Home, so both unload the screen and show the login
    // screen.
    onClick(ui_.imgExitOvr, &frmGeneralDetails::imgHomeOvr_Click);
    onClick(ui_.imgCreditsOvr, &frmGeneralDetails::imgCreditsOvr_Click);
    onClick(ui_.imgHelpOvr, &frmGeneralDetails::imgHelpOvr_Click);

    // Each option records its value when clicked, and only then.
    recordOnClick(ui_.OptSex1, [this] {
        answers_.genderChosen = true;
        answers_.genderCode = QStringLiteral("1");
        // The session's UserIsFemale is set at the click itself, before Next, as the text "False"
        // or "True"; restoreMusicSettings uses the same words for gender codes 1 and 2.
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
    // Travel time is recorded as a number from 1 to 3, while the other answers are recorded as
    // code strings.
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

// The clicked signal fires on user clicks and click(), not on setChecked, so options that
// Form_Load and editUser check in code record nothing through here.
void frmGeneralDetails::recordOnClick(QRadioButton* option, std::function<void()> record)
{
    connect(option, &QAbstractButton::clicked, this, std::move(record));
}

// Starts each loading with a blank registration: no recorded answers, no edited user, and the
// questionnaire marked unsaved. currentYear_ is taken after ResetFields and kept for checkNext for
// as long as the screen stays loaded.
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
    // The lists must be filled before the date boxes are set, since setDateBoxes selects items by
    // their text.
    FillDateLists();
    setDatesToToday();
    services_.session.MedicalDetailsSaved = false;
    ResetFields();
    currentYear_ = services_.clock.today().year();
    ui_.txtFirstName->setFocus();
    adaptScreen(name(), window(), controls_, services_.display);
}

// Months run 1 to 12 and days 1 to 31 whatever the month, so an entry such as February 31 can be
// chosen and is left for Next to judge; years run from the current year back through 120 entries,
// newest first.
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

// Selects the item whose text equals each value; a value not in the list makes findText return -1,
// which clears the selection, and setEditText then puts the value in the box's edit text.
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

// Loads the screen first, so it can be called on a screen not yet loaded, as the disclaimer does
// before showing it; if loading leaves the screen unloaded, nothing is cleared.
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

// Saves the session's program under the current user; with no current user it returns false
// without asking the store.
bool frmGeneralDetails::savePrescription()
{
    const Session& session = services_.session;
    return !session.CurrentUserName.isEmpty() &&
        services_.accounts.saveProgram(session.CurrentUserName, programOf(session));
}

// Opens the screen on a returning user's details: it is unloaded and loaded again so that
// Form_Load starts from a blank state, and then the entries and options are filled from the stored
// record and the password just checked.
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
    // The stored birth date is split at slashes; anything other than three parts leaves the date
    // boxes at today, as Form_Load set them.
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
    // Checks the option whose 1-based position equals chosen and clears the others, so a code of
    // 0, or one beyond the list, leaves the group empty. For example, vehicle code "3" checks
    // optNoVehicle and clears the other two.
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
    // The travel time is stored as a number; 2 selects the second option, "@ 1.5 Hr".
    select({ui_.OptTravel1, ui_.OptTravel2, ui_.OptTravel3}, static_cast<int>(user.travelTime));
    // A question left unanswered shows no option selected.
    const auto yesNo = [](const std::optional<bool>& answer) {
        // True maps to position 1, Yes, and false to position 2, No.
        return !answer ? 0 : *answer ? 1 : 2;
    };
    select({ui_.OptPollution1, ui_.OptPollution2}, yesNo(user.pollution));
    select({ui_.OptExercise1, ui_.OptExercise2}, yesNo(user.exercise));
    select({ui_.OptMentalStrain1, ui_.OptMentalStrain2, ui_.OptMentalStrain3, ui_.OptMentalStrain4},
        user.mentalStrain.toInt());
    // From here on Next updates this user, even if the user name is changed.
    editedUser_ = user.userName;
    renaming_ = true;
}

// Field::None leaves the focus where it is; every other field has its own control, so target is
// set before setFocus.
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
    // The three name boxes are trimmed in place, so the user sees what is checked and saved; the
    // password is taken exactly as typed.
    for (QLineEdit* edit : {ui_.txtFirstName, ui_.txtLastName, ui_.txtUserName}) {
        edit->setText(edit->text().trimmed());
    }
    const PersonalDetails entries{ui_.txtFirstName->text(), ui_.txtLastName->text(),
        ui_.txtUserName->text(), ui_.txtPassWord->text(), ui_.cmbMonth->currentText(),
        ui_.cmbDay->currentText(), ui_.cmbYear->currentText()};
    const NextVerdict verdict =
        checkNext(entries, answers_.genderChosen, services_.clock.today(), currentYear_);
    switch (verdict.step) {
    // A refusal shows its message, whatever the answer, and then moves the focus to the entry the
    // verdict names.
    case NextVerdict::Step::Refused:
        services_.dialogs.ask(verdict.message, window());
        focusOn(verdict.focus);
        return;
    case NextVerdict::Step::TooYoung:
        // Any answer other than OK leaves the user on this screen with nothing changed.
        if (services_.dialogs.ask(verdict.message, window()) != Dialogs::Answer::Ok) {
            return;
        }
        services_.session.TooYoungUser = true;
        unload();
        // find may return null, and then the course index page is not shown before the welcome
        // screen.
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
    // A fresh screen has editedUser_ empty and renaming_ false, so a typed name such as "ABC"
    // differs from it and target stays empty, which makes a new user. After that user's save,
    // editedUser_ is "ABC" and renaming_ is true, so typing "ABD" next time still targets "ABC"
    // and renames it.
    const QString target = sameName || renaming_ ? editedUser_ : QString();
    const QDate today = services_.clock.today();
    const bool newUser = target.isEmpty();
    // The details go to the store before the session takes them: a name the store refuses, or a
    // store another program holds, leaves the session as it was.
    Session details = services_.session;
    // SaveUserDetails refuses only an empty first name, and then nothing is saved or shown.
    if (!SaveUserDetails(details, entries, answers_, today, newUser)) {
        return;
    }
    const UserRecord record = userRecordOf(details);
    AccountStore::Outcome outcome = AccountStore::Outcome::Held;
    // While another program holds the store, the save is retried for as long as the user agrees;
    // declining returns with the session untouched.
    while (outcome == AccountStore::Outcome::Held) {
        outcome = newUser ? users.addUser(record, entries.password, shortDate(today))
                          : users.updateUser(target, record, entries.password);
        if (outcome == AccountStore::Outcome::Held &&
            !retryStoreInUse(services_.dialogs, window(), tr("go back to your details"))) {
            return;
        }
    }
    // A taken name changes neither the session nor editedUser_; the user stays here with the focus
    // on the user name.
    if (outcome == AccountStore::Outcome::NameTaken) {
        services_.dialogs.tell(tr("The User Name %1 is already registered. Please "
                                  "choose another User Name.")
                                   .arg(entries.userName),
            window());
        ui_.txtUserName->setFocus();
        return;
    }
    if (newUser) {
        // A new person starts with no medical answers and no program.
        forgetProgram(services_);
    }
    // Only after the store has answered does the real session take the same details, which makes
    // this user the current one and keys the program rows by the new name.
    SaveUserDetails(services_.session, entries, answers_, today, newUser);
    if (newUser) {
        // The new user's music, as their stored settings have it and a login would start it.
        Session& session = services_.session;
        // For a new user, SaveUserDetails has just written the default clip name in slot 16 and
        // music on in slot 14, so the music starts here; an edited user's music is left alone.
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
        // The store cannot keep changes (read-only, say), and no other user has the name in it.
        editedUser_ = target;
        // For a new user target is empty, so the next Next tries to add them again; an edited user
        // stays the target.
        services_.dialogs.tell(
            tr("Your details could not be kept in the list of registered users, so "
               "you will not be able to log in with them later. You can go on using "
               "Pravanta now."),
            window());
    }
    // The questionnaire is shown before this screen hides; hiding keeps the screen loaded, with
    // editedUser_ and the entries kept for the way back.
    forms().show(screens::frmMedicalDetails);
    hide();
}

void frmGeneralDetails::imgResetOvr_Click()
{
    // Clears the entries and every option listed, sets the dates to today and makes the next save
    // a new user; unlike ResetFields, it does not load the screen first.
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
    // The login screen ends the visit once it is shown; this screen is unloaded first, so its
    // entries do not stay behind.
    unload();
    forms().show(screens::frmLogin);
}

void frmGeneralDetails::imgCreditsOvr_Click()
{
    // Credits open only when the course pages screen exists.
    if (CoursePages* pages = forms().find<CoursePages>()) {
        pages->showCredits();
    }
}

void frmGeneralDetails::imgHelpOvr_Click()
{
    services_.dialogs.tell(helpText(), window());
}
