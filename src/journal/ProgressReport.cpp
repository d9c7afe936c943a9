#include "journal/ProgressReport.h"

namespace {
constexpr int kCols = 4;
constexpr double kWidths[kCols] = {2700, 3600, 900, 1800};

class Rows {
public:
    explicit Rows(GridSheet& sheet) : sheet_(sheet) { }

    void add(const QStringList& texts, bool bold = false)
    {
        for (int col = 0; col < texts.size() && col < kCols; ++col) {
            GridCell& cell = sheet_.at(row_, col);
            cell.text = texts[col];
            if (bold) {
                cell.bold = true;
            }
        }
        ++row_;
    }
    void skip() { ++row_; }

private:
    GridSheet& sheet_;
    int row_ = 0;
};
} // namespace

GridSheet progressReport(const ProgressFigures& figures)
{
    const QStringList weeks = figures.calendar.describe().split(u'\n');
    const int rows =
        9 + static_cast<int>(weeks.size()) + 3 + static_cast<int>(figures.latest.size());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    GridSheet sheet(rows, kCols, font);
    for (int col = 0; col < kCols; ++col) {
        sheet.setColWidth(col, kWidths[col]);
    }
    sheet.setSpill(true);

    Rows report(sheet);
    report.add({QStringLiteral("Practice of %1").arg(figures.userName)}, true);
    report.add({QStringLiteral("As of %1").arg(figures.calendar.today().toString(u"d MMMM yyyy"))});
    report.skip();
    report.add({QStringLiteral("This week"), totalsText(figures.calendar.week(0))});
    report.add({QStringLiteral("Last week"), totalsText(figures.calendar.week(1))});
    report.add({QStringLiteral("Learning schedule"),
        figures.schedule.days > 0 ? figures.schedule.text() : QStringLiteral("none yet")});
    report.add({QString(), scheduleText(figures.schedule)});
    report.skip();
    report.add({QStringLiteral("The last %1 weeks").arg(PracticeCalendar::kWeeks)}, true);
    for (const QString& week : weeks) {
        const QString when = week.section(QStringLiteral(": "), 0, 0);
        report.add({when, week.section(QStringLiteral(": "), 1)});
    }
    report.skip();
    report.add({QStringLiteral("Latest practices")}, true);
    report.add({QStringLiteral("Started"), QStringLiteral("Practice"), QStringLiteral("Heard"),
                   QStringLiteral("Result")},
        true);
    for (const JournalEntry& entry : figures.latest) {
        report.add({startedText(entry.startedAt), practiceName(entry), heardText(entry.seconds),
            outcomeText(entry.outcome)});
    }
    return sheet;
}
