#include "journal/FeelingTrendView.h"

#include <QPainter>

#include "journal/CalendarView.h"
#include "journal/Feeling.h"

namespace {
const QColor kBefore(0x9E, 0x9E, 0x9E);
const QColor kAfter(0x40, 0xC4, 0x63);
} // namespace

FeelingTrendView::FeelingTrendView(QWidget* parent) : QWidget(parent)
{
    CalendarView::readAsCharts();
    setAccessibleName(tr("How stressed I felt, before and after"));
    setTrend({});
}

void FeelingTrendView::setTrend(const QList<JournalEntry>& trend)
{
    trend_ = trend;
    setAccessibleDescription(feeling::trendText(trend_));
    update();
}

void FeelingTrendView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    if (trend_.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter, feeling::trendText(trend_));
        return;
    }
    // The legend on top, the bars below it.
    int x = 0;
    for (const auto& [color, text] :
        {std::pair{kBefore, tr("before")}, std::pair{kAfter, tr("after")}}) {
        painter.fillRect(QRect(x, (line - 8) / 2, 8, 8), color);
        x += 12;
        painter.drawText(QPoint(x, metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + 12;
    }
    const int top = line + 2;
    const int room = qMax(1, height() - top);
    const int slot = qMax(6, width() / static_cast<int>(trend_.size()));
    const int bar = qMax(2, slot / 3);
    for (int i = 0; i < trend_.size(); ++i) {
        const JournalEntry& pair = trend_[i];
        const int left = i * slot + (slot - 2 * bar) / 2;
        const int before = room * pair.feelBefore / feeling::kMostStressed;
        const int after = room * pair.feelAfter / feeling::kMostStressed;
        painter.fillRect(QRect(left, height() - before, bar, before), kBefore);
        painter.fillRect(QRect(left + bar, height() - after, bar, after), kAfter);
    }
}
