/*
 * Builds the practice sessions screen from its design table, then adds the two pop-up menus, the
 * two figures, the schedule grid and the menu timer in code. Hovering a title or pressing its twin
 * opens that title's range of the item chain. Hovering, focusing or pressing an item highlights it
 * and restarts the timer, whose timeout hides every menu not holding the focus. Choosing an item
 * hands its kind and length to the technique player and closes this screen, and each way out
 * closes it too.
 */
#include "playback/frmPracticeSession.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "app/CoursePages.h"
#include "app/ProgramRecord.h"
#include "app/Services.h"
#include "controls/HoverButton.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "grids/CellGrid.h"
#include "playback/PracticePictures.h"
#include "playback/SessionCatalogue.h"
#include "playback/SessionGrid.h"
#include "playback/frmAsanaVideo.h"

namespace {
// The screen's size in twips; createControls sets the window to it, and the backdrop fills it.
constexpr double kWidth = 10800;
constexpr double kHeight = 8100;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    label("Label1", {360, 240, 4200, 360}).spoken(QT_TRANSLATE_NOOP("frmPracticeSession", "User")),
    label("lblExplanation", {360, 720, 10080, 720},
        QT_TRANSLATE_NOOP("frmPracticeSession", "Relief sessions calm you in a moment of stress; prevention sessions are for regular "
        "practice. Point to a menu and choose a session, or click a technique in the schedule to "
        "learn it.")),
    pair("imgRelief", "imgReliefOvr", {360, 1680, 2520, 450}, QT_TRANSLATE_NOOP("frmPracticeSession", "Relief Sessions")),
    pair("imgPrevention", "imgPreventionOvr", {360, 4320, 2520, 450}, QT_TRANSLATE_NOOP("frmPracticeSession", "Prevention Sessions")),
    pair("imgBack", "imgBackOvr", {5880, 7200, 1400, 450}, QT_TRANSLATE_NOOP("frmPracticeSession", "Back")),
    pair("imgCancel", "imgCancelOvr", {7460, 7200, 1400, 450}, QT_TRANSLATE_NOOP("frmPracticeSession", "Cancel")),
    pair("imgExit", "imgExitOvr", {9040, 7200, 1400, 450}, QT_TRANSLATE_NOOP("frmPracticeSession", "Exit")),
};
// clang-format on

// The menu items in chain order, one column from top to bottom; each plays a home session.
struct MenuDesign {
    const char* name;
    const char* twin;
    const char* caption;
    PracticeSession::Kind kind;
    int minutes;
};
using Kind = PracticeSession::Kind;
// The chain's order is what other code relies on: an item's index sets its row, its menu range and
// its tab place. The first kReliefItems entries must be the relief sessions.
constexpr MenuDesign kMenu[] = {
    {"imgRH10", "imgRH10Ovr", "RH - 10 Minutes", Kind::Relief, 10},
    {"Image3", "Image15", "RH - 20 Minutes", Kind::Relief, 20},
    {"Image4", "Image16", "RH - 30 Minutes", Kind::Relief, 30},
    {"Image5", "Image17", "RH - 40 Minutes", Kind::Relief, 40},
    {"Image6", "Image18", "RH - 50 Minutes", Kind::Relief, 50},
    {"Image7", "Image19", "RH - 60 Minutes", Kind::Relief, 60},
    {"Image8", "Image20", "PH - 15 Minutes", Kind::Prevention, 15},
    {"Image9", "Image21", "PH - 30 Minutes", Kind::Prevention, 30},
    {"Image10", "Image22", "PH - 45 Minutes", Kind::Prevention, 45},
    {"Image11", "Image23", "PH - 60 Minutes", Kind::Prevention, 60},
};
constexpr int kReliefItems = 6;

// The two menus: a title pair and its items, as a range of the chain.
struct MenuRange {
    const char* title;
    const char* twin;
    int first;
    int last;
};
// For ten items the ranges are 0 to 5 and 6 to 9.
constexpr MenuRange kMenus[] = {
    {"imgRelief", "imgReliefOvr", 0, kReliefItems - 1},
    {"imgPrevention", "imgPreventionOvr", kReliefItems, std::ssize(kMenu) - 1},
};
constexpr double kMenuLeft = 3060;
constexpr double kMenuTop = 1680;
// An item's top is kMenuTop plus its index times kMenuStep. For example, item 6 (PH-15) lands at
// 1680 + 6 × 440 = 4320, level with the Prevention title.
constexpr double kMenuStep = 440;
constexpr double kMenuWidth = 2400;
constexpr double kMenuHeight = 380;

