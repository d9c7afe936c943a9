#include "journal/FeelingTrendView.h"

#include <tuple>

#include <QLocale>
#include <QPainter>

#include "controls/Palette.h"
#include "journal/CalendarView.h"
#include "journal/Feeling.h"

namespace {
// Before in the paper's sand, after in the course's green.
const QColor kBefore(0xB5, 0xAA, 0x8E);
const QColor kAfter = palette::kLeaf;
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

// The legend on top; below it an axis of the ratings from 1 (calm) to 5 (very stressed), and for
// each practice its two bars (one where only one question was answered) with their ratings above
// them and its day beneath.
void FeelingTrendView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CalendarView::paintCard(painter, rect());
    const QRect inside = rect().adjusted(CalendarView::kCardMargin, CalendarView::kCardMargin / 2,
        -CalendarView::kCardMargin, -CalendarView::kCardMargin / 2);
    const QColor ink = palette().windowText().color();
    painter.setPen(ink);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    if (trend_.isEmpty()) {
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, feeling::trendText(trend_));
        return;
    }
    int x = inside.left();
    for (const auto& [color, text] :
        {std::pair{kBefore, tr("before")}, std::pair{kAfter, tr("after")}}) {
        painter.fillRect(QRect(x, inside.top() + (line - 8) / 2, 8, 8), color);
        x += 12;
        painter.drawText(QPoint(x, inside.top() + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + 12;
    }
    painter.drawText(QRect(x, inside.top(), inside.right() - x, line), Qt::AlignRight,
        tr("how stressed: 1 calm, 5 very stressed"));

    // The bars stand between the axis on the left, a line for their ratings on top and a line
    // for the days below.
    const int axis = metrics.horizontalAdvance(QStringLiteral("5")) + 6;
    const QRect bars(inside.left() + axis, inside.top() + 2 * line, inside.width() - axis,
        inside.height() - 3 * line);
    if (bars.height() < feeling::kMostStressed || bars.width() < 1) {
        return;
    }
    const auto heightOf = [&bars](int rating) {
        return bars.height() * rating / feeling::kMostStressed;
    };
    painter.setPen(QPen(palette::kSand.darker(120), 1));
    painter.drawLine(bars.bottomLeft(), bars.bottomRight());
    painter.drawLine(bars.bottomLeft(), QPoint(bars.left(), bars.bottom() - heightOf(5)));
    painter.setPen(ink);
    for (const int rating : {feeling::kCalm, 3, feeling::kMostStressed}) {
        const int y = bars.bottom() - heightOf(rating);
        painter.drawText(QRect(inside.left(), y - line / 2, axis - 4, line),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(rating));
    }
    const int slot = qMax(6, bars.width() / static_cast<int>(trend_.size()));
    const int bar = qMax(2, slot / 3);
    for (int i = 0; i < trend_.size(); ++i) {
        const JournalEntry& rated = trend_[i];
        const int left = bars.left() + i * slot + (slot - 2 * bar) / 2;
        // A question not answered leaves its place empty.
        for (const auto& [rating, color, at] :
            {std::tuple{feeling::given(rated.feelBefore), kBefore, left},
                std::tuple{feeling::given(rated.feelAfter), kAfter, left + bar}}) {
            if (rating == 0) {
                continue;
            }
            const int height = heightOf(rating);
            painter.fillRect(QRect(at, bars.bottom() - height, bar, height), color);
            painter.drawText(QRect(at - bar, bars.bottom() - height - line, 3 * bar, line),
                Qt::AlignHCenter | Qt::AlignBottom, QString::number(rating));
        }
        painter.drawText(QRect(bars.left() + i * slot, bars.bottom() + 1, slot, line),
            Qt::AlignHCenter | Qt::AlignTop, QLocale().toString(rated.startedAt.date(), u"MMM d"));
    }
}
