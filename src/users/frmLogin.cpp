#include "users/frmLogin.h"

#include <utility>

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>

#include "app/Services.h"
#include "app/SessionEnd.h"
#include "app/SessionPlayer.h"
#include "app/StoreInUse.h"
#include "app/frmAbout.h"
#include "controls/AfterPaint.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "journal/UserTransfer.h"
#include "layout/ScreenAdaptation.h"
#include "users/Capitals.h"
#include "users/RegistrationRules.h"
#include "users/UserRows.h"
#include "users/Visit.h"
#include "users/frmDisclaimer.h"
#include "users/frmGeneralDetails.h"
#include "users/frmPTour1.h"

namespace {
constexpr double kWidth = 9600;
constexpr double kHeight = 6900;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "login"),
    comboBox("UserName", {5400, 1300, 3300, 330}).spoken(QT_TRANSLATE_NOOP("frmLogin", "User Name")),
    textBox("txtPassWord1", {5400, 1850, 3300, 330}, 8).password().spoken(QT_TRANSLATE_NOOP("frmLogin", "Password")),
    // The buttons that act on the entries beside them stand in one column at 8970: the
    // large-font layout moves that column.
    pair("imgOK", "imgOK1", {8970, 1850, 540, 330}, QT_TRANSLATE_NOOP("frmLogin", "OK")),
    pair("imgEdit", "imgEdit1", {8970, 1300, 540, 330}, QT_TRANSLATE_NOOP("frmLogin", "Edit")),
    comboBox("cmbRegCourse", {5400, 3300, 3300, 330}, QT_TRANSLATE_NOOP("frmLogin", "Regular Courses...")).spoken(QT_TRANSLATE_NOOP("frmLogin", "Regular Courses")),
    pair("imgPlay", "imgPlay1", {8970, 3300, 540, 330}, QT_TRANSLATE_NOOP("frmLogin", "Play")),
    pair("imgNewUser", "imgNewUser1", {5400, 4800, 1560, 420}, QT_TRANSLATE_NOOP("frmLogin", "New User")).tip(QT_TRANSLATE_NOOP("frmLogin", "New User Registration Form")),
    pair("imgQuickTour", "imgQuickTour1", {7140, 4800, 1560, 420}, QT_TRANSLATE_NOOP("frmLogin", "Quick Tour")).tip(QT_TRANSLATE_NOOP("frmLogin", "Pravanta Tour")),
    // An addition: a picture button like its neighbours, read by its caption.
    pair("cmdImport", "cmdImport1", {5400, 5900, 1560, 420}, QT_TRANSLATE_NOOP("frmLogin", "Add from file"))
        .tip(QT_TRANSLATE_NOOP("frmLogin", "Add a user saved from Pravanta on another computer.")).spoken(QT_TRANSLATE_NOOP("frmLogin", "Add from file")),
    pair("imgExit", "imgExitOvr", {7140, 5900, 1560, 420}, QT_TRANSLATE_NOOP("frmLogin", "Exit")),
};
// clang-format on
} // namespace

frmLogin::frmLogin(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

std::span<const ControlDesign> frmLogin::design()
{
    return kDesign;
}

QSizeF frmLogin::designSize()
{
    return {kWidth, kHeight};
}

const QStringList& frmLogin::courseEntries()
{
    static const QStringList entries = {
        QStringLiteral(QT_TR_NOOP("Relief in Home")),
        QStringLiteral(QT_TR_NOOP(".....RH-10 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....RH-20 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....RH-30 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....RH-40 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....RH-50 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....RH-60 Minutes")),
        QStringLiteral(QT_TR_NOOP("Prevention (Home)")),
        QStringLiteral(QT_TR_NOOP(".....PH-15 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....PH-30 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....PH-45 Minutes")),
        QStringLiteral(QT_TR_NOOP(".....PH-60 Minutes")),
    };
    return entries;
}

std::optional<frmLogin::Course> frmLogin::courseOf(const QString& entry)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.+(RH|PH)-(\\d+) Minutes$"));
    const QRegularExpressionMatch match = pattern.match(entry);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return Course{match.captured(1) == QLatin1String("RH"), match.captured(2).toInt()};
}

