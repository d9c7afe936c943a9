/*
 * Checks RuleTable, which reads a rule file line by line into 50 columns of 19 technique cells,
 * filling one column before the next. Each cell keeps the line's text cut to kTextCap, and its
 * value is ParseLevelCode of the whole line, an optional signed 16-bit level code. LoadRuleTable
 * finds the file in the program's Courses folder. One line-end rule holds for the whole file: if
 * it contains any CR, lines end at CR LF or a lone CR and lone LFs stay in the text; otherwise
 * lines end at LF. Results are compared with referenceLines, a plain split of the whole text, on
 * input read in one go, in small TrickleDevice chunks and from random bytes. Reading stops after
 * kByteBudget bytes. Cells never reached read 0 with no text; lookups outside the table give no
 * value.
 */
#include <algorithm>
#include <cstring>
#include <iostream>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "core/CourseFiles.h"
#include "medical/RuleTable.h"

namespace {

// Lines "1" to "n", each ended by `eol`: line n (counting from 1) then holds the number n, so
// every cell shows which line filled it.
QByteArray numberedLines(int n, const QByteArray& eol = "\r\n")
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        bytes += QByteArray::number(i) + eol;
    }
    return bytes;
}

RuleTable tableFrom(QByteArray bytes)
{
    // The buffer reads the local copy taken by value, which lives until load has returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RuleTable table;
    table.load(buffer);
    return table;
}

// Hands out its bytes at most `chunk` at a time, as a pipe or a slow disk might, so that a CR LF
// pair falls on every possible read boundary.
class TrickleDevice : public QIODevice {
public:
    // Unbuffered makes QIODevice pass each read straight to readData instead of filling its own
    // buffer, so the chunk size reaches the reader unchanged.
    TrickleDevice(QByteArray data, qint64 chunk) : data_(std::move(data)), chunk_(chunk)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential, so the reader can neither seek back nor learn the size ahead of time.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 left = data_.size() - position_;
        // -1 once everything is handed out marks the end of input.
        if (left <= 0) {
            return -1;
        }
        // Each read gives the smallest of what was asked, the chunk and what is left; e.g. chunk 3
        // with 5 bytes left gives 3, then 2.
        const qint64 n = std::min({max, chunk_, left});
        std::memcpy(out, data_.constData() + position_, static_cast<size_t>(n));
        position_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 chunk_;
    qint64 position_ = 0;
};

// The table as the file describes it, worked out the plain way for comparison: split the whole text
// at CR LF or CR when it holds a CR, else at LF, and keep the first 950 lines.
QStringList referenceLines(const QByteArray& bytes)
{
    // Static, so each pattern is compiled once; CR LF is tried before a lone CR, so a pair counts
    // as one line end.
    static const QRegularExpression crEnd(QStringLiteral("\r\n|\r"));
    static const QRegularExpression lfEnd(QStringLiteral("\n"));
    // Latin-1 maps each byte to one character, so the split matches the table's own byte-wise
    // reading.
    QStringList lines = QString::fromLatin1(bytes).split(bytes.contains('\r') ? crEnd : lfEnd);
    if (lines.last().isEmpty()) {
        lines.removeLast(); // after the last line end, or an empty file
    }
    // At most kCells lines are kept, as the table keeps.
    return lines.mid(0, RuleTable::kCells);
}

void expectTableHoldsLines(const RuleTable& table, const QStringList& lines)
{
    ASSERT_EQ(table.linesRead(), lines.size());
    for (int n = 0; n < RuleTable::kCells; ++n) {
        // Line n fills column n / kTechniques, technique n % kTechniques; e.g. n = 38 is column 2,
        // technique 0.
        const int c = n / RuleTable::kTechniques;
        const int t = n % RuleTable::kTechniques;
        if (n < lines.size()) {
            const QString& line = lines[n];
            // The text is cut at kTextCap, but the value is parsed from the whole line.
            ASSERT_EQ(table.text(c, t), line.left(RuleTable::kTextCap)) << "line " << n;
            ASSERT_EQ(table.value(c, t), ParseLevelCode(line)) << "line " << n;
        } else {
            // Cells past the last line have no text and read 0.
            ASSERT_EQ(table.text(c, t), std::nullopt) << "line " << n;
            ASSERT_EQ(table.value(c, t), 0) << "line " << n;
        }
    }
}

