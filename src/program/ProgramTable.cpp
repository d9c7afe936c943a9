/*
 * Turns a user's prescription into the personal program table and the session's playlist. PProgram
 * reads level codes from ProgramRecord, stores their texts in PrescriptionTexts and regroups them
 * into ProgramGroups, counting barred texts and marking wholly barred groups as skipped.
 * BuildProgramGrid then writes title rows, an opening Omkar, one block per group that is not
 * skipped, and a closing Omkar. Each technique row also passes through writeTechnique, which
 * appends to the playlist and to entrySeconds_ for the total time. The groups from PProgram must
 * be ready before BuildProgramGrid runs.
 */
#include "program/ProgramTable.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/Session.h"
#include "grids/Grid.h"

namespace {
constexpr BgrColor kBlack = 0x000000;
constexpr BgrColor kBlue = 0xFF0000;
// Stands before every technique's name in the table.
const QString NamePad = QStringLiteral("       ");

// slot indexes ProgramRecord; practice, Repetitions or Seconds, is passed to levelText together
// with the code.
struct TextSource {
    int slot; // of ProgramRecord
    Practice practice;
};

// PrescriptionTexts 1 to 13 and the technique each one reads.
constexpr TextSource kTextSources[13] = {
    {9, Practice::Repetitions}, // Tadasana
    {10, Practice::Repetitions}, // Tiryak Tadasana
    {11, Practice::Repetitions}, // Katichakrasana
    {12, Practice::Repetitions}, // Hastapadasana
    {14, Practice::Seconds}, // Veerasana
    {13, Practice::Seconds}, // Trikonasana
    {15, Practice::Repetitions}, // Janusanchalana I
    {16, Practice::Repetitions}, // Janusanchalana II
    {17, Practice::Repetitions}, // Janusanchalana III
    {18, Practice::Repetitions}, // Chakrasana I
    {19, Practice::Repetitions}, // Chakrasana II
    {20, Practice::Repetitions}, // Chakrasana III
    {21, Practice::Repetitions}, // Vajrasana (chain)
};

bool allowed(const QString& text)
{
    return text != NotAllowed;
}
} // namespace

// One row of the program: the name shown, its time, and its playlist entry.
struct ProgramItem {
    // Source text for QCoreApplication::translate in the ProgramTable context, marked with
    // QT_TRANSLATE_NOOP.
    const char* name;
    const char* time;
    // The same length as time, in seconds, summed for the total: 150 matches "02:30".
    qint16 seconds;
    const char* file;
    const char* caption;
};

namespace {
constexpr ProgramItem kOmkar{QT_TRANSLATE_NOOP("ProgramTable", "Omkar (5 Times)"), "02:00", 120,
    "\\Courses\\Course7\\om_chanting\\OM_Learn.wma", "Omkar Chanting"};
constexpr ProgramItem kTadasana{QT_TRANSLATE_NOOP("ProgramTable", "Tadasana"), "02:00", 120,
    "\\Courses\\Course7\\yogasana\\tadasana.avi", "Tadasana"};
constexpr ProgramItem kTiryakTadasana{QT_TRANSLATE_NOOP("ProgramTable", "Tiryak Tadasana"), "02:30",
    150, "\\Courses\\Course7\\yogasana\\tiryaktadasana.avi", "Tiryak Tadasana"};
constexpr ProgramItem kKatichakrasana{QT_TRANSLATE_NOOP("ProgramTable", "Kati Chakrasana"), "01:50",
    110, "\\Courses\\Course7\\yogasana\\katichakrasana.avi", "Kati Chakrasana"};
constexpr ProgramItem kHastapadasana{QT_TRANSLATE_NOOP("ProgramTable", "Hastapadasana"), "01:50",
    110, "\\Courses\\Course7\\yogasana\\Hastapadasana.avi", "Hastapadasana"};
constexpr ProgramItem kJanusanchalana[3] = {
    {QT_TRANSLATE_NOOP("ProgramTable", "Janusanchalana Type I"), "03:00", 180,
        "\\Courses\\Course7\\yogasana\\janusanchalanaI.avi", "Janusanchalana Type I"},
    {QT_TRANSLATE_NOOP("ProgramTable", "Janusanchalana Type II"), "02:30", 150,
        "\\Courses\\Course7\\yogasana\\janusanchalanaII.avi", "Janusanchalana Type II"},
    {QT_TRANSLATE_NOOP("ProgramTable", "Janusanchalana Type III"), "03:00", 180,
        "\\Courses\\Course7\\yogasana\\janusanchalanaIII.avi", "Janusanchalana Type III"},
};
constexpr ProgramItem kChakrasana[3] = {
    {QT_TRANSLATE_NOOP("ProgramTable", "Chakrasana Type I"), "02:00", 120,
        "\\Courses\\Course7\\yogasana\\chakrasanaI.avi", "Chakrasana Type I"},
    {QT_TRANSLATE_NOOP("ProgramTable", "Chakrasana Type II"), "02:00", 120,
        "\\Courses\\Course7\\yogasana\\chakrasanaII.avi", "Chakrasana Type II"},
    {QT_TRANSLATE_NOOP("ProgramTable", "Chakrasana Type III"), "02:00", 120,
        "\\Courses\\Course7\\yogasana\\chakrasanaIII.avi", "Chakrasana Type III"},
};
constexpr ProgramItem kVeerasana{QT_TRANSLATE_NOOP("ProgramTable", "Veerasana"), "03:15", 195,
    "\\Courses\\Course7\\yogasana\\veerasana.avi", "Veerasana"};
constexpr ProgramItem kTrikonasana{QT_TRANSLATE_NOOP("ProgramTable", "Trikonasana"), "03:15", 195,
    "\\Courses\\Course7\\yogasana\\trikonasana.avi", "Trikonasana"};
constexpr ProgramItem kVajrasana{QT_TRANSLATE_NOOP("ProgramTable", "Vajrasana (Chain)"), "08:30",
    510, "\\Courses\\Course7\\yogasana\\vajrasana(chain).avi", "Vajrasana (Chain)"};
constexpr ProgramItem kShavasana{QT_TRANSLATE_NOOP("ProgramTable", "Shavasana"), "01:00", 60,
    "\\Courses\\Course7\\shavasana\\Shavasana.avi", "Shavasana"};

// Of three types of which `barred` are barred, the one the program table shows: Type I when two
// are barred, Type II when one is, Type III when none is; none when all three are.
int shownType(qint16 barred)
{
    // Negative counts also give 0, so callers test for a positive result before indexing.
    return barred >= 0 && barred <= 2 ? 3 - barred : 0;
}
} // namespace