void frmLogin::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Pravanta(Login)"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ =
        DesignedControls(window, design(), services_.display, HoverPair::Hover::SwapPictures);
    controls_.take(ui_);
    // What each box is for, lettered on the backdrop beside it as the course's artwork carries
    // it; a screen reader reads the boxes' own names.
    ui_.Image1->letter(tr("User Name"), ui_.UserName, Picture::Beside::Left);
    ui_.Image1->letter(tr("Password"), ui_.txtPassWord1, Picture::Beside::Left);

    // A chosen course is played as it reads; typing cannot make the box read something else.
    ui_.cmbRegCourse->lineEdit()->setReadOnly(true);
    ui_.UserName->setValidator(new CapitalsValidator(window));
    watchEscape(window);

    // Enter in the password box logs in, as the OK button does.
    connect(ui_.txtPassWord1, &QLineEdit::returnPressed, ui_.imgOK1, &QAbstractButton::click);
    const auto onClick = [this](QAbstractButton* button, void (frmLogin::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_.imgOK1, &frmLogin::imgOK1_Click);
    onClick(ui_.imgEdit1, &frmLogin::imgEdit1_Click);
    onClick(ui_.imgPlay1, &frmLogin::imgPlay1_Click);
    onClick(ui_.imgNewUser1, &frmLogin::imgNewUser1_Click);
    onClick(ui_.imgQuickTour1, &frmLogin::imgQuickTour1_Click);
    onClick(ui_.imgExitOvr, &frmLogin::imgExitOvr_Click);
    onClick(ui_.cmdImport1, &frmLogin::cmdImport1_Click);
    offerAboutBox(window, forms());
}

void frmLogin::Form_Load()
{
    // Whoever used the program before is gone: the login screen starts every visit afresh.
    endVisit(services_);
    services_.session.TooYoungUser = false;
    QComboBox* courses = ui_.cmbRegCourse;
    // Each entry shown in the program's language, the course it plays kept as written.
    for (const QString& entry : courseEntries()) {
        courses->addItem(tr(entry.toUtf8().constData()), entry);
    }
    // The menu reads "Regular Courses..." until a course is chosen.
    courses->setCurrentIndex(-1);
    courses->setEditText(tr("Regular Courses..."));

    ui_.UserName->setEditText(QString());
    adaptScreen(name(), window(), controls_, services_.display);
    // The list of users is in its drop-down, not on the screen: the user store opens once the
    // screen has been drawn.
    // Only while this load's window is the screen's: an unloaded window lingers a moment.
    QTimer::singleShot(0, window(), [this, loaded = window()] {
        afterPendingPaints(loaded, [this, loaded] {
            if (window() == loaded) {
                fillUserNames();
            }
        });
    });
}

void frmLogin::fillUserNames()
{
    if (!storeFree()) {
        return;
    }
    QComboBox* users = ui_.UserName;
    // A name typed meanwhile stays; a list filled meanwhile (a user added from a file) is
    // filled afresh.
    const QString typed = users->currentText();
    users->clear();
    users->addItems(services_.accounts.userNames());
    users->setCurrentIndex(-1);
    users->setEditText(typed);
    const QString chosen = std::exchange(chosenUser_, QString());
    int found = chosen.isEmpty() ? -1 : users->findText(chosen, Qt::MatchFixedString);
    // The only user registered is the one who comes back, unless a name was asked for or is
    // typed already.
    if (chosen.isEmpty() && typed.isEmpty() && users->count() == 1) {
        found = 0;
    }
    if (found >= 0) {
        users->setCurrentIndex(found);
        ui_.txtPassWord1->setFocus();
    }
    const QString problem = services_.accounts.problem();
    if (!problem.isEmpty() && !storeProblemTold_) {
        storeProblemTold_ = true;
        services_.dialogs.tell(problem, window());
    }
}

bool frmLogin::storeFree()
{
    const QScopedValueRollback waiting(waitingForStore_, true);
    while (services_.accounts.locked()) {
        if (!retryStoreInUse(services_.dialogs, window(), tr("quit Pravanta"))) {
            forms().endProgram();
            return false;
        }
    }
    return true;
}

void frmLogin::chooseUser(const QString& userName)
{
    chosenUser_ = userName;
    // On the screen now: chosen at once, or once the store another program holds is free (the
    // question about it is asked once, not once more for each request).
    if (isLoaded() && !waitingForStore_) {
        fillUserNames();
    }
}

// The window manager's close button ends the program as Esc does here: after the same question,
// whose Cancel keeps it running.
void frmLogin::windowCloseAsked()
{
    confirmSessionEnd(SessionEnd::LoginEscape, services_.dialogs, forms(), window());
}

