#include "app/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/DisplayMetrics.h"
#include "controls/ProgramLook.h"

// The top-level window of a loaded screen. It passes the screen's own events on: its activation,
// a key released anywhere on the screen that no control took, a resize, and the window's close
// button, which unloads the screen as any other close would. Enter that the focused button
// leaves alone presses it, as Space does.
class ScreenWindow : public QWidget {
public:
    explicit ScreenWindow(Screen& screen) : screen_(screen), owner_(&screen) { }

protected:
    bool event(QEvent* event) override
    {
        // An unloaded screen's window lingers until its handler returns, and may outlive the
        // screen itself: only the screen's current window speaks for it.
        if (event->type() == QEvent::WindowActivate && owner_ && owner_->window() == this) {
            owner_->Form_Activate();
        }
        if (event->type() == QEvent::WindowDeactivate) {
            pressed_.clear();
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        // An option or a check box keeps Space for itself: Enter is for buttons that act.
        if (enter && button && !button->isCheckable() && button->isEnabled()) {
            if (!event->isAutoRepeat()) {
                button->click();
            }
            return;
        }
        if (!event->isAutoRepeat()) {
            pressed_.insert(event->key());
        }
        QWidget::keyPressEvent(event);
    }
    // Only a key pressed on this screen is the screen's when it is released. A box in front that
    // closes on the press (Esc does) leaves the release to the screen that comes to the front,
    // which must not take it for its own: Esc on the home screen asks to end the session.
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (!event->isAutoRepeat() && pressed_.remove(event->key())) {
            // F1 on a window that was not active, where its shortcut could not take it.
            if (event->key() == Qt::Key_F1) {
                screen_.helpAsked();
            }
            screen_.Form_KeyUp(event->key());
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        screen_.Form_Resize();
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        screen_.closedByUser();
    }

private:
    Screen& screen_;
    QPointer<Screen> owner_;
    QSet<int> pressed_;
};

namespace {
void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
} // namespace

Screen::Screen(Forms& forms, QString name) : forms_(forms), name_(std::move(name)) { }

Screen::~Screen()
{
    // The derived screen's part is gone by now: the window and its controls, destroyed below,
    // must not call handlers that it connected with itself as their context.
    if (window_) {
        const QList<QObject*> controls = window_->findChildren<QObject*>();
        for (QObject* control : controls) {
            QObject::disconnect(control, nullptr, this, nullptr);
        }
        QObject::disconnect(window_, nullptr, this, nullptr);
    }
    delete window_.data();
}

bool Screen::isVisible() const
{
    return window_ && window_->isVisible();
}

void Screen::load()
{
    if (window_ || forms_.ended()) {
        return;
    }
    auto* window = new ScreenWindow(*this);
    window->setObjectName(name_);
    window_ = window;
    // F1 anywhere on the screen, whichever control has the keyboard, asks for its help (a
    // control that takes the key's press for itself would keep it from the window).
    new QShortcut(QKeySequence(Qt::Key_F1), window, this, &Screen::helpAsked, Qt::WindowShortcut);
    createControls(window);
    centreOnScreen(window);
    Form_Load();
    if (window_ == window) {
        loaded();
    }
    if (window_ == window) {
        forms_.fitOnDisplay(window);
        centreOnScreen(window);
    }
}

void Screen::show()
{
    load();
    if (!window_) {
        return;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    forms_.lastShown_ = window_;
    Form_Activate();
}

void Screen::showModal()
{
    load();
    if (!window_) {
        return;
    }
    QEventLoop loop;
    connect(this, &Screen::hidden, &loop, &QEventLoop::quit);
    connect(this, &Screen::unloaded, &loop, &QEventLoop::quit);
    window_->setWindowModality(Qt::ApplicationModal);
    show();
    if (window_ && window_->isVisible() && !forms_.ended()) {
        loop.exec();
    }
    if (window_) {
        window_->setWindowModality(Qt::NonModal);
    }
}

void Screen::hide()
{
    if (!window_) {
        return;
    }
    const bool wasVisible = window_->isVisible();
    window_->hide();
    if (window_->isModal()) {
        // A modal window must not stay modal while hidden: it would block the screens shown
        // after it when it is next shown modeless.
        window_->setWindowModality(Qt::NonModal);
    }
    emit hidden();
    if (wasVisible) {
        forms_.screenWentAway();
    }
}

void Screen::unload()
{
    if (!window_) {
        return;
    }
    Form_Unload();
    discard();
    forms_.screenWentAway();
}

void Screen::setFocus()
{
    if (isVisible()) {
        window_->raise();
        window_->activateWindow();
    }
}

void Screen::discard()
{
    if (!window_) {
        return;
    }
    QWidget* window = window_;
    window_ = nullptr;
    window->hide();
    // A screen may unload itself from one of its own handlers, so the window goes once the
    // handler has returned.
    window->deleteLater();
    emit unloaded();
}

void Screen::closedByUser()
{
    windowCloseAsked();
}

void Screen::helpAsked()
{
    if (forms_.help_ && window_) {
        forms_.help_(helpTopic(), window_);
    }
}

Forms::Forms(std::function<void()> quit) : quit_(std::move(quit)) { }

Forms::~Forms() = default;

void Forms::add(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

Screen& Forms::screen(const QString& name)
{
    auto found = screens_.find(name);
    if (found != screens_.end()) {
        return *found->second;
    }
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        qFatal("No screen named %s", qPrintable(name));
    }
    return *screens_.emplace(name, factory->second(*this)).first->second;
}

bool Forms::has(const QString& name) const
{
    return factories_.contains(name);
}

Screen* Forms::registered(const QString& name)
{
    if (!has(name)) {
        qWarning("No screen named %s", qPrintable(name));
        return nullptr;
    }
    return &screen(name);
}

bool Forms::show(const QString& name)
{
    Screen* target = registered(name);
    if (target) {
        target->show();
    }
    return target != nullptr;
}

bool Forms::showModal(const QString& name)
{
    Screen* target = registered(name);
    if (target) {
        target->showModal();
    }
    return target != nullptr;
}

bool Forms::isLoaded(const QString& name) const
{
    const auto found = screens_.find(name);
    return found != screens_.end() && found->second->isLoaded();
}

void Forms::unloadIfLoaded(const QString& name)
{
    if (isLoaded(name)) {
        screens_.at(name)->unload();
    }
}

void Forms::endProgram()
{
    if (ended_) {
        return;
    }
    ended_ = true;
    for (auto& [name, screen] : screens_) {
        if (screen->isLoaded()) {
            screen->programEnding();
        }
        screen->discard();
    }
    quit_();
}

void Forms::bringForward()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front && lastShown_ && lastShown_->isVisible()) {
        front = lastShown_;
    }
    for (auto it = screens_.begin(); !front && it != screens_.end(); ++it) {
        if (it->second->isVisible()) {
            front = it->second->window();
        }
    }
    if (!front) {
        return;
    }
    if (front->isMinimized()) {
        front->showNormal();
    }
    front->raise();
    front->activateWindow();
}

