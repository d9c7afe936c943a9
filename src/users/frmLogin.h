#pragma once

#include <optional>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSizeF>

#include "app/DesignedScreen.h"
#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "core/ScreenNames.h"
#include "store/UserRecords.h"

struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmLoginControls : ControlMembers {
    PRAVANTA_CONTROL(Picture, Image1);
    PRAVANTA_CONTROL(QComboBox, UserName);
    PRAVANTA_CONTROL(QLineEdit, txtPassWord1);
    PRAVANTA_CONTROL(QComboBox, cmbRegCourse);
    PRAVANTA_CONTROL(QAbstractButton, imgOK1);
    PRAVANTA_CONTROL(QAbstractButton, imgEdit1);
    PRAVANTA_CONTROL(QAbstractButton, imgPlay1);
    PRAVANTA_CONTROL(QAbstractButton, imgNewUser1);
    PRAVANTA_CONTROL(QAbstractButton, imgQuickTour1);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PRAVANTA_CONTROL(QAbstractButton, cmdImport1);
};

// The first screen after start-up: new-user registration, the quick tour, the returning user's
// name and password, the course menu, and the way out.
class frmLogin : public DesignedScreen<frmLoginControls> {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmLogin.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;

    frmLogin(Forms& forms, Services& services);

    // The course menu, in order; headings play nothing.
    static const QStringList& courseEntries();

    // The home session a course menu entry names: relief (the player's playCourse) or
    // prevention (playCourse1), and its minutes.
    struct Course {
        bool relief;
        int minutes;
    };
    static std::optional<Course> courseOf(const QString& entry);

    // Chooses this user in the user list, now when the screen shows, or else when the list is
    // next filled, once: a reminder starts the program for its user. The password is still
    // asked; a name not stored chooses nobody.
    void chooseUser(const QString& userName);

    // The screen's controls as designed, and its size in twips.
    static std::span<const ControlDesign> design();
    static QSizeF designSize();

protected:
    void setUpControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyUp(int key) override;
    void windowCloseAsked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The registered users in the user list, and a problem of the store told once a run.
    void fillUserNames();
    // Waits with the user while another program holds the stored users; false when the user
    // chose to quit instead.
    bool storeFree();
    void imgOK1_Click();
    void imgEdit1_Click();
    void imgPlay1_Click();
    void imgNewUser1_Click();
    void imgQuickTour1_Click();
    void imgExitOvr_Click();
    void cmdImport1_Click();
    struct LoggedIn {
        UserRecord user;
        bool musicOn;
    };
    // Checks the chosen user and password and brings the user's rows back into the session.
    std::optional<LoggedIn> logIn();
    void watchEscape(QWidget* window);

    bool storeProblemTold_ = false; // a problem with the stored users is told once a run
    bool escapePressed_ = false; // Esc went down on this screen, not in a drop-down list
    QString chosenUser_; // to choose when the list is next filled
    bool waitingForStore_ = false; // while the stored users are waited for
};