void frmLogin::Form_KeyUp(int key)
{
    if (key == Qt::Key_Escape) {
        confirmSessionEnd(SessionEnd::LoginEscape, services_.dialogs, forms(), window());
    }
}

void frmLogin::watchEscape(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Esc released on any control asks to end the session, as it does on the screen itself. An
    // open drop-down list takes the press and closes; the release that follows asks nothing.
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) {
        return Screen::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->isAutoRepeat()) {
        return false;
    }
    if (press) {
        // A drop-down list is a window of its own.
        const auto* control = qobject_cast<QWidget*>(watched);
        escapePressed_ = control && control->window() == window();
        return false;
    }
    const bool ask = escapePressed_;
    escapePressed_ = false;
    if (ask) {
        Form_KeyUp(Qt::Key_Escape);
    }
    return true;
}

std::optional<frmLogin::LoggedIn> frmLogin::logIn()
{
    QComboBox* names = ui_.UserName;
    QLineEdit* password = ui_.txtPassWord1;
    AccountStore& users = services_.accounts;
    // The name as it is stored: names that differ only in case are one name, and so do names
    // that differ only in characters capitalsOf drops (a name stored before it dropped them).
    QString name = capitalsOf(names->currentText()).trimmed();
    for (const QString& stored : users.userNames()) {
        if (capitalsOf(stored).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            name = stored;
            break;
        }
    }
    const std::optional<UserRecord> user = name.isEmpty() ? std::nullopt : users.user(name);
    if (!user) {
        services_.dialogs.tell(tr("Please select your User Name from the list."), window());
        names->setFocus();
        return std::nullopt;
    }
    if (password->text().isEmpty()) {
        services_.dialogs.tell(tr("Please enter your Password"), window());
        password->setFocus();
        return std::nullopt;
    }
    if (!users.checkPassword(name, password->text())) {
        services_.dialogs.tell(tr("The Password is not correct. Please try again."), window());
        password->clear();
        password->setFocus();
        return std::nullopt;
    }
    Session& session = services_.session;
    restoreUser(session, *user, password->text(), users.program(name));
    const std::optional<MusicSettings> music = users.musicSettings(name);
    if (music) {
        restoreMusicSettings(session, *music);
    }
    return LoggedIn{*user, music && music->bgMusic};
}

void frmLogin::imgOK1_Click()
{
    const std::optional<LoggedIn> entry = logIn();
    if (!entry) {
        return;
    }
    if (entry->musicOn) {
        startUserMusic(services_);
    }
    forms().show(screens::frmWelcome);
    unload();
}

void frmLogin::imgEdit1_Click()
{
    const std::optional<LoggedIn> entry = logIn();
    if (!entry) {
        return;
    }
    auto& details = forms().get<frmGeneralDetails>();
    details.editUser(entry->user, ui_.txtPassWord1->text());
    details.show();
    unload();
}

void frmLogin::imgPlay1_Click()
{
    QComboBox* courses = ui_.cmbRegCourse;
    if (courses->currentIndex() < 0) {
        return;
    }
    const std::optional<Course> course =
        courseOf(courses->itemData(courses->currentIndex()).toString());
    if (!course) {
        return;
    }
    SessionPlayer* player = forms().find<SessionPlayer>();
    if (!player) {
        return;
    }
    const QString home = QStringLiteral("h");
    if (course->relief) {
        player->playCourse(course->minutes, home);
    } else {
        player->playCourse1(course->minutes, home);
    }
    forms().showModal(QString::fromLatin1(SessionPlayer::kName));
    // Nobody has logged in: the screens the player went on to close, and the login stays.
    endVisit(services_);
    show();
}

void frmLogin::imgNewUser1_Click()
{
    services_.session.CurrentUserName.clear();
    unload();
    forms().get<frmDisclaimer>().showModal();
}

void frmLogin::imgQuickTour1_Click()
{
    auto& tour = forms().get<frmPTour1>();
    tour.load();
    tour.showHomeButton();
    unload();
    tour.showModal();
}

void frmLogin::cmdImport1_Click()
{
    // The user added is offered at once, while the message says so.
    userTransfer::importUser(services_.accounts, services_.reminderSettings, services_.userFiles,
        services_.dialogs, window(), namesRefused, services_.reminders,
        [this](const QString& added) {
            QComboBox* users = ui_.UserName;
            users->clear();
            users->addItems(services_.accounts.userNames());
            users->setCurrentText(added);
        });
}

void frmLogin::imgExitOvr_Click()
{
    forms().endProgram();
}