void expectEveryLookupZero(const RuleTable& table)
{
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        for (int t = 0; t < RuleTable::kTechniques; ++t) {
            ASSERT_EQ(table.value(c, t), 0) << c << "," << t;
            ASSERT_EQ(table.text(c, t), std::nullopt) << c << "," << t;
        }
    }
}

// A program folder with a Courses folder, for LoadRuleTable.
class CourseFolder {
public:
    CourseFolder() { QDir(dir_.path()).mkpath(QStringLiteral("Courses")); }
    QString path(const QString& name = QStringLiteral("WinSys007.dll")) const
    {
        return dir_.path() + QStringLiteral("/Courses/") + name;
    }
    void write(const QByteArray& bytes, const QString& name = QStringLiteral("WinSys007.dll"))
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // CourseFiles is rooted at the temporary folder itself, not at its Courses subfolder.
    CourseFiles files() const { return CourseFiles(dir_.path()); }

private:
    // QTemporaryDir removes the folder and its files when the CourseFolder is destroyed.
    QTemporaryDir dir_;
};

// --- Order and size ----------------------------------------------------------------------------

TEST(RuleTable, ExactlyNineHundredFiftyLinesFillEveryCellColumnMajor)
{
    const RuleTable table = tableFrom(numberedLines(950));
    EXPECT_EQ(table.linesRead(), 950);
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        for (int t = 0; t < RuleTable::kTechniques; ++t) {
            // Line 19c + t + 1 holds column c, technique t + 1.
            ASSERT_EQ(table.value(c, t), 19 * c + t + 1) << c << "," << t;
        }
    }
}

TEST(RuleTable, FirstNineteenLinesAreColumnZero)
{
    const RuleTable table = tableFrom(numberedLines(950));
    for (int line = 1; line <= 19; ++line) {
        EXPECT_EQ(table.value(0, line - 1), line);
    }
    EXPECT_EQ(table.value(1, 0), 20);
}

TEST(RuleTable, ThirtyNinthLineIsColumnTwoTechniqueOne)
{
    const RuleTable table = tableFrom(numberedLines(950));
    EXPECT_EQ(table.value(2, 0), 39); // question 1, answer "Never", technique 1
    EXPECT_EQ(table.text(2, 0), QStringLiteral("39"));
    EXPECT_EQ(table.value(49, 18), 950);
}

TEST(RuleTable, LinesAfterTheNineHundredFiftiethAreNotUsed)
{
    const RuleTable first950 = tableFrom(numberedLines(950));
    for (const QByteArray& extra : {QByteArray("9999\r\n"), QByteArray("9999"),
             numberedLines(2000).mid(numberedLines(950).size())}) {
        const RuleTable longer = tableFrom(numberedLines(950) + extra);
        EXPECT_EQ(longer.linesRead(), 950);
        for (int c = 0; c < RuleTable::kColumns; ++c) {
            for (int t = 0; t < RuleTable::kTechniques; ++t) {
                ASSERT_EQ(longer.text(c, t), first950.text(c, t));
                ASSERT_EQ(longer.value(c, t), first950.value(c, t));
            }
        }
    }
}

TEST(RuleTable, ShortFileLeavesTheRestReadingZero)
{
    // 40 lines reach column 2, technique 1 (19 * 2 + 1 + 1 = 40); the next cell was never filled,
    // so it reads 0 with no text.
    const RuleTable table = tableFrom(numberedLines(40));
    EXPECT_EQ(table.value(2, 1), 40);
    EXPECT_EQ(table.value(2, 2), 0);
    EXPECT_EQ(table.text(2, 2), std::nullopt);
    EXPECT_EQ(table.value(49, 18), 0);
}

TEST(RuleTable, EmptyFileGivesZeroEverywhere)
{
    const RuleTable table = tableFrom(QByteArray());
    EXPECT_EQ(table.linesRead(), 0);
    expectEveryLookupZero(table);
}

TEST(RuleTable, BlankLineKeepsItsCellAndGivesNoValue)
{
    QByteArray bytes;
    for (int i = 1; i <= 950; ++i) {
        // A blank line still takes its place, so later lines are not shifted; its text is empty
        // rather than absent and its value absent, while its neighbours read 99 and 101.
        bytes += (i == 100 ? QByteArray() : QByteArray::number(i)) + "\r\n";
    }
    const RuleTable table = tableFrom(bytes);
    // Line 100 is column 5, technique index 4.
    EXPECT_EQ(table.text(5, 4), QString());
    EXPECT_EQ(table.value(5, 4), std::nullopt);
    EXPECT_EQ(table.value(5, 3), 99);
    EXPECT_EQ(table.value(5, 5), 101);
    EXPECT_EQ(table.value(49, 18), 950);
}

