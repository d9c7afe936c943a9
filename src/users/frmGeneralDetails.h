#pragma once

#include <functional>

#include "app/Forms.h"
#include "app/PrescriptionKeeper.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "store/UserRecords.h"
#include "users/RegistrationRules.h"
#include "users/UserRows.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;
struct Services;

// The registration screen: a new user's personal details and the six lifestyle questions; Next
// checks them, applies the age rules and goes on to the medical questionnaire. It also edits a
// registered user's details when the login screen opens it for one.
class frmGeneralDetails : public Screen, public PrescriptionKeeper, public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmGeneralDetails.data();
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
    void createControls(QWidget* window) override;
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

    // The controls the handlers use, taken once the design table has made them.
    struct Controls {
        QWidget* lblHeading;
        QWidget* lblTopImages;
        QLineEdit* txtFirstName;
        QLineEdit* txtLastName;
        QLineEdit* txtUserName;
        QLineEdit* txtPassWord;
        QComboBox* cmbMonth;
        QComboBox* cmbDay;
        QComboBox* cmbYear;
        QRadioButton* OptSex1;
        QRadioButton* OptSex2;
        QRadioButton* OptPosition1;
        QRadioButton* OptPosition2;
        QRadioButton* OptVehicle1;
        QRadioButton* OptVehicle2;
        QRadioButton* optNoVehicle;
        QRadioButton* OptTravel1;
        QRadioButton* OptTravel2;
        QRadioButton* OptTravel3;
        QRadioButton* OptPollution1;
        QRadioButton* OptPollution2;
        QRadioButton* OptExercise1;
        QRadioButton* OptExercise2;
        QRadioButton* OptMentalStrain1;
        QRadioButton* OptMentalStrain2;
        QRadioButton* OptMentalStrain3;
        QRadioButton* OptMentalStrain4;
        QAbstractButton* imgNextOvr;
        QAbstractButton* imgResetOvr;
        QAbstractButton* imgHomeOvr;
        QAbstractButton* imgExitOvr;
        QAbstractButton* imgCreditsOvr;
        QAbstractButton* imgHelpOvr;
    };

    Services& services_;
    DesignedControls controls_;
    Controls ui_{};
    LifestyleAnswers answers_;
    int currentYear_ = 0;
    QString editedUser_; // the registered user Next saves to; empty for a new one
    bool renaming_ = false; // editedUser_ logged in to edit, and may take a new name
};