ProgramGroups PProgram(ProgramState& program)
{
    for (int i = 1; i <= 13; ++i) {
        const TextSource& source = kTextSources[i - 1];
        bool read = false;
        // A slot that does not parse, or parses outside the qint16 range, yields an empty text, as
        // does an unknown code in levelText; either way the earlier PrescriptionTexts entry stays.
        const int code = program.ProgramRecord[source.slot].toInt(&read);
        const QString text =
            read && code >= -32768 && code <= 32767 ? levelText(code, source.practice) : QString();
        if (!text.isEmpty()) {
            program.PrescriptionTexts[i] = text;
        }
    }
    const auto& texts = program.PrescriptionTexts;
    ProgramGroups groups;
    // Texts 1 to 4 form group 1, 7 to 12 group 2, 5 and 6 group 3, and 13 group 4, following the
    // order of kTextSources.
    for (int i = 1; i <= 4; ++i) {
        groups.Group1Text[i] = texts[i];
    }
    for (int i = 1; i <= 6; ++i) {
        groups.Group2Text[i] = texts[6 + i];
    }
    groups.Group3Text[1] = texts[5];
    groups.Group3Text[2] = texts[6];
    groups.Group4Text = texts[13];

    // A text counts as barred only when it equals NotAllowed exactly; an empty text counts as
    // allowed.
    const auto barred = [](const QString& text) { return text == NotAllowed ? 1 : 0; };
    int group1 = 0;
    for (int i = 1; i <= 4; ++i) {
        group1 += barred(groups.Group1Text[i]);
    }
    // JanuBarred sums group 2 texts 1 to 3 and ChakraBarred texts 4 to 6; both start at 0 from the
    // struct's defaults.
    for (int i = 1; i <= 3; ++i) {
        groups.JanuBarred = static_cast<qint16>(groups.JanuBarred + barred(groups.Group2Text[i]));
        groups.ChakraBarred =
            static_cast<qint16>(groups.ChakraBarred + barred(groups.Group2Text[3 + i]));
    }
    // A group is skipped only when every one of its texts is barred: 4 for group 1, all 6 for
    // group 2, both for group 3.
    groups.Group1Skipped = group1 == 4;
    groups.Group2Skipped = groups.JanuBarred + groups.ChakraBarred == 6;
    groups.Group3Skipped = barred(groups.Group3Text[1]) + barred(groups.Group3Text[2]) == 2;
    groups.Group4Skipped = barred(groups.Group4Text) == 1;
    return groups;
}

ProgramTable::ProgramTable(Grid& flex, Session& session) : flex_(flex), session_(session) { }