TEST(RuleTable, OutsideTheTableGivesNoValue)
{
    const RuleTable table = tableFrom(numberedLines(950));
    // Outside 0..49 and 0..18, text and value are both absent, even in an empty table whose
    // in-range cells read 0.
    for (auto [c, t] : {std::pair{-1, 0}, {50, 0}, {0, -1}, {0, 19}, {1000, 1000}}) {
        EXPECT_EQ(table.value(c, t), std::nullopt) << c << "," << t;
        EXPECT_EQ(table.text(c, t), std::nullopt) << c << "," << t;
    }
    const RuleTable empty;
    EXPECT_EQ(empty.value(50, 0), std::nullopt);
    EXPECT_EQ(empty.value(49, 18), 0);
}

TEST(RuleTable, LoadDiscardsThePreviousContents)
{
    RuleTable table = tableFrom(numberedLines(950));
    // A second load replaces everything: only one line is read and the far cells lose their old
    // text.
    QByteArray shorter = "7\r\n";
    QBuffer buffer(&shorter);
    buffer.open(QIODevice::ReadOnly);
    table.load(buffer);
    EXPECT_EQ(table.linesRead(), 1);
    EXPECT_EQ(table.value(0, 0), 7);
    EXPECT_EQ(table.value(0, 1), 0);
    EXPECT_EQ(table.text(49, 18), std::nullopt);
}

TEST(RuleTable, DeviceNotOpenLeavesTheTableCleared)
{
    RuleTable table = tableFrom(numberedLines(950));
    // A QBuffer that was never opened: load ends with the table cleared, not holding the old
    // lines.
    QBuffer closed;
    table.load(closed);
    expectEveryLookupZero(table);
}

// --- Line ends ---------------------------------------------------------------------------------

struct LineEndCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const LineEndCase& example, std::ostream* os)
{
    *os << example.name;
}

class RuleTableLineEnds : public testing::TestWithParam<LineEndCase> { };

TEST_P(RuleTableLineEnds, SplitsAsDocumented)
{
    const LineEndCase& example = GetParam();
    expectTableHoldsLines(tableFrom(example.bytes), example.lines);
    // Whatever the reads' sizes, the same lines.
    for (qint64 chunk = 1; chunk <= 4; ++chunk) {
        TrickleDevice device(example.bytes, chunk);
        RuleTable table;
        table.load(device);
        expectTableHoldsLines(table, example.lines);
    }
}

// Test names come from each case's name. LfBeforeTheFirstCr shows that the rule covers the whole
// file: a later CR turns the earlier LFs into text. An unended final line still counts, but
// nothing after the last line end adds no line.
INSTANTIATE_TEST_SUITE_P(, RuleTableLineEnds,
    testing::Values(LineEndCase{"CrLf", "200\r\n300\r\n", {"200", "300"}},
        LineEndCase{"LoneCr", "200\r300\r", {"200", "300"}},
        // A file without any CR, as written on Linux.
        LineEndCase{"LfWithoutAnyCr", "200\n300\n", {"200", "300"}},
        LineEndCase{"LfLastLineWithoutEnd", "200\n\n300", {"200", "", "300"}},
        // Once a file holds a CR, a lone LF is part of its line, wherever it stands.
        LineEndCase{"LfInsideACrLfLine", "300\r\n4\n00\r\n", {"300", "4\n00"}},
        LineEndCase{"LfBeforeTheFirstCr", "1\n2\n3\r\n4\r\n", {"1\n2\n3", "4"}},
        LineEndCase{"Mixed", "1\r\n2\r3\n4\r\n5", {"1", "2", "3\n4", "5"}},
        LineEndCase{"LastLineWithoutEnd", "200\r\n300", {"200", "300"}},
        LineEndCase{"CrCrIsTwoLines", "1\r\r2\r\n", {"1", "", "2"}},
        LineEndCase{"LfCrIsOneLineEnd", "1\n\r2\r\n", {"1\n", "2"}},
        LineEndCase{"CrLfLfStartsALine", "1\r\n\n2\r\n", {"1", "\n2"}},
        LineEndCase{"OnlyALineEnd", "\r\n", {""}},
        LineEndCase{"BlankLinesAtTheStart", "\r\n\n\r5\r\n", {"", "\n", "5"}}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return info.param.name; });

