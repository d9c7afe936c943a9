/*
 * Writes the learning schedule into a grid and maps its texts back to course pages.
 * BuildScheduleGrid sets up the columns and the title, then drives a ScheduleWriter, which keeps
 * the next free row and the day count, through groups 2, 1, 3 and 4 in that order, listing only
 * allowed techniques. schedulePage and isScheduleLabel serve the schedule's click handler: labels
 * open nothing, and other texts are looked up in a fixed table.
 */
#include "program/LearningSchedule.h"

#include <QHash>

#include "grids/Grid.h"

namespace {
constexpr BgrColor kBlack = 0x000000;
constexpr BgrColor kBlue = 0xFF0000;

bool allowed(const QString& text)
{
    return text != NotAllowed;
}

// Writes the schedule top to bottom: a day counter for the labels and the next row to fill.
class ScheduleWriter {
public:
    explicit ScheduleWriter(Grid& grid) : grid_(grid) { }

    // The label goes in column 1 of the current row without moving on, so the header or item
    // written next shares its row.
    void dayLabel(int day)
    {
        grid_.setCell(Grid::Property::Text, row_, 1, QStringLiteral("Day ") + QString::number(day));
    }
    void header(const char* name)
    {
        grid_.setCell(Grid::Property::Text, row_, 3, QString::fromLatin1(name));
        grid_.setCell(Grid::Property::ForeColor, row_, 3, kBlue);
        ++row_;
    }
    void item(const char* name)
    {
        grid_.setCell(Grid::Property::Text, row_, 3, QString::fromLatin1(name));
        ++row_;
    }
    void itemIf(const QString& text, const char* name)
    {
        if (allowed(text)) {
            item(name);
        }
    }

    int day = 1;

private:
    Grid& grid_;
    // Row 0 holds the title and row 1 stays empty, so the schedule starts at row 2.
    int row_ = 2;
};
} // namespace

void BuildScheduleGrid(Grid& flexSchedule, const ProgramGroups& groups)
{
    Grid& grid = flexSchedule;
    // All five columns get 500 first, then column 3, which holds the names, widens to 2000 and
    // column 0 narrows to 200, all before applySheetStyle.
    for (int col = 0; col <= 4; ++col) {
        grid.setColWidth(col, 500);
    }
    grid.setColWidth(3, 2000);
    grid.setColWidth(0, 200);
    grid.applySheetStyle();
    grid.setCell(Grid::Property::Text, 0, 1, QStringLiteral("Learning Schedule"));
    grid.setRowHeight(1, 300);

    ScheduleWriter out(grid);
    const auto& g2 = groups.Group2Text;
    if (!groups.Group2Skipped) {
        // With every technique allowed the days run: Day 1 Group 2 with Janu Sanchalana, Day 2
        // Chakrasana, Day 3 Tadasana and Tiryak Tadasana, Day 4 Kati Chakrasana and Hastapadasana,
        // Day 5 Group 3, Day 6 Group 4.
        out.dayLabel(out.day);
        out.header("Group 2");
        out.itemIf(g2[1], "Janu Sanchalana Type I");
        out.itemIf(g2[2], "Janu Sanchalana Type II");
        out.itemIf(g2[3], "Janu Sanchalana Type III");
    }
    // Chakrasana opens a day of its own with its first type only; the other types join the day
    // before when the first is barred.
    if (allowed(g2[4])) {
        out.dayLabel(++out.day);
        out.item("Chakrasana Type I");
    }
    out.itemIf(g2[5], "Chakrasana Type II");
    out.itemIf(g2[6], "Chakrasana Type III");

    if (!groups.Group1Skipped) {
        out.dayLabel(++out.day);
        out.header("Group 1");
        out.itemIf(groups.Group1Text[1], "Tadasana");
        out.itemIf(groups.Group1Text[2], "Tiryak Tadasana");
        out.dayLabel(++out.day);
        out.itemIf(groups.Group1Text[3], "Kati Chakrasana");
        out.itemIf(groups.Group1Text[4], "Hastapadasana");
    }
    if (!groups.Group3Skipped) {
        out.dayLabel(++out.day);
        out.header("Group 3");
        out.itemIf(groups.Group3Text[1], "Veerasana");
        out.itemIf(groups.Group3Text[2], "Trikonasana");
    }
    if (!groups.Group4Skipped) {
        out.dayLabel(out.day + 1);
        out.header("Group 4");
        out.item("Vajrasana (Chain)");
    }

    // Row 2, the first schedule row, gets the same one-pixel border call that
    // ProgramTable::topBorder makes, in columns 1 to 3.
    for (int col : {3, 1, 2}) {
        grid.select(2, col);
        grid.setCellBorder(kBlack, 0, 1, 0, 0, 0, 0);
    }
    // Column 3 is fitted to the names before spill is turned on; columns 2 and 4 are then fixed at
    // 300.
    grid.autoSize(3);
    grid.setSpill(true);
    grid.setColWidth(2, 300);
    grid.setColWidth(4, 300);
}