void ProgramTable::DoGroup(const QVariant& row, const QVariant& level)
{
    // toInt gives 0 for a value that does not convert, so a bad row means row 0 and a bad level
    // means level 0.
    const int r = row.toInt();
    const auto outline = static_cast<qint16>(level.toInt());
    flex_.setGroupRow(r, outline);
    if (outline != 0) {
        // TimeColumn is a double, cast here to the column index 5.
        flex_.setCell(Grid::Property::FontBold, r, static_cast<int>(TimeColumn), true);
    }
}

int ProgramTable::roundedMinutes(int seconds)
{
    int minutes = seconds / 60;
    const int rest = seconds % 60;
    // Halves go to the even minute: 150 s is 2 with 30 left and stays 2, 210 s is 3 with 30 left
    // and becomes 4, and 95 s becomes 2.
    if (rest > 30 || (rest == 30 && minutes % 2 == 1)) {
        ++minutes;
    }
    return minutes;
}

void ProgramTable::writeTechnique(int row, const ProgramItem& item)
{
    using P = Grid::Property;
    // The name is translated at write time and padded, so techniques sit indented under their
    // group header.
    flex_.setCell(
        P::Text, row, 1, NamePad + QCoreApplication::translate("ProgramTable", item.name));
    flex_.setCell(P::Alignment, row, 1, QVariant::fromValue(CellAlign::Left));
    flex_.setCell(P::Text, row, static_cast<int>(TimeColumn), QString::fromUtf8(item.time));
    // The playlist has nineteen places; a program never needs more than fifteen.
    if (entries_ < 19) {
        // entries_ is raised first, so playlist entries are one-based and entries_ ends up as the
        // count.
        ++entries_;
        session_.PlaylistFiles[entries_] = QString::fromUtf8(item.file);
        session_.PlaylistCaptions[entries_] = QString::fromUtf8(item.caption);
        entrySeconds_[entries_] = item.seconds;
    }
}

void ProgramTable::writeHeader(int row, const QString& name, const QString& time)
{
    using P = Grid::Property;
    flex_.setCell(P::Text, row, 1, name);
    flex_.setCell(P::Alignment, row, 1, QVariant::fromValue(CellAlign::Left));
    flex_.setCell(P::Text, row, static_cast<int>(TimeColumn), time);
}

void ProgramTable::topBorder(int row, int col, BgrColor color)
{
    // select moves the grid's selection to this one cell, setCellBorder acts on that selection,
    // and the selection is left there.
    flex_.select(row, col);
    flex_.setCellBorder(color, 0, 1, 0, 0, 0, 0);
}

int ProgramTable::block1(int row, const ProgramGroups& groups)
{
    writeHeader(row, QCoreApplication::translate("ProgramTable", "Group 1"), QStringLiteral(" "));
    const ProgramItem* items[4] = {&kTadasana, &kTiryakTadasana, &kKatichakrasana, &kHastapadasana};
    // Each technique keeps a fixed row, row + i, left blank when barred. From row 6 the header is
    // at 6, techniques at 7 to 10, Shavasana at 11, and the next block starts at 12.
    for (int i = 1; i <= 4; ++i) {
        if (allowed(groups.Group1Text[i])) {
            writeTechnique(row + i, *items[i - 1]);
        }
    }
    writeTechnique(row + 5, kShavasana);
    return row + 6;
}

int ProgramTable::block2(int row, const ProgramGroups& groups)
{
    writeHeader(row, QCoreApplication::translate("ProgramTable", "Group 2"), QStringLiteral(" "));
    int next = row + 1;
    // Only one type of each technique is shown. With JanuBarred 1, type II is written when
    // Group2Text[2] is allowed; if type II is the barred one, no Janusanchalana row is written.
    const int janu = shownType(groups.JanuBarred);
    if (janu > 0 && allowed(groups.Group2Text[janu])) {
        writeTechnique(next++, kJanusanchalana[janu - 1]);
    }
    const int chakra = shownType(groups.ChakraBarred);
    if (chakra > 0 && allowed(groups.Group2Text[3 + chakra])) {
        writeTechnique(next++, kChakrasana[chakra - 1]);
    }
    // Rows are packed here, so Shavasana follows the last technique written, yet the returned row
    // is always row + 4, whatever was written.
    writeTechnique(next, kShavasana);
    return row + 4;
}

int ProgramTable::block3(int row, const ProgramGroups& groups)
{
    writeHeader(row, QCoreApplication::translate("ProgramTable", "Group 3"), QStringLiteral(" "));
    if (allowed(groups.Group3Text[1])) {
        writeTechnique(row + 1, kVeerasana);
    }
    if (allowed(groups.Group3Text[2])) {
        writeTechnique(row + 2, kTrikonasana);
    }
    writeTechnique(row + 3, kShavasana);
    return row + 4;
}