TEST(RuleTable, CrLfSplitAcrossTheReadersOwnBufferIsOneLineEnd)
{
    // Put the CR at every offset around 8 KiB and 16 KiB, where a reader's buffer may end.
    for (int crAt : {8190, 8191, 8192, 16383, 16384}) {
        QByteArray bytes;
        bytes += QByteArray(crAt, ' ') + "\r\n"; // line 1: blanks only
        bytes += "123\r\n";
        const RuleTable table = tableFrom(bytes);
        // Line 1 is blanks only, so no value; what matters is that line 2 follows it.
        EXPECT_EQ(table.linesRead(), 2) << crAt;
        EXPECT_EQ(table.value(0, 1), 123) << crAt;
        EXPECT_EQ(table.text(0, 2), std::nullopt) << crAt;
    }
    // And with ordinary lines filling the buffer up to the boundary (11 bytes each, so that
    // fewer than 950 of them reach it).
    for (int pad = 0; pad < 6; ++pad) {
        QByteArray bytes;
        int lines = 0;
        // 11-byte lines are added while at least 24 bytes remain before 8191, leaving room for a
        // filler of 2s that puts the CR at 8191 - pad.
        while (bytes.size() + 24 < 8191) {
            bytes += "        1\r\n";
            ++lines;
        }
        const int last = 8191 - pad - static_cast<int>(bytes.size());
        ASSERT_GE(last, 0);
        bytes += QByteArray(last, '2'); // the CR lands at 8191 - pad
        bytes += "\r\n9\r\n";
        const QStringList expected = referenceLines(bytes);
        // The filler lines, the line of 2s and the final "9".
        ASSERT_EQ(expected.size(), lines + 2);
        expectTableHoldsLines(tableFrom(bytes), expected);
    }
}

TEST(RuleTable, AgreesWithThePlainSplitOnRandomInput)
{
    // A fixed seed, so a failing round repeats.
    std::mt19937 random(20261213);
    // Line ends, digits, sign, blanks, a letter, a high Latin-1 byte and NUL, so random text
    // reaches every splitting and parsing branch.
    const char alphabet[] = {'\r', '\n', '1', '2', '-', ' ', '\t', 'x', '\xE9', '\0'};
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 3000);
    std::uniform_int_distribution<int> chunk(1, 17);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            bytes += alphabet[pick(random)];
        }
        SCOPED_TRACE(round);
        expectTableHoldsLines(tableFrom(bytes), referenceLines(bytes));
        // The same bytes through a random chunk size of 1..17.
        TrickleDevice device(bytes, chunk(random));
        RuleTable table;
        table.load(device);
        expectTableHoldsLines(table, referenceLines(bytes));
    }
}

// --- Values ------------------------------------------------------------------------------------

struct ValueCase {
    const char* text;
    std::optional<qint16> value;
};

// Percent-encodes all but a few printable marks, so tabs, high bytes and NUL print readably in
// test names.
void PrintTo(const ValueCase& example, std::ostream* os)
{
    *os << '"' << QByteArray(example.text).toPercentEncoding(" +-.,&").constData() << '"';
}

class RuleTableValues : public testing::TestWithParam<ValueCase> { };

TEST_P(RuleTableValues, ReadsTheTextAsALevelCode)
{
    const ValueCase& example = GetParam();
    EXPECT_EQ(ParseLevelCode(QString::fromLatin1(example.text)), example.value);
    // The same through a file: the cell of line 2, with lines around it.
    const RuleTable table = tableFrom(QByteArray("300\r\n") + example.text + "\r\n400\r\n");
    EXPECT_EQ(table.value(0, 1), example.value);
    EXPECT_EQ(table.value(0, 0), 300);
    EXPECT_EQ(table.value(0, 2), 400);
}

