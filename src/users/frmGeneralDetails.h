#pragma once

#include <functional>

#include "app/Forms.h"
#include "platform/DesignTable.h"
#include "platform/UserStore.h"
#include "users/UserRows.h"

struct Services;

// The registration screen: a new user's personal details and the six lifestyle questions; Next
// checks them, applies the age rules and goes on to the medical questionnaire. It also edits a
// registered user's details when the login screen opens it for one.
class frmGeneralDetails : public Screen {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmGeneralDetails";

    frmGeneralDetails(Forms& forms, Services& services);

    // Empties the personal details for a new registration; loads the screen first if needed.
    Q_INVOKABLE void ResetFields();
    // Keeps the current user's prescription and answers, as the medical questionnaire's save
    // has just put them in the session, in the user store. False when nothing was written.
    Q_INVOKABLE bool SavePrescription();

    // Opens the screen afresh on a registered user's details; Next saves to that user.
    void EditUser(const UserRecord& user, const QString& password);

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
    void recordOnClick(const char* option, std::function<void()> record);
    void focusOn(const QString& name);
    QString text(const char* name) const;

    Services& services_;
    DesignedControls controls_;
    LifestyleAnswers answers_;
    int currentYear_ = 0;
    QString editedUser_; // the registered user Next saves to; empty for a new one
    bool renaming_ = false; // editedUser_ logged in to edit, and may take a new name
};