void Forms::fitOnDisplay(QWidget* window) const
{
    if (!display_) {
        return;
    }
    const QSize room(static_cast<int>(display_->toPixels(display_->widthTwips())),
        static_cast<int>(display_->toPixels(display_->heightTwips())));
    const QSize designed = window->size();
    if (designed.width() <= room.width() && designed.height() <= room.height()) {
        return;
    }
    // The controls keep their places on a page of the designed size; the window shows as much
    // of the page as the display holds, with scroll bars for the rest.
    // Moved to the page, a control loses the keyboard focus its screen gave it on load.
    QWidget* const focus = window->focusWidget();
    auto* page = new QWidget;
    page->setObjectName(window->objectName() + QStringLiteral("Page"));
    page->setFixedSize(designed);
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow()) {
            const bool hidden = control->isHidden();
            control->setParent(page);
            control->setHidden(hidden);
        }
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    programLook::dressScrollBars(scroll);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    window->setFixedSize(designed.boundedTo(room));
    if (focus) {
        focus->setFocus();
    }
}

void Forms::screenWentAway()
{
    // Handlers often close one screen and show the next; look once they have finished.
    if (checkPending_ || ended_) {
        return;
    }
    checkPending_ = true;
    QTimer::singleShot(0, &context_, [this] {
        checkPending_ = false;
        endWhenNothingShows();
    });
}

void Forms::endWhenNothingShows()
{
    if (ended_ || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    for (const auto& [name, screen] : screens_) {
        if (screen->isVisible()) {
            return;
        }
    }
    endProgram();
}