// Accepted: an optional sign, leading zeros and blanks or tabs around the digits, within
// -32768..32767. Refused: overflow in either direction, empty or blank text, a lone sign, trailing
// letters, decimals, separators, inner blanks, exponent and hex forms, and a high Latin-1 byte.
INSTANTIATE_TEST_SUITE_P(, RuleTableValues,
    testing::Values(ValueCase{"100", 100}, ValueCase{"200", 200}, ValueCase{"0", 0},
        ValueCase{"-1", -1}, ValueCase{"+5", 5}, ValueCase{"-0", 0}, ValueCase{"00300", 300},
        ValueCase{" 200", 200}, ValueCase{"200  ", 200}, ValueCase{"\t 400 \t", 400},
        ValueCase{"32767", 32767}, ValueCase{"-32768", -32768}, ValueCase{"32768", std::nullopt},
        ValueCase{"-32769", std::nullopt}, ValueCase{"65536", std::nullopt},
        ValueCase{"99999999999999999999999", std::nullopt}, ValueCase{"", std::nullopt},
        ValueCase{"   ", std::nullopt}, ValueCase{"-", std::nullopt},
        ValueCase{"abc", std::nullopt}, ValueCase{"200a", std::nullopt},
        ValueCase{"3.5", std::nullopt}, ValueCase{"1,000", std::nullopt},
        ValueCase{"1 2", std::nullopt}, ValueCase{"- 1", std::nullopt},
        ValueCase{"1e2", std::nullopt}, ValueCase{"&H10", std::nullopt},
        ValueCase{"0x10", std::nullopt},
        ValueCase{"\xB2", std::nullopt} /* superscript two in Latin-1 */));

TEST(RuleTable, NonAsciiDigitsAreNotNumbers)
{
    // Only ASCII 0-9 count as digits, and a no-break space is not a blank that gets skipped.
    EXPECT_EQ(ParseLevelCode(u"\u0663\u0660\u0660"), std::nullopt); // Arabic-Indic 300
    EXPECT_EQ(ParseLevelCode(u"\uFF13\uFF10\uFF10"), std::nullopt); // full-width 300
    EXPECT_EQ(ParseLevelCode(u"\u00A0300"), std::nullopt); // no-break space
}

TEST(RuleTable, TextIsLatinOne)
{
    // Each byte becomes the character with the same code, so 0xE9 reads as é and 0xFF as ÿ.
    const RuleTable table = tableFrom("caf\xE9\r\n\xFF\r\n");
    EXPECT_EQ(table.text(0, 0), QString::fromUtf8("caf\u00E9"));
    EXPECT_EQ(table.text(0, 1), QString(QChar(0xFF)));
    EXPECT_EQ(table.value(0, 0), std::nullopt);
}

// --- Bounds ------------------------------------------------------------------------------------

TEST(RuleTable, LongLinesKeepTheirCapAsTextButReadWhole)
{
    const QByteArray blanks(300, ' ');
    // Five lines: a thousand 1s; 100 followed by 300 blanks; -200 between blank runs; 5000 zeros
    // then 300; and 4, blanks, x.
    const RuleTable table =
        tableFrom(QByteArray(1000, '1') + "\r\n" + "100" + blanks + "\r\n" + blanks + "-200" +
            blanks + "\r\n" + QByteArray(5000, '0') + "300\r\n" + "4" + blanks + "x\r\n");
    ASSERT_TRUE(table.text(0, 0).has_value());
    EXPECT_EQ(table.text(0, 0)->size(), RuleTable::kTextCap);
    EXPECT_EQ(table.value(0, 0), std::nullopt); // a thousand digits are no 16-bit number
    EXPECT_EQ(table.value(0, 1), 100);
    // The text is the line cut at kTextCap, trailing blanks included.
    EXPECT_EQ(table.text(0, 1), QString::fromLatin1("100" + blanks.left(RuleTable::kTextCap - 3)));
    EXPECT_EQ(table.value(0, 2), -200);
    EXPECT_EQ(table.value(0, 3), 300);
    EXPECT_EQ(table.value(0, 4), std::nullopt); // what lies beyond the cap still counts
}

