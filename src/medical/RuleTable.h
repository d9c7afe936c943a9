#pragma once

#include <array>
#include <optional>

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class CourseFiles;
class QIODevice;

// The rule table: for each answer column 0..49 and technique index 0..18 (technique
// k is index k - 1) one line of the course file WinSys007.dll, or nothing where the file did not
// reach. The questionnaire loads it each time it opens and looks cells up as level codes.
class RuleTable {
public:
    static constexpr int kColumns = 50;
    static constexpr int kTechniques = 19;
    static constexpr int kCells = kColumns * kTechniques; // 950 lines fill every cell

    // A cell keeps at most kTextCap characters of its line as text, while its level code is read
    // from the whole line, so blanks around a number may be of any length.
    // The reader looks at no more than kByteBudget bytes, so a damaged or hostile file costs
    // bounded time and memory; a course file of 950 short lines is a few kilobytes.
    static constexpr int kTextCap = 256;
    static constexpr qint64 kByteBudget = qint64{4} << 20;

    // All cells empty (not reached).
    RuleTable() = default;

    // The level code of a cell, as the questionnaire and the prescription read it:
    // - a cell the file did not reach gives 0;
    // - a cell whose line is a decimal integer in signed 16-bit range, blanks (spaces, tabs) of
    //   any length around it allowed, gives that number;
    // - any other line (an empty line, letters, "3.5", "40000"), the line at which the reader
    //   stopped because its byte budget ran out, and a column or technique index outside the
    //   table give nothing: the caller keeps its value.
    std::optional<qint16> value(int column, int technique) const;

    // The text of a cell (Latin-1, without its line end, its first kTextCap characters); nothing
    // when the file did not reach it or the indexes lie outside the table.
    std::optional<QString> text(int column, int technique) const;

    // How many lines the last load stored (0..950).
    int linesRead() const { return linesRead_; }

    // Empties every cell (previous contents discarded).
    void clear();

    // clear(), then fills the cells from the bytes of a rule table file in file order: line n
    // (from 0) is column n / 19, technique index n % 19; lines after the 950th are not used.
    // Line ends: in a file that holds a CR anywhere (within the bytes the reader looks at), CR LF
    // and a lone CR end a line, and a lone LF is part of the line; a file without any CR (as
    // written on Linux) has its lines ended by LF. A last line without an end counts when the
    // file ends there. Only the first kByteBudget bytes are read; bytes beyond them mean that the
    // file goes on, so a line the budget ends in is stored without a value and reading stops.
    void parse(QByteArrayView bytes);

    // parse() of what the device delivers, up to the byte budget and one byte more to see
    // whether the file goes on. The device must be open for reading (else the table is only
    // cleared); whatever it cannot deliver is treated as the end of the file.
    void load(QIODevice& device);

private:
    struct Cell {
        QString text;
        std::optional<qint16> value;
        bool reached = false;
    };
    void store(QByteArrayView line, bool whole);
    static bool contains(int column, int technique)
    {
        return column >= 0 && column < kColumns && technique >= 0 && technique < kTechniques;
    }
    const Cell& cell(int column, int technique) const
    {
        return cells_[static_cast<std::size_t>(column * kTechniques + technique)];
    }

    std::array<Cell, kCells> cells_{};
    int linesRead_ = 0;
};

// A line's text as a level code: blanks (space, tab) of any length, an optional sign, one or
// more decimal digits, blanks, in the range -32768..32767; nothing otherwise.
std::optional<qint16> ParseLevelCode(QStringView text);

// The course path of the rule table file: the program folder without a trailing backslash
// followed by "\Courses\WinSys007.dll".
QString ruleTablePath(const QString& appPath);

// LoadRuleTable: clears the table and fills it from WinSys007.dll in the course
// folder. Never shows a message: a missing or unreadable file leaves the table cleared (every
// lookup 0). Returns whether a file was found and read, for callers that care; the questionnaire
// does not.
bool LoadRuleTable(RuleTable& table, const CourseFiles& files);
