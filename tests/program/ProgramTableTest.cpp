/*
 * Tests ProgramTable, which turns a session's ProgramRecord into the program grid, the session's
 * playlist and a time per playlist entry. The fixture sets codes on the 13 technique slots, then
 * build() makes a table over a 30 by 10 MemoryGrid and calls BuildProgramGrid with
 * PProgram(session), a date and a small image. Tests read back names in column 1, times in column
 * 5, headings, formats, borders and widths, and count playlist entries and summed entry seconds.
 * Further tests cover how the total is rounded, codes that are not known levels, the level texts
 * PProgram writes, DoGroup's outline levels and the copy of UserAsanaRow into ProgramRecord.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/ProgramRecord.h"
#include "app/Session.h"
#include "program/ProgramTable.h"
#include "support/MemoryGrid.h"

namespace {

// Blue as a BgrColor value.
constexpr BgrColor kBlue = 0xFF0000;

// Slots of ProgramRecord read by the program table, in PrescriptionTexts order 1 to 13.
constexpr int kSlots[13] = {9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};

class ProgramTableTest : public ::testing::Test {
protected:
    // Every technique of the program gets `code`.
    void prescribe(int code)
    {
        for (int slot : kSlots) {
            session.ProgramRecord[slot] = code;
        }
    }
    // One technique, by its PrescriptionTexts number, gets `code`.
    void prescribe(int text, int code) { session.ProgramRecord[kSlots[text - 1]] = code; }

    // A new table on every call, kept in the fixture so seconds() can read its EntrySeconds
    // afterwards; the 4 by 4 image gives the sheet a non-null background.
    ProgramTable& build()
    {
        table = std::make_unique<ProgramTable>(grid, session);
        table->BuildProgramGrid(
            PProgram(session), QDate(2026, 12, 13), QImage(4, 4, QImage::Format_RGB32));
        return *table;
    }
    // Column 1 of rows first..last, without the name padding.
    QStringList names(int first, int last) const
    {
        QStringList shown;
        for (int row = first; row <= last; ++row) {
            // trimmed() removes the seven leading spaces every name gets, as in "       Tadasana".
            shown << grid.cellText(row, 1).trimmed();
        }
        return shown;
    }
    int entries() const
    {
        int count = 0;
        // Counts filled files from entry 1, stopping at the first empty one or at 19, so a gap
        // ends the count.
        while (count < 19 && !session.PlaylistFiles[count + 1].isEmpty()) {
            ++count;
        }
        return count;
    }
    int seconds() const
    {
        int sum = 0;
        // Sums entries 1 to 20 of EntrySeconds; entry 0 is not counted, and build() must have run
        // first.
        for (int entry = 1; entry <= 20; ++entry) {
            sum += table->EntrySeconds()[entry];
        }
        return sum;
    }

    Session session;
    MemoryGrid grid{30, 10};
    std::unique_ptr<ProgramTable> table;
};

TEST_F(ProgramTableTest, EveryTechniqueAllowedFillsFourGroupsBetweenTwoOmkars)
{
    session.CurrentUserName = QStringLiteral("Asha");
    // Code 200 leaves every technique allowed.
    prescribe(200);
    build();

    // Rows 5 to 23: an Omkar, four groups each closed by Shavasana, then an Omkar again.
    EXPECT_EQ(names(5, 23),
        QStringList({"Omkar (5 Times)", "Group 1", "Tadasana", "Tiryak Tadasana", "Kati Chakrasana",
            "Hastapadasana", "Shavasana", "Group 2", "Janusanchalana Type III",
            "Chakrasana Type III", "Shavasana", "Group 3", "Veerasana", "Trikonasana", "Shavasana",
            "Group 4", "Vajrasana (Chain)", "Shavasana", "Omkar (5 Times)"}));
    EXPECT_EQ(grid.cellText(23, 1), QStringLiteral("       Omkar (5 Times)"));
    // Row 24 is empty: the table ends with the closing Omkar.
    EXPECT_EQ(grid.cellText(24, 1), QString());
    EXPECT_EQ(grid.rowTexts(7).mid(1, 5), QStringList({"       Tadasana", "", "", "", "02:00"}));
    // Group 1's heading row holds a single space in the time column, while Group 4's heading at
    // row 20 holds nothing.
    EXPECT_EQ(grid.cellText(6, 5), QStringLiteral(" "));
    EXPECT_EQ(grid.cellText(20, 5), QString());
    EXPECT_EQ(grid.cell(Grid::Property::Alignment, 7, 1).value<CellAlign>(), CellAlign::Left);
    EXPECT_EQ(grid.cell(Grid::Property::Alignment, 6, 1).value<CellAlign>(), CellAlign::Left);

    // 15 entries: two Omkars, nine techniques and four Shavasanas.
    EXPECT_EQ(entries(), 15);
    // 2170 seconds is about 36.2 minutes, shown as 36 in the total.
    EXPECT_EQ(seconds(), 2170);
    EXPECT_EQ(
        session.PlaylistFiles[1], QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_Learn.wma"));
    EXPECT_EQ(session.PlaylistCaptions[1], QStringLiteral("Omkar Chanting"));
    // Entry 7 is Janusanchalana Type III: Omkar, four Group 1 names and a Shavasana come before
    // it.
    EXPECT_EQ(session.PlaylistFiles[7],
        QStringLiteral("\\Courses\\Course7\\yogasana\\janusanchalanaIII.avi"));
    // Entry 13 is the last technique, with Group 4's Shavasana at 14 and the closing Omkar at 15.
    EXPECT_EQ(session.PlaylistCaptions[13], QStringLiteral("Vajrasana (Chain)"));
    EXPECT_EQ(
        session.PlaylistFiles[14], QStringLiteral("\\Courses\\Course7\\shavasana\\Shavasana.avi"));
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("Total Time=36 Min."));
}

TEST_F(ProgramTableTest, HeadingFormatsBordersAndSizesAreAsDrawn)
{
    session.CurrentUserName = QStringLiteral("Asha");
    prescribe(300);
    build();
    using P = Grid::Property;

    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("Asana Program"));
    // The title is 12-point blue text in a row 300 high.
    EXPECT_EQ(grid.cell(P::FontSize, 1, 1).toDouble(), 12.0);
    EXPECT_EQ(grid.cell(P::ForeColor, 1, 1).value<BgrColor>(), kBlue);
    EXPECT_EQ(grid.rowHeight(1), 300);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("(Max 1 Hr.)"));
    EXPECT_EQ(grid.cell(P::FontBold, 2, 1), QVariant(false));
    EXPECT_EQ(grid.cell(P::FontItalic, 2, 1), QVariant(true));
    EXPECT_EQ(grid.cellText(2, 2), QStringLiteral("As of Dec 13, 2026   "));
    EXPECT_EQ(grid.cellText(3, 4), QStringLiteral("Time (Minutes)"));
    // Two spaces stand before the user name.
    EXPECT_EQ(grid.cellText(3, 1), QStringLiteral("Personal Yoga Program for  Asha"));
    EXPECT_EQ(grid.cell(P::ForeColor, 3, 1).value<BgrColor>(), kBlue);
    EXPECT_EQ(grid.sheet().outlineLevel(3), 0);
    EXPECT_EQ(grid.cellText(4, 1), QStringLiteral("Preparation"));
    // Row 29's time cell is explicitly not bold, while row 3's has no bold setting at all.
    EXPECT_EQ(grid.cell(P::FontBold, 29, 5), QVariant(false));
    EXPECT_FALSE(grid.cell(P::FontBold, 3, 5).isValid());

    EXPECT_EQ(grid.cell(P::Alignment, 1, 2).value<CellAlign>(), CellAlign::Left);
    EXPECT_EQ(grid.cell(P::FontSize, 1, 2).toDouble(), 8.0);
    EXPECT_EQ(grid.cell(P::ForeColor, 1, 2).value<BgrColor>(), kBlue);

    // Row 4, Preparation, has the black border in columns 1 to 8 and none in column 9.
    const CellBorder black{0, 0, 1, 0, 0};
    const CellBorder blue{kBlue, 0, 1, 0, 0};
    for (int col = 1; col <= 8; ++col) {
        EXPECT_EQ(grid.border(4, col), black) << col;
    }
    EXPECT_FALSE(grid.border(4, 9).any());
    // Row 6's time cell has the border in blue; rows 12, 15, 22 and 24 have it in black, and row
    // 16 none.
    EXPECT_EQ(grid.border(6, 5), blue);
    for (int row : {12, 15, 22, 24}) {
        EXPECT_EQ(grid.border(row, 5), black) << row;
    }
    EXPECT_FALSE(grid.border(16, 5).any());

    EXPECT_EQ(grid.colWidth(0), 150);
    EXPECT_EQ(grid.colWidth(2), 150);
    EXPECT_EQ(grid.colWidth(4), 300);
    EXPECT_EQ(grid.colWidth(6), 300);
    // Fitted to "Personal Yoga Program for  Asha", wider than the 800 it started with.
    EXPECT_GT(grid.colWidth(1), 800);
    EXPECT_TRUE(grid.sheet().spill());
    // The background is not null because build() passes a 4 by 4 image.
    EXPECT_FALSE(grid.sheet().background().isNull());
    EXPECT_EQ(grid.sheetStyles(), 1);
}

TEST_F(ProgramTableTest, EveryTechniqueBarredLeavesTheTwoOmkars)
{
    // Code 100 bars every technique.
    prescribe(100);
    build();
    // Only the two Omkars remain, one under the other, and row 7 is empty.
    EXPECT_EQ(names(5, 7), QStringList({"Omkar (5 Times)", "Omkar (5 Times)", ""}));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(session.PlaylistFiles[3], QString());
    // The two Omkars alone total 4 minutes.
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("Total Time=4 Min."));
    for (int text = 1; text <= 13; ++text) {
        EXPECT_EQ(session.PrescriptionTexts[text], NotAllowed);
    }
}

TEST_F(ProgramTableTest, GroupTwoShowsOneTypeOfEachFamilyByHowManyAreBarred)
{
    // With all three types allowed Type III shows; with III barred Type II; with II and III barred
    // Type I; if the type chosen that way is barred itself, no name shows.
    struct Case {
        std::array<int, 3> janu; // codes of Types I, II, III
        const char* shown; // the Janusanchalana row, or "" for none
    };
    const Case cases[] = {
        {{300, 300, 300}, "Janusanchalana Type III"},
        {{300, 100, 300}, ""}, // one barred: Type II, itself barred
        {{300, 300, 100}, "Janusanchalana Type II"},
        {{300, 100, 100}, "Janusanchalana Type I"},
        {{100, 300, 100}, ""}, // two barred: Type I, itself barred
        {{100, 100, 100}, ""},
    };
    for (const Case& c : cases) {
        Session fresh;
        // A default session is assigned so no codes or playlist from the previous case remain.
        session = fresh;
        grid = MemoryGrid(30, 10);
        prescribe(100);
        for (int type = 0; type < 3; ++type) {
            // Janusanchalana is techniques 7 to 9 and Chakrasana 10 to 12, each given the same
            // codes, so the Chakrasana row always mirrors the Janusanchalana one.
            prescribe(7 + type, c.janu[type]); // Janusanchalana
            prescribe(10 + type, c.janu[type]); // Chakrasana alike
        }
        build();
        // Group 2 shows unless all three types are barred.
        const bool groupShown = c.janu != std::array<int, 3>{100, 100, 100};
        QStringList expected = {"Omkar (5 Times)"};
        if (groupShown) {
            expected << "Group 2";
            if (*c.shown) {
                expected << c.shown
                         << QString::fromLatin1(c.shown).replace("Janusanchalana", "Chakrasana");
            }
            expected << "Shavasana";
            // A shown Group 2 keeps four rows: with no name, Shavasana moves up and two blank rows
            // follow it.
            while (expected.size() < 5) {
                expected << "";
            }
        }
        expected << "Omkar (5 Times)";
        // Reads from row 5 down to the closing Omkar.
        EXPECT_EQ(names(5, 4 + static_cast<int>(expected.size())), expected) << c.shown;
    }
}

TEST_F(ProgramTableTest, AOneTechniqueGroupTwoKeepsItsFourRows)
{
    prescribe(100);
    prescribe(7, 200); // Janusanchalana I only: two of its family barred
    prescribe(5, 400); // Veerasana
    build();
    // Both groups keep four rows: Group 2 puts its blank after Shavasana, Group 3 before it.
    EXPECT_EQ(names(5, 14),
        QStringList({"Omkar (5 Times)", "Group 2", "Janusanchalana Type I", "Shavasana", "",
            "Group 3", "Veerasana", "", "Shavasana", "Omkar (5 Times)"}));
    // Six entries: two Omkars, two techniques and two Shavasanas.
    EXPECT_EQ(entries(), 6);
}

TEST_F(ProgramTableTest, TheTotalRoundsHalfMinutesToTheEvenNumber)
{
    const std::pair<int, int> cases[] = {
        {1830, 30}, {1890, 32}, {1829, 30}, {1831, 31}, {2170, 36}, {240, 4}, {30, 0}, {90, 2}};
    for (auto [seconds, minutes] : cases) {
        EXPECT_EQ(ProgramTable::roundedMinutes(seconds), minutes) << seconds;
    }
}

TEST_F(ProgramTableTest, UnknownCodesKeepTheTextOfThePreviousBuild)
{
    // Code 0 is no known level, so the texts stay empty, and empty texts count as allowed.
    prescribe(0);
    build();
    // Empty texts count as allowed: every group shows.
    EXPECT_EQ(session.PrescriptionTexts[1], QString());
    EXPECT_EQ(grid.cellText(23, 1).trimmed(), QStringLiteral("Omkar (5 Times)"));

    // PProgram with code 100 sets every text to NotAllowed; the unknown codes that follow must
    // keep those texts.
    prescribe(100);
    PProgram(session);
    prescribe(500);
    session.ProgramRecord[kSlots[0]] = QStringLiteral("not a number");
    session.ProgramRecord[kSlots[1]] = 70000; // beyond a 16-bit level
    // A fresh grid so the second build writes onto empty cells.
    grid = MemoryGrid(30, 10);
    build();
    for (int text = 1; text <= 13; ++text) {
        EXPECT_EQ(session.PrescriptionTexts[text], NotAllowed) << text;
    }
    // Only the two Omkars, as every text is still NotAllowed.
    EXPECT_EQ(entries(), 2);
}

TEST_F(ProgramTableTest, LevelCodesReadAsTheirTexts)
{
    prescribe(200);
    prescribe(1, 300);
    prescribe(2, 400);
    prescribe(6, 300);
    prescribe(5, 400);
    // PProgram alone writes the texts; no grid is needed.
    PProgram(session);
    const auto& texts = session.PrescriptionTexts;
    EXPECT_EQ(texts[1], QStringLiteral("3 Repetitions."));
    EXPECT_EQ(texts[2], QStringLiteral("2 Repetitions."));
    EXPECT_EQ(texts[3], QStringLiteral("1 Repetition."));
    EXPECT_EQ(texts[5], QStringLiteral("30 Seconds."));
    EXPECT_EQ(texts[6], QStringLiteral("60 Seconds."));
    EXPECT_EQ(texts[13], QStringLiteral("1 Repetition."));
    prescribe(13, 200);
    prescribe(5, 200);
    PProgram(session);
    // Technique 5 reads 30 seconds at code 400 and 15 seconds at code 200.
    EXPECT_EQ(texts[5], QStringLiteral("15 Seconds."));
}

TEST_F(ProgramTableTest, DoGroupReadsItsVariantsAndBoldsTheTimeOfLevelsAboveZero)
{
    // A table used without BuildProgramGrid, to call DoGroup directly.
    ProgramTable program(grid, session);
    // DoGroup takes the row and the level each as a number or as text.
    program.DoGroup(QStringLiteral("7"), 2);
    program.DoGroup(8, QStringLiteral("0"));
    EXPECT_EQ(grid.sheet().outlineLevel(7), 2);
    // A level above zero sets row 7's outline level to 2 and bolds its time cell.
    EXPECT_EQ(grid.cell(Grid::Property::FontBold, 7, 5), QVariant(true));
    EXPECT_EQ(grid.sheet().outlineLevel(8), 0);
    EXPECT_FALSE(grid.cell(Grid::Property::FontBold, 8, 5).isValid());
    // Row 9 was never grouped and reads -1.
    EXPECT_EQ(grid.sheet().outlineLevel(9), -1);
}

TEST_F(ProgramTableTest, ALongerEarlierPlaylistLeavesNothingBehind)
{
    prescribe(200);
    build();
    prescribe(100);
    grid = MemoryGrid(30, 10);
    // The second build has two entries and must clear the captions the first build left in entries
    // 3 to 19.
    build();
    EXPECT_EQ(entries(), 2);
    for (int entry = 3; entry <= 19; ++entry) {
        EXPECT_TRUE(session.PlaylistCaptions[entry].isEmpty()) << entry;
    }
}

TEST(LoadProgramRecordTest, CopiesAllTwentyTwoSlots)
{
    Session session;
    for (int slot = 0; slot <= 22; ++slot) {
        // Slots 0 to 22 are filled; only 0 to 21 are checked as copied.
        session.UserAsanaRow[slot] = slot * 10;
    }
    LoadProgramRecord(session);
    for (int slot = 0; slot <= 21; ++slot) {
        EXPECT_EQ(session.ProgramRecord[slot], QVariant(slot * 10)) << slot;
    }
}

} // namespace