TEST(RuleTable, WhereTheBudgetEndsInALineThatLineGivesNoValue)
{
    // Line 1 is blanks up to two bytes before the budget's end, so that the budget runs out
    // after the "1" of "100": that is no 1.
    const QByteArray first(RuleTable::kByteBudget - 3, ' ');
    // The first line plus CR LF use kByteBudget - 1 bytes, so the budget ends right after the "1"
    // of "100".
    const RuleTable cut = tableFrom(first + "\r\n100\r\n200\r\n");
    EXPECT_EQ(cut.linesRead(), 2);
    EXPECT_EQ(cut.value(0, 1), std::nullopt);
    EXPECT_EQ(cut.value(0, 2), 0); // never reached
    EXPECT_EQ(cut.text(0, 2), std::nullopt);

    // A file that ends right there ends its last line there too.
    const RuleTable ends = tableFrom(first + "\r\n1");
    EXPECT_EQ(ends.linesRead(), 2);
    EXPECT_EQ(ends.value(0, 1), 1);

    // And a line ended right at the budget's end is whole.
    const RuleTable whole = tableFrom(first.left(first.size() - 1) + "\r\n1\r" + "200\r\n");
    EXPECT_EQ(whole.linesRead(), 2);
    EXPECT_EQ(whole.value(0, 1), 1);
    EXPECT_EQ(whole.value(0, 2), 0);
}

