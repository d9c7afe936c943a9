#include "controls/AfterPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the windows still waiting for their first paint and runs the step when none is left.
class PaintWaiter : public QObject {
public:
    PaintWaiter(QObject* context, std::function<void()> step)
        : QObject(context), step_(std::move(step))
    {
    }

    void watch(QWindow* window)
    {
        pending_.append(window);
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this] { settle(); });
    }

    void start(std::chrono::milliseconds patience)
    {
        QTimer::singleShot(patience, this, [this] { finish(); });
        settle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        const QEvent::Type type = event->type();
        // An expose is painted and flushed while it is handled, after this filter: the step is
        // posted behind it.
        if ((type == QEvent::Expose && window->isExposed()) || type == QEvent::Hide ||
            type == QEvent::Close) {
            window->removeEventFilter(this);
            pending_.removeAll(window);
            settle();
        }
        return false;
    }

private:
    void settle()
    {
        pending_.removeIf([](const QPointer<QWindow>& window) { return window.isNull(); });
        if (pending_.isEmpty() && !posted_) {
            posted_ = true;
            // Two turns: the first lets the last expose be handled (painted and flushed), the
            // second lets what that paint posted go first.
            QTimer::singleShot(
                0, this, [this] { QTimer::singleShot(0, this, [this] { finish(); }); });
        }
    }

    void finish()
    {
        if (done_) {
            return;
        }
        done_ = true;
        for (const QPointer<QWindow>& window : std::as_const(pending_)) {
            if (window) {
                window->removeEventFilter(this);
            }
        }
        deleteLater();
        step_();
    }

    std::function<void()> step_;
    QList<QPointer<QWindow>> pending_;
    bool posted_ = false;
    bool done_ = false;
};

} // namespace

void afterPendingPaints(
    QObject* context, std::function<void()> step, std::chrono::milliseconds patience)
{
    auto* waiter = new PaintWaiter(context, std::move(step));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (widget->isVisible() && window && !window->isExposed()) {
            waiter->watch(window);
        }
    }
    waiter->start(patience);
}

void showPainted(QWidget* window, std::chrono::milliseconds patience)
{
    window->show();
    QTimer waiting;
    waiting.setSingleShot(true);
    waiting.start(patience);
    const QWindow* handle = window->windowHandle();
    while (handle && !handle->isExposed() && waiting.isActive()) {
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    window->repaint();
}
