#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

// Paints seen from inside a benchmark program: when a widget awaited has been drawn and its
// window flushed.
namespace bench {

using Clock = std::chrono::steady_clock;

// Sees every paint in the program. Armed with a test for the widget awaited, it notes the moment
// the turn of the event loop that painted it is over: the widget has been drawn and its window
// flushed to the screen.
class PaintProbe : public QObject {
public:
    PaintProbe() { qApp->installEventFilter(this); }
    ~PaintProbe() override { qApp->removeEventFilter(this); }

    void arm(std::function<bool(QWidget*)> matches)
    {
        matches_ = std::move(matches);
        seen_ = false;
        painted_.reset();
        ++generation_;
    }
    void disarm() { matches_ = nullptr; }
    bool painted() const { return painted_.has_value(); }
    Clock::time_point paintedAt() const { return *painted_; }

    // Windows as they are shown, with the moment, while a flow wants to know.
    bool noteWindows = false;
    std::vector<std::pair<QPointer<QWidget>, Clock::time_point>> windowsShown;
    // The kind of widget whose paint ended the last wait.
    QByteArray paintedClass;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (noteWindows && event->type() == QEvent::Show && target->isWidgetType() &&
            static_cast<QWidget*>(target)->isWindow()) {
            windowsShown.push_back({static_cast<QWidget*>(target), Clock::now()});
        }
        if (event->type() == QEvent::Paint && matches_ && !seen_ && target->isWidgetType() &&
            matches_(static_cast<QWidget*>(target))) {
            seen_ = true;
            paintedClass = target->metaObject()->className();
            // A paint seen before the probe was armed again does not count.
            QMetaObject::invokeMethod(
                this,
                [this, generation = generation_] {
                    if (generation == generation_) {
                        painted_ = Clock::now();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> matches_;
    bool seen_ = false;
    int generation_ = 0;
    std::optional<Clock::time_point> painted_;
};

inline bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace bench