TEST(RuleTable, ReadsNoMoreThanItsBudget)
{
    // 950 lines of "7" and 4999 blanks: more bytes than the budget allows.
    QByteArray bytes;
    // Each line is 5002 bytes.
    const QByteArray line = "7" + QByteArray(4999, ' ') + "\r\n";
    for (int i = 0; i < 950; ++i) {
        bytes += line;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RuleTable table;
    table.load(buffer);
    EXPECT_LE(buffer.pos(), RuleTable::kByteBudget + 1); // and one byte to see that it goes on
    // Lines that fit whole in the budget; the next one is cut, counted as read, and gives no
    // value.
    const int whole = static_cast<int>(RuleTable::kByteBudget / line.size());
    ASSERT_NE(RuleTable::kByteBudget % line.size(), 0) << "the budget must end inside a line";
    ASSERT_EQ(table.linesRead(), whole + 1);
    for (int n = 0; n < whole; ++n) {
        ASSERT_EQ(table.value(n / 19, n % 19), 7) << n;
    }
    EXPECT_EQ(table.value(whole / 19, whole % 19), std::nullopt);
    EXPECT_EQ(table.value(49, 18), 0); // never reached
}

TEST(RuleTable, AFullTableWithLongBlankRunsFitsTheBudget)
{
    QByteArray bytes;
    for (int i = 0; i < 950; ++i) {
        // 4405 bytes per line makes 4,184,750 in all, which the next line requires to be under
        // kByteBudget, so the table fills to its last cell.
        bytes += QByteArray(4000, ' ') + "300" + QByteArray(400, '\t') + "\r\n";
    }
    ASSERT_LT(bytes.size(), RuleTable::kByteBudget);
    EXPECT_EQ(tableFrom(bytes).value(49, 18), 300);
}

TEST(RuleTable, ACrAnywhereMakesLoneLfsPartOfTheirLines)
{
    // A Linux file fills the table; a CR after it makes all of it one line.
    const QByteArray lfLines = numberedLines(950, "\n");
    EXPECT_EQ(tableFrom(lfLines).value(49, 18), 950);
    // With a CR present, the 950 LF lines and the "1" become one line that is no number, and "2"
    // is line two.
    const RuleTable withCr = tableFrom(lfLines + "1\r\n2\r\n");
    EXPECT_EQ(withCr.linesRead(), 2);
    EXPECT_EQ(withCr.value(0, 0), std::nullopt);
    EXPECT_EQ(withCr.value(0, 1), 2);
    EXPECT_EQ(withCr.value(0, 2), 0);
}

// --- LoadRuleTable -----------------------------------------------------------------------------

TEST(LoadRuleTable, PathIsTheProgramFolderAndCoursesWinSys007)
{
    // The course file name is joined with backslashes; no second backslash follows a trailing one,
    // and a forward-slash folder still gets backslashes.
    EXPECT_EQ(ruleTablePath(QStringLiteral("C:\\Pravanta")),
        QStringLiteral("C:\\Pravanta\\Courses\\WinSys007.dll"));
    EXPECT_EQ(ruleTablePath(QStringLiteral("C:\\")), QStringLiteral("C:\\Courses\\WinSys007.dll"));
    EXPECT_EQ(ruleTablePath(QStringLiteral("/opt/pravanta")),
        QStringLiteral("/opt/pravanta\\Courses\\WinSys007.dll"));
}

TEST(LoadRuleTable, ReadsTheCourseFile)
{
    CourseFolder folder;
    folder.write(numberedLines(950));
    RuleTable table;
    EXPECT_TRUE(LoadRuleTable(table, folder.files()));
    EXPECT_EQ(table.value(2, 0), 39);
    EXPECT_EQ(table.value(49, 18), 950);
}

TEST(LoadRuleTable, MissingFileLeavesEveryLookupZero)
{
    CourseFolder folder;
    // Starting from a full table shows that a failed load clears it rather than keeping the old
    // lines.
    RuleTable table = tableFrom(numberedLines(950));
    EXPECT_FALSE(LoadRuleTable(table, folder.files()));
    expectEveryLookupZero(table);

    const CourseFiles nowhere(QStringLiteral("/nonexistent/pravanta"));
    table = tableFrom(numberedLines(950));
    EXPECT_FALSE(LoadRuleTable(table, nowhere));
    expectEveryLookupZero(table);
}

TEST(LoadRuleTable, EmptyFileLeavesEveryLookupZero)
{
    CourseFolder folder;
    // An empty file is found, so the load succeeds, but no cell gets a line.
    folder.write(QByteArray());
    RuleTable table = tableFrom(numberedLines(950));
    EXPECT_TRUE(LoadRuleTable(table, folder.files()));
    expectEveryLookupZero(table);
}

TEST(LoadRuleTable, AFolderOfThatNameIsNoTable)
{
    CourseFolder folder;
    // A folder with the file's name counts as no file: the load fails and the table is cleared.
    QDir().mkpath(folder.path());
    RuleTable table = tableFrom(numberedLines(950));
    EXPECT_FALSE(LoadRuleTable(table, folder.files()));
    expectEveryLookupZero(table);
}

TEST(LoadRuleTable, FindsTheFileWhateverTheCaseOfItsName)
{
    CourseFolder folder;
    // The name is looked up without regard to case.
    folder.write(numberedLines(950), QStringLiteral("winsys007.DLL"));
    RuleTable table;
    EXPECT_TRUE(LoadRuleTable(table, folder.files()));
    EXPECT_EQ(table.value(2, 0), 39);
}

TEST(LoadRuleTable, ReadingAgainSeesAChangedFile)
{
    CourseFolder folder;
    folder.write(numberedLines(950));
    RuleTable table;
    LoadRuleTable(table, folder.files());
    ASSERT_EQ(table.value(10, 10), 19 * 10 + 10 + 1);

    // The shorter file replaces the whole table, not only its first cells.
    folder.write("100\r\n-1\r\n");
    LoadRuleTable(table, folder.files());
    EXPECT_EQ(table.value(0, 0), 100);
    EXPECT_EQ(table.value(0, 1), -1);
    EXPECT_EQ(table.value(10, 10), 0); // the earlier contents are gone
    EXPECT_EQ(table.text(49, 18), std::nullopt);
}

TEST(LoadRuleTable, HugeFileWithoutLineBreaksLoadsAtOnceInBoundedMemory)
{
    CourseFolder folder;
    {
        QFile file(folder.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // qint64{2} << 30 is 2,147,483,648 bytes; resizing a fresh file gives zero bytes and no
        // line end.
        ASSERT_TRUE(file.resize(qint64{2} << 30)) << "cannot make a sparse 2 GB file here";
    }
    ASSERT_EQ(QFileInfo(folder.path()).size(), qint64{2} << 30);

    RuleTable table;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(LoadRuleTable(table, folder.files()));
    // nsecsElapsed counts nanoseconds, so dividing by 1000 gives microseconds.
    const qint64 elapsedUs = timer.nsecsElapsed() / 1000;
    std::cout << "[ measured ] loading a 2 GB rule table without line breaks took " << elapsedUs
              << " us\n";
    // Puts the time into the test report as well as on the console.
    RecordProperty("load_microseconds", static_cast<int>(elapsedUs));
    EXPECT_LT(elapsedUs, 250'000);

    // One line of NUL bytes, its text cut at the cap, no level code: reading stopped inside it.
    EXPECT_EQ(table.linesRead(), 1);
    ASSERT_TRUE(table.text(0, 0).has_value());
    EXPECT_EQ(table.text(0, 0)->size(), RuleTable::kTextCap);
    EXPECT_EQ(table.value(0, 0), std::nullopt);
    EXPECT_EQ(table.value(0, 1), 0);
    EXPECT_EQ(table.value(49, 18), 0);
}

} // namespace
