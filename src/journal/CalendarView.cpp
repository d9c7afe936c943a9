#include "journal/CalendarView.h"

#include <QLocale>
#include <QAccessibleWidget>
#include <QPainter>

#include "controls/Palette.h"

namespace {
// A day without practice in the paper's sand, then light to dark in the course's greens, kept
// apart enough to tell in grey too.
const QColor kColors[CalendarView::kShades] = {
    QColor(0xEE, 0xE8, 0xD8), QColor(0xB9, 0xD5, 0xB2), QColor(0x6F, 0xA0, 0x7E), palette::kLeaf};
const char* const kLegend[CalendarView::kShades] = {"none", "under 15 min", "15-29 min", "30+ min"};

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

int CalendarView::shade(const PracticeCalendar& calendar, QDate day)
{
    if (!calendar.practised(day)) {
        return 0;
    }
    // A day with any practice is marked, a few seconds of it too.
    int shade = 1;
    while (shade + 1 < kShades && calendar.minutes(day) >= kShadeFrom[shade + 1]) {
        ++shade;
    }
    return shade;
}

QColor CalendarView::shadeColor(int shade)
{
    return kColors[qBound(0, shade, kShades - 1)];
}

void CalendarView::setCalendar(const PracticeCalendar& calendar)
{
    calendar_ = calendar;
    setAccessibleDescription(calendar.describe());
    update();
}

// Every day's box has an edge, so that a day without practice is seen as a day.
void CalendarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCard(painter, rect());
    if (!calendar_) {
        return;
    }
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // Room for the day names on the left, the months on top and the legend below, inside the
    // card's margin.
    const QRect inside = rect().adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    const QStringList days = {
        tr("Mon"), QString(), tr("Wed"), QString(), tr("Fri"), QString(), tr("Sun")};
    int widest = 0;
    for (const QString& day : days) {
        widest = qMax(widest, metrics.horizontalAdvance(day + u' '));
    }
    const int left = inside.left() + widest + 2;
    const int top = inside.top() + line + 2;
    const int legend = line + 6;
    const int cell = qMax(4,
        qMin((inside.right() - left) / PracticeCalendar::kWeeks,
            (inside.bottom() - top - legend) / 7));
    const int gap = qMax(2, cell / 6);

    painter.setPen(palette().windowText().color());
    for (int d = 0; d < 7; ++d) {
        painter.drawText(QRect(inside.left(), top + d * cell, left - inside.left(), cell),
            Qt::AlignVCenter, days[d]);
    }
    const QPen edge(palette::kSand.darker(115), 1);
    int lastMonth = 0;
    for (int w = 0; w < PracticeCalendar::kWeeks; ++w) {
        const QDate monday = calendar_->first().addDays(7 * w);
        if (monday.month() != lastMonth) {
            painter.setPen(palette().windowText().color());
            painter.drawText(
                QPoint(left + w * cell, inside.top() + metrics.ascent()), QLocale().toString(monday, u"MMM"));
            lastMonth = monday.month();
        }
        for (int d = 0; d < 7; ++d) {
            const QDate day = monday.addDays(d);
            if (day > calendar_->today()) {
                continue;
            }
            const QRectF box(left + w * cell + 0.5, top + d * cell + 0.5, cell - gap, cell - gap);
            const bool today = day == calendar_->today();
            painter.setPen(today ? QPen(palette::kSaffron, 2) : edge);
            painter.setBrush(kColors[shade(*calendar_, day)]);
            painter.drawRoundedRect(box, 2, 2);
        }
    }
    // The legend: each shade with the minutes it stands for.
    int x = left;
    const int y = top + 7 * cell + 6;
    const int swatch = qMax(8, cell / 2 + 2);
    for (int s = 0; s < kShades; ++s) {
        painter.setPen(edge);
        painter.setBrush(kColors[s]);
        painter.drawRoundedRect(
            QRectF(x + 0.5, y + (line - swatch) / 2 + 0.5, swatch, swatch), 2, 2);
        x += swatch + 4;
        const QString text = tr(kLegend[s]);
        painter.setPen(palette().windowText().color());
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + 12;
    }
}

void CalendarView::paintCard(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::kSand, 1));
    painter.setBrush(palette::kPaper);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.restore();
}
