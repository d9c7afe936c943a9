#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

#include "journal/Progress.h"

// Twelve weeks of practice drawn as a calendar: a column a week, Monday at the top, each day
// shaded by its minutes, with a legend below. A screen reader reads it as text: its description
// is the calendar in words.
class CalendarView : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent = nullptr);

    void setCalendar(const PracticeCalendar& calendar);

    // The shades from no practice to the most, and the least minutes of each beyond the first
    // (a day with any practice has at least the second).
    static constexpr int kShades = 4;
    static constexpr int kShadeFrom[kShades] = {0, 0, 15, 30};
    static int shade(const PracticeCalendar& calendar, QDate day);
    static QColor shadeColor(int shade);

    // Lets a screen reader meet the calendar and the feeling trend as charts.
    static void readAsCharts();

    // The card the calendar and the feeling trend are drawn on, and the room inside its edge.
    static void paintCard(QPainter& painter, const QRect& area);
    static constexpr int kCardMargin = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PracticeCalendar> calendar_;
};