constexpr QRectF kFlex(5880, 1680, 4560, 4200);
constexpr QRectF kFigure(360, 5160, 2520, 2280);
} // namespace

frmPracticeSession::frmPracticeSession(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmPracticeSession::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Practice Sessions"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
    // Label1 keeps the size of the font it was designed with and takes only the family and the
    // weight.
    QFont arial = ui_.Label1->font();
    arial.setFamily(QStringLiteral("Arial"));
    arial.setBold(true);
    ui_.Label1->setFont(arial);
    // A menu title stays highlighted while the mouse goes on into its menu; the background
    // hides it.
    for (const MenuRange& menu : kMenus) {
        controls_.pairOf(controls_.require<PictureButton>(menu.title))->setHidesOnLeave(false);
    }
    // The explanation is part of the background: the mouse passes through it to Image1.
    ui_.lblExplanation->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Both figures share kFigure and start hidden; Form_Load shows just one of them.
    const auto makeFigure = [&](PracticePicture::Subject subject, const char* objectName) {
        auto* figure = new PracticePicture(subject, window);
        figure->setObjectName(QString::fromLatin1(objectName));
        twips::setGeometry(figure, kFigure, services_.display);
        figure->hide();
        return figure;
    };
    ui_.imgFemale = makeFigure(PracticePicture::Subject::Woman, "imgFemale");
    ui_.imgMale = makeFigure(PracticePicture::Subject::Man, "imgMale");

    // The tab chain runs imgRelief, the six relief items, imgPrevention, the four prevention
    // items, the schedule, then Back. The check at kReliefItems puts the second title in front of
    // its own items.
    QWidget* previous = ui_.imgRelief;
    for (int i = 0; i < std::ssize(kMenu); ++i) {
        const MenuDesign& design = kMenu[i];
        if (i == kReliefItems) {
            QWidget::setTabOrder(previous, ui_.imgPrevention);
            previous = ui_.imgPrevention;
        }
        const QRectF place(kMenuLeft, kMenuTop + i * kMenuStep, kMenuWidth, kMenuHeight);
        // The plain picture and its highlight share one place and start hidden, until openMenu
        // shows the pictures.
        MenuItem item{new PictureButton(QString::fromLatin1(design.caption), false, window),
            new PictureButton(QString::fromLatin1(design.caption), true, window)};
        item.picture->setObjectName(QString::fromLatin1(design.name));
        item.highlight->setObjectName(QString::fromLatin1(design.twin));
        for (PictureButton* picture : {item.picture, item.highlight}) {
            picture->setAccessibleName(QString::fromLatin1(design.caption));
            twips::setGeometry(picture, place, services_.display);
            picture->hide();
        }
        connect(item.picture, &PictureButton::hovered, this, [this, i] { menuItem_MouseMove(i); });
        // Pressing the item itself (keyboard, assistive technology) plays as its highlight does.
        connect(item.picture, &QAbstractButton::clicked, item.highlight, [this, i] {
            menuItem_MouseMove(i);
            ui_.items[i].highlight->click();
        });
        connect(item.highlight, &QAbstractButton::clicked, this, [this, i] { menuItem_Click(i); });
        // Reaching an item by keyboard counts as pointing at it.
        item.picture->installEventFilter(this);
        QWidget::setTabOrder(previous, item.picture);
        previous = item.picture;
        ui_.items.append(item);
    }

    auto* flex = new CellGrid(sessionGrid::kRows, sessionGrid::kCols,
        QFont(QStringLiteral("Arial"), 8), services_.display, window);
    flex->setObjectName(QStringLiteral("flex"));
    flex->setAccessibleName(tr("Learning Schedule"));
    flex->setToolTip(tr("Click the Yoga technique name to learn."));
    twips::setGeometry(flex, kFlex, services_.display);
    flex->notify.click = [this] { flex_Click(); };
    flex->notify.mouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {
        flex_MouseMove();
    };
    ui_.flex = flex;
    QWidget::setTabOrder(previous, flex);
    QWidget::setTabOrder(flex, ui_.imgBack);

    // The timer is given no interval here; openMenu and menuItem_MouseMove set one each time they
    // start it.
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("Timer1"));
    connect(timer, &QTimer::timeout, this, &frmPracticeSession::Timer1_Timer);
    ui_.Timer1 = timer;

    for (const MenuRange& menu : kMenus) {
        const int first = menu.first;
        const int last = menu.last;
        // Hovering the title's picture or pressing its twin both open the same range of the chain.
        connect(controls_.require<PictureButton>(menu.title), &PictureButton::hovered, this,
            [this, first, last] { openMenu(first, last); });
        // A title pressed from the keyboard opens its menu as pointing at it does.
        connect(controls_.require<QAbstractButton>(menu.twin), &QAbstractButton::clicked, this,
            [this, first, last] { openMenu(first, last); });
    }

    connect(ui_.imgBackOvr, &QAbstractButton::clicked, this, &frmPracticeSession::imgBackOvr_Click);
    // Cancel and Exit both only close the screen; only Back opens another.
    for (QAbstractButton* close : {ui_.imgCancelOvr, ui_.imgExitOvr}) {
        connect(close, &QAbstractButton::clicked, this, &Screen::unload);
    }
}

