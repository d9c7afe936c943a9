#pragma once

#include <functional>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/DesignedScreen.h"
#include "app/PrescriptionKeeper.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "store/UserRecords.h"
#include "users/RegistrationRules.h"
#include "users/UserRows.h"

struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmGeneralDetailsControls : ControlMembers {
    PRAVANTA_CONTROL(QWidget, lblHeading);
    PRAVANTA_CONTROL(QWidget, lblTopImages);
    PRAVANTA_CONTROL(QLineEdit, txtFirstName);
    PRAVANTA_CONTROL(QLineEdit, txtLastName);
    PRAVANTA_CONTROL(QLineEdit, txtUserName);
    PRAVANTA_CONTROL(QLineEdit, txtPassWord);
    PRAVANTA_CONTROL(QComboBox, cmbMonth);
    PRAVANTA_CONTROL(QComboBox, cmbDay);
    PRAVANTA_CONTROL(QComboBox, cmbYear);
    PRAVANTA_CONTROL(QRadioButton, OptSex1);
    PRAVANTA_CONTROL(QRadioButton, OptSex2);
    PRAVANTA_CONTROL(QRadioButton, OptPosition1);
    PRAVANTA_CONTROL(QRadioButton, OptPosition2);
    PRAVANTA_CONTROL(QRadioButton, OptVehicle1);
    PRAVANTA_CONTROL(QRadioButton, OptVehicle2);
    PRAVANTA_CONTROL(QRadioButton, optNoVehicle);
    PRAVANTA_CONTROL(QRadioButton, OptTravel1);
    PRAVANTA_CONTROL(QRadioButton, OptTravel2);
    PRAVANTA_CONTROL(QRadioButton, OptTravel3);
    PRAVANTA_CONTROL(QRadioButton, OptPollution1);
    PRAVANTA_CONTROL(QRadioButton, OptPollution2);
    PRAVANTA_CONTROL(QRadioButton, OptExercise1);
    PRAVANTA_CONTROL(QRadioButton, OptExercise2);
    PRAVANTA_CONTROL(QRadioButton, OptMentalStrain1);
    PRAVANTA_CONTROL(QRadioButton, OptMentalStrain2);
    PRAVANTA_CONTROL(QRadioButton, OptMentalStrain3);
    PRAVANTA_CONTROL(QRadioButton, OptMentalStrain4);
    PRAVANTA_CONTROL(QAbstractButton, imgNextOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgResetOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgHomeOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCreditsOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgHelpOvr);
};

// The registration screen: a new user's personal details and the six lifestyle questions; Next
// checks them, applies the age rules and goes on to the medical questionnaire. It also edits a
// registered user's details when the login screen opens it for one.
class frmGeneralDetails : public DesignedScreen<frmGeneralDetailsControls>,
                          public PrescriptionKeeper,
                          public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmGeneralDetails.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;
    Holds holds() const override { return Holds::Details; }

    frmGeneralDetails(Forms& forms, Services& services);

    // Empties the personal details for a new registration; loads the screen first if needed.
    void ResetFields();
    // Keeps the current user's prescription and answers, as the medical questionnaire's save
    // has just put them in the session, in the user store. False when nothing was written.
    bool savePrescription() override;

    // Opens the screen afresh on a registered user's details; Next saves to that user.
    void editUser(const UserRecord& user, const QString& password);

protected:
    void setUpControls(QWidget* window) override;
    void Form_Load() override;

private:
    void imgNextOvr_Click();
    void imgResetOvr_Click();
    void imgHomeOvr_Click();
    void imgCreditsOvr_Click();
    void imgHelpOvr_Click();
    void registerUser(const PersonalDetails& entries);
    void FillDateLists();
    void setDateBoxes(const QString& month, const QString& day, const QString& year);
    void setDatesToToday();
    void recordOnClick(QRadioButton* option, std::function<void()> record);
    void focusOn(NextVerdict::Field field);

    LifestyleAnswers answers_;
    int currentYear_ = 0;
    QString editedUser_; // the registered user Next saves to; empty for a new one
    bool renaming_ = false; // editedUser_ logged in to edit, and may take a new name
};