int ProgramTable::block4(int row)
{
    writeHeader(row, QCoreApplication::translate("ProgramTable", "Group 4"), QString());
    writeTechnique(row + 1, kVajrasana);
    writeTechnique(row + 2, kShavasana);
    return row + 3;
}

void ProgramTable::BuildProgramGrid(
    const ProgramGroups& groups, QDate today, const QImage& wallpaper)
{
    using P = Grid::Property;
    // Reset so that a rebuild starts the playlist at entry 1 and keeps no durations from an
    // earlier build.
    entries_ = 0;
    entrySeconds_.fill(0);

    TimeColumn = 5;
    for (int col = 0; col <= 5; ++col) {
        flex_.setColWidth(col, 150);
    }
    flex_.setColWidth(1, 800);
    flex_.applySheetStyle();
    // Turns bold off in column 5 from row 4 to the last row; DoGroup turns it back on for group
    // rows of a level other than 0.
    flex_.setCell(P::FontBold, 4, 5, flex_.rows() - 1, 5, false);

    flex_.setCell(P::Text, 1, 1, QCoreApplication::translate("ProgramTable", "Asana Program"));
    flex_.setCell(P::FontSize, 1, 1, 12.0);
    flex_.setCell(P::ForeColor, 1, 1, kBlue);
    flex_.setRowHeight(1, 300);
    flex_.setCell(P::Text, 2, 1, QCoreApplication::translate("ProgramTable", "(Max 1 Hr.)"));
    flex_.setCell(P::FontBold, 2, 1, false);
    flex_.setCell(P::FontItalic, 2, 1, true);
    flex_.setCell(P::Text, 2, 2,
        QCoreApplication::translate("ProgramTable", "As of %1   ")
            .arg(QLocale().toString(today, QStringLiteral("MMM dd, yyyy"))));
    flex_.setCell(P::Text, 3, 4, QCoreApplication::translate("ProgramTable", "Time (Minutes)"));
    flex_.setCell(P::ForeColor, 3, 1, kBlue);
    DoGroup(3, 0);
    flex_.setCell(P::Text, 3, 1,
        QCoreApplication::translate("ProgramTable", "Personal Yoga Program for  %1")
            .arg(session_.CurrentUserName));
    flex_.setCell(P::Text, 4, 1, QCoreApplication::translate("ProgramTable", "Preparation"));
    flex_.setCell(P::Text, 4, 5, QStringLiteral(" "));

    // The program opens with Omkar at row 5; the group blocks follow from row 6, each returning
    // the row where the next one starts.
    writeTechnique(5, kOmkar);
    int row = 6;
    if (!groups.Group1Skipped) {
        row = block1(row, groups);
    }
    if (!groups.Group2Skipped) {
        row = block2(row, groups);
    }
    if (!groups.Group3Skipped) {
        row = block3(row, groups);
    }
    if (!groups.Group4Skipped) {
        row = block4(row);
    }
    writeTechnique(row, kOmkar);
    // The record ends at the first empty file; earlier, longer programs leave nothing behind.
    for (int entry = entries_ + 1; entry <= 19; ++entry) {
        session_.PlaylistFiles[entry].clear();
        session_.PlaylistCaptions[entry].clear();
    }

    for (int col = 1; col <= 8; ++col) {
        topBorder(4, col, kBlack);
    }
    topBorder(6, 5, kBlue);
    // These border rows are fixed and stay the same whichever groups are skipped.
    for (int border : {12, 15, 22, 24}) {
        topBorder(border, 5, kBlack);
    }

    // Columns 1 and 5 are fitted to their text before spill is turned on; columns 4 and 6 are then
    // narrowed to 300.
    flex_.autoSize(1);
    flex_.autoSize(5);
    flex_.setSpill(true);
    flex_.setColWidth(4, 300);
    flex_.setColWidth(6, 300);
    flex_.setBackgroundPicture(wallpaper);

    // Unused entries are 0 after the fill above, so summing all 20 gives the program's length.
    // With every technique allowed and the type III rows shown, it is 2170 s, 36 min 10 s, which
    // rounds to 36.
    int seconds = 0;
    for (int entry = 1; entry <= 20; ++entry) {
        seconds += entrySeconds_[entry];
    }
    flex_.setCell(P::Text, 1, 2,
        QCoreApplication::translate("ProgramTable", "Total Time=%1 Min.")
            .arg(roundedMinutes(seconds)));
    flex_.setCell(P::Alignment, 1, 2, QVariant::fromValue(CellAlign::Left));
    flex_.setCell(P::FontSize, 1, 2, 8.0);
    flex_.setCell(P::ForeColor, 1, 2, kBlue);
}