void frmPracticeSession::Form_Load()
{
    Session& session = services_.session;
    ui_.Label1->setText(session.CurrentUserName);
    LoadProgramRecord(session);
    session.FreshPrescription = false;
    sessionGrid::BuildSessionGrid(*ui_.flex);
    // Only the exact text "True" counts as female; any other value, empty included, shows the male
    // figure.
    const bool female = session.UserIsFemale == QLatin1String("True");
    (female ? ui_.imgFemale : ui_.imgMale)->show();
}

// The FocusIn case applies only to the item pictures; every event, FocusIn included, still goes on
// to Screen::eventFilter.
bool frmPracticeSession::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < ui_.items.size(); ++i) {
            if (ui_.items[i].picture == watched) {
                menuItem_MouseMove(i);
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

// Only the pictures are shown here; a highlight appears when its item is hovered or focused. The
// other menu stays as it is.
void frmPracticeSession::openMenu(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        ui_.items[i].picture->show();
    }
    ui_.Timer1->start(kTitleHoverMs);
}

void frmPracticeSession::menuItem_MouseMove(int item)
{
    ui_.items[item].highlight->show();
    ui_.items[item].highlight->raise();
    // Only the two neighbouring highlights are hidden, which is enough when the pointer moves one
    // row at a time. Any other highlight stays until the timer's hide.
    for (int neighbour : {item - 1, item + 1}) {
        if (neighbour >= 0 && neighbour < ui_.items.size()) {
            ui_.items[neighbour].highlight->hide();
        }
    }
    // Restarting the timer means a menu closes kItemHoverMs after the last item touched, not after
    // the title was hovered.
    ui_.Timer1->stop();
    ui_.Timer1->start(kItemHoverMs);
}

// The timer keeps repeating, so while a menu holds the focus it is checked again at each interval
// and hides once the focus leaves.
void frmPracticeSession::Timer1_Timer()
{
    // A menu whose item holds the keyboard focus stays open: hiding it would throw the focus
    // out of it. (The titles do not count: the first of them has the focus when the screen
    // opens.)
    const QWidget* focus = window()->focusWidget();
    const auto holdsFocus = [&](const MenuRange& menu) {
        for (int i = menu.first; i <= menu.last; ++i) {
            if (focus == ui_.items[i].picture || focus == ui_.items[i].highlight) {
                return true;
            }
        }
        return false;
    };
    for (const MenuRange& menu : kMenus) {
        if (holdsFocus(menu)) {
            continue;
        }
        for (int i = menu.first; i <= menu.last; ++i) {
            ui_.items[i].picture->hide();
            ui_.items[i].highlight->hide();
        }
    }
}

void frmPracticeSession::menuItem_Click(int item)
{
    // The caller passes an index from 0 to 9, the same index the chain and kMenu share. The place
    // is always "h", the home sessions.
    const MenuDesign& design = kMenu[item];
    auto& player = forms().get<frmAsanaVideo>();
    const QString home = QStringLiteral("h");
    if (design.kind == PracticeSession::Kind::Relief) {
        player.playCourse(design.minutes, home);
    } else {
        player.playCourse1(design.minutes, home);
    }
    // This screen is unloaded only after the player has been shown.
    player.showModal();
    unload();
}

void frmPracticeSession::flex_Click()
{
    // The grid's text under the click decides both things. A page opens only if a CoursePages
    // screen already exists. The screen may close whether or not a page was found.
    const sessionGrid::Click click = sessionGrid::clickOn(ui_.flex->text());
    if (click.page) {
        if (CoursePages* pages = forms().find<CoursePages>()) {
            pages->showPage(services_.session.AppPath + *click.page);
        }
    }
    if (click.closes) {
        unload();
    }
}

void frmPracticeSession::flex_MouseMove()
{
    if (ui_.flex->col() == 5) {
        ui_.flex->setToolTip(tr("Double Click The Technique To See The Details."));
    }
}

// Unloading comes first, then the program screen is shown in its place.
void frmPracticeSession::imgBackOvr_Click()
{
    unload();
    forms().show(screens::frmPProgram);
}