QString schedulePage(const QString& text)
{
    // Built once, on the first call, as a function-local static. Paths are relative and use
    // backslashes; the caller puts AppPath in front.
    static const QHash<QString, QString> pages = [] {
        const QString yogasana = QStringLiteral("\\Courses\\course7\\yogasana\\");
        QHash<QString, QString> table{
            {QStringLiteral("Group 1"), yogasana + QStringLiteral("ses2_ind.htm")},
            {QStringLiteral("Group 2"), yogasana + QStringLiteral("ses4_ind.htm")},
            {QStringLiteral("Group 3"), yogasana + QStringLiteral("ses2_ind.htm")},
            {QStringLiteral("Group 4"), yogasana + QStringLiteral("ses3_ind.htm")},
            {QStringLiteral("Tadasana"), yogasana + QStringLiteral("ses2_1.htm")},
            {QStringLiteral("Tiryak Tadasana"), yogasana + QStringLiteral("ses2_2.htm")},
            {QStringLiteral("Kati Chakrasana"), yogasana + QStringLiteral("ses2_3.htm")},
            {QStringLiteral("Hastapadasana"), yogasana + QStringLiteral("ses2_4.htm")},
            {QStringLiteral("Trikonasana"), yogasana + QStringLiteral("ses2_5.htm")},
            {QStringLiteral("Veerasana"), yogasana + QStringLiteral("ses2_6.htm")},
            {QStringLiteral("Vajrasana (Chain)"), yogasana + QStringLiteral("ses3_1.htm")},
            {QStringLiteral("Relaxation"),
                QStringLiteral("\\Courses\\course7\\Relaxation\\index.htm")},
            {QStringLiteral("Shavasana"),
                QStringLiteral("\\Courses\\course7\\Shavasana\\index.htm")},
            {QStringLiteral("Yoga Nidra"),
                QStringLiteral("\\Courses\\course7\\yoganidra\\index.htm")},
            {QStringLiteral("Omkar Chanting"),
                QStringLiteral("\\Courses\\course7\\om_chanting\\index.htm")},
            {QStringLiteral("Pranayama"),
                QStringLiteral("\\Courses\\course7\\Pranayama\\index.htm")},
            {QStringLiteral("Meditation"),
                QStringLiteral("\\Courses\\course7\\Meditation\\index.htm")},
        };
        // All three types of a technique share one page: the Janu Sanchalana types open ses4_1.htm
        // and the Chakrasana types ses4_2.htm.
        for (const char* type : {"I", "II", "III"}) {
            table.insert(QStringLiteral("Janu Sanchalana Type ") + QLatin1String(type),
                yogasana + QStringLiteral("ses4_1.htm"));
            table.insert(QStringLiteral("Chakrasana Type ") + QLatin1String(type),
                yogasana + QStringLiteral("ses4_2.htm"));
        }
        return table;
    }();
    // value gives an empty string for a text not in the table, which the caller treats as no page.
    // Keys match exactly, so the text must be trimmed first.
    return pages.value(text);
}

bool isScheduleLabel(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("Learning Schedule")) {
        return true;
    }
    // Only Day 1 to Day 12 count as labels; BuildScheduleGrid writes at most Day 6.
    for (int day = 1; day <= 12; ++day) {
        if (text == QStringLiteral("Day ") + QString::number(day)) {
            return true;
        }
    }
    return false;
}
