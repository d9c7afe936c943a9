/*
 * Lays out the practice screen's learning schedule on a Grid and decides what a click on one of
 * its cells does. Each day's row shows the practice at the same index of kPractices, so that table
 * fixes both the order shown and the page a click opens.
 */
#include "playback/SessionGrid.h"

#include <QRegularExpression>
#include <QStringList>

#include "grids/Grid.h"

namespace {
constexpr BgrColor kBlue = 0xFF0000;
constexpr BgrColor kBlack = 0;

struct Practice {
    const char* name;
    const char* page;
};
constexpr Practice kPractices[] = {
    {"Relaxation", "\\Courses\\course7\\Relaxation\\index.htm"},
    {"Shavasana", "\\Courses\\course7\\Shavasana\\index.htm"},
    {"Yoga Nidra", "\\Courses\\course7\\yoganidra\\index.htm"},
    {"Omkar Chanting", "\\Courses\\course7\\om_chanting\\index.htm"},
    {"Pranayama", "\\Courses\\course7\\Pranayama\\index.htm"},
    {"Meditation", "\\Courses\\course7\\Meditation\\index.htm"},
};

// The title and the day labels answer no click.
bool isLabel(const QString& text)
{
    // Matches "Day 1" to "Day 12" exactly; "Day 0", "Day 13" and "day 1" are not labels.
    static const QRegularExpression day(QStringLiteral("^Day (?:[1-9]|1[0-2])$"));
    return text.isEmpty() || text == QLatin1String("Learning Schedule") ||
        day.match(text).hasMatch();
}
} // namespace

namespace sessionGrid {

void BuildSessionGrid(Grid& grid)
{
    using P = Grid::Property;
    // All five columns start at 500 and column 3, which holds the practice names, is widened to
    // 2000 before the sheet style is applied.
    for (int col = 0; col <= 4; ++col) {
        grid.setColWidth(col, 500);
    }
    grid.setColWidth(3, 2000);
    grid.applySheetStyle();

    grid.setCell(P::Text, 0, 1, QStringLiteral("Learning Schedule"));
    grid.setCell(P::FontSize, 1, 3, 16.0);
    grid.setCell(P::ForeColor, 1, 3, QVariant::fromValue(kBlue));
    grid.setRowHeight(1, 300);

    int day = 1;
    for (const Practice& practice : kPractices) {
        // Day 1 goes in row 2, so the six practices fill rows 2 to 7.
        const int row = day + 1;
        grid.setCell(P::Text, row, 1, QStringLiteral("Day %1").arg(day));
        grid.setCell(P::Text, row, 3, QString::fromLatin1(practice.name));
        for (int col : {1, 3}) {
            grid.setCell(P::FontSize, row, col, 8.0);
            grid.setCell(P::ForeColor, row, col, QVariant::fromValue(kBlack));
        }
        ++day;
    }

    for (int col : {3, 1, 2}) {
        grid.select(2, col);
        grid.setCellBorder(kBlack, 0, 1, 0, 0, 0, 0);
    }
    grid.select(2, 3);

    grid.autoSize(3);
    grid.setSpill(true);
    grid.setColWidth(2, 300);
    grid.setColWidth(4, 300);
}

Click clickOn(const QString& text)
{
    // Text is trimmed first and compared case-sensitively: " Yoga Nidra " closes the screen and
    // opens the yoga nidra page, a label keeps the screen open, and any other text closes it with
    // no page.
    const QString name = text.trimmed();
    if (isLabel(name)) {
        return {};
    }
    for (const Practice& practice : kPractices) {
        if (name == QLatin1String(practice.name)) {
            return {true, QString::fromLatin1(practice.page)};
        }
    }
    return {true, std::nullopt};
}

} // namespace sessionGrid
