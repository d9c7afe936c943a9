#include "journal/CalendarView.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {
// Light to dark green, kept apart enough to tell in grey too.
const QColor kColors[CalendarView::kShades] = {QColor(0xEB, 0xED, 0xF0), QColor(0x9B, 0xE9, 0xA8),
    QColor(0x40, 0xC4, 0x63), QColor(0x21, 0x6E, 0x39)};
const char* const kLegend[CalendarView::kShades] = {"none", "1-14 min", "15-29 min", "30+ min"};

// A screen reader meets the calendar (and the feeling trend beside it) as a chart, named, with
// the weeks in words as its description, rather than as an unnamed filler.
QAccessibleInterface* calendarFactory(const QString& className, QObject* object)
{
    if ((className == QLatin1String("CalendarView") ||
            className == QLatin1String("FeelingTrendView")) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}
} // namespace

void CalendarView::readAsCharts()
{
    static const bool installed = [] {
        QAccessible::installFactory(calendarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

CalendarView::CalendarView(QWidget* parent) : QWidget(parent)
{
    readAsCharts();
    setAccessibleName(tr("Practice calendar, last %1 weeks").arg(PracticeCalendar::kWeeks));
}

int CalendarView::shade(int minutes)
{
    int shade = 0;
    while (shade + 1 < kShades && minutes >= kShadeFrom[shade + 1]) {
        ++shade;
    }
    return shade;
}

void CalendarView::setCalendar(const PracticeCalendar& calendar)
{
    calendar_ = calendar;
    setAccessibleDescription(calendar.describe());
    update();
}

void CalendarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!calendar_) {
        return;
    }
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // Room for the day names on the left, the months on top and the legend below.
    const int left = metrics.horizontalAdvance(QStringLiteral("Wed ")) + 2;
    const int top = line + 2;
    const int legend = line + 6;
    const int cell =
        qMax(4, qMin((width() - left) / PracticeCalendar::kWeeks, (height() - top - legend) / 7));
    const int gap = qMax(1, cell / 8);

    painter.setPen(palette().windowText().color());
    const QStringList days = {"Mon", "", "Wed", "", "Fri", "", "Sun"};
    for (int d = 0; d < 7; ++d) {
        painter.drawText(QRect(0, top + d * cell, left, cell), Qt::AlignVCenter, days[d]);
    }
    int lastMonth = 0;
    for (int w = 0; w < PracticeCalendar::kWeeks; ++w) {
        const QDate monday = calendar_->first().addDays(7 * w);
        if (monday.month() != lastMonth) {
            painter.drawText(QPoint(left + w * cell, line - 2), monday.toString(u"MMM"));
            lastMonth = monday.month();
        }
        for (int d = 0; d < 7; ++d) {
            const QDate day = monday.addDays(d);
            if (day > calendar_->today()) {
                continue;
            }
            const QRect box(left + w * cell, top + d * cell, cell - gap, cell - gap);
            painter.fillRect(box, kColors[shade(calendar_->minutes(day))]);
            if (day == calendar_->today()) {
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
    }
    // The legend: each shade with the minutes it stands for.
    int x = left;
    const int y = top + 7 * cell + 6;
    for (int s = 0; s < kShades; ++s) {
        const QRect box(x, y + (line - cell / 2) / 2, cell / 2 + 2, cell / 2 + 2);
        painter.fillRect(box, kColors[s]);
        x += box.width() + 4;
        const QString text = tr(kLegend[s]);
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + 12;
    }
}
