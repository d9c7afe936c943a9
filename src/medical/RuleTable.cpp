#include "medical/RuleTable.h"

#include <algorithm>
#include <limits>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include "platform/CourseFiles.h"

namespace {
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// Reads a level code one character at a time, so that a line of any length is read exactly in
// constant memory.
class LevelCodeReader {
public:
    void add(char16_t c)
    {
        const bool digit = c >= u'0' && c <= u'9';
        switch (state_) {
        case State::Leading:
            if (c == u'-' || c == u'+') {
                negative_ = c == u'-';
                state_ = State::Sign;
            } else if (digit) {
                addDigit(c);
            } else if (!isBlank(c)) {
                state_ = State::Invalid;
            }
            break;
        case State::Sign:
        case State::Digits:
            if (digit) {
                addDigit(c);
            } else if (state_ == State::Digits && isBlank(c)) {
                state_ = State::Trailing;
            } else {
                state_ = State::Invalid;
            }
            break;
        case State::Trailing:
            if (!isBlank(c)) {
                state_ = State::Invalid;
            }
            break;
        case State::Invalid:
            break;
        }
    }

    std::optional<qint16> value() const
    {
        if (state_ != State::Digits && state_ != State::Trailing) {
            return std::nullopt;
        }
        if (negative_) {
            return static_cast<qint16>(value_);
        }
        if (value_ < -std::numeric_limits<qint16>::max()) {
            return std::nullopt;
        }
        return static_cast<qint16>(-value_);
    }

private:
    enum class State { Leading, Sign, Digits, Trailing, Invalid };

    void addDigit(char16_t c)
    {
        // Accumulated as a negative number so that -32768 fits on the way; leading zeros of
        // any number never leave the range.
        value_ = value_ * 10 - (c - u'0');
        state_ = value_ < std::numeric_limits<qint16>::min() ? State::Invalid : State::Digits;
    }

    State state_ = State::Leading;
    bool negative_ = false;
    int value_ = 0;
};
} // namespace

// The line being read: its first TextCap bytes and its level code so far.
class RuleTable::Line {
public:
    void add(char b)
    {
        started_ = true;
        if (text_.size() < TextCap) {
            text_.append(b);
        }
        code_.add(static_cast<unsigned char>(b)); // Latin-1
    }
    bool started() const { return started_; }
    const QByteArray& text() const { return text_; }
    std::optional<qint16> value() const { return code_.value(); }
    void reset() { *this = Line{}; }

private:
    QByteArray text_;
    LevelCodeReader code_;
    bool started_ = false;
};

std::optional<qint16> ParseLevelCode(QStringView text)
{
    LevelCodeReader reader;
    for (const QChar c : text) {
        reader.add(c.unicode());
    }
    return reader.value();
}

std::optional<qint16> RuleTable::value(int column, int technique) const
{
    if (!contains(column, technique)) {
        return std::nullopt;
    }
    const Cell& c = cell(column, technique);
    return c.reached ? c.value : qint16{0};
}

std::optional<QString> RuleTable::text(int column, int technique) const
{
    if (!contains(column, technique) || !cell(column, technique).reached) {
        return std::nullopt;
    }
    return cell(column, technique).text;
}

void RuleTable::clear()
{
    cells_.fill(Cell{});
    linesRead_ = 0;
}

void RuleTable::store(Line& line, bool whole)
{
    Cell& c = cells_[static_cast<std::size_t>(linesRead_)];
    c.text = QString::fromLatin1(line.text());
    c.value = whole ? line.value() : std::nullopt;
    c.reached = true;
    ++linesRead_;
    line.reset();
}

void RuleTable::load(QIODevice& device)
{
    clear();
    if (!device.isOpen() || !device.isReadable()) {
        return;
    }

    // Until the first CR the file may be one without any: its lines are then ended by LF. The
    // same bytes are also kept as the first line they make if a CR comes after all, in which
    // case the lines read so far are discarded for that one.
    bool crSeen = false;
    bool afterCr = false; // the last byte was a CR: an LF right after it belongs to it
    Line line;
    Line firstCrLine;

    char buffer[8192];
    qint64 budget = ByteBudget;
    bool done = false;
    while (!done && budget > 0) {
        const qint64 got = device.read(buffer, std::min<qint64>(sizeof buffer, budget));
        if (got <= 0) {
            break; // end, error, or a device with nothing more to give
        }
        budget -= got;
        for (qint64 i = 0; i < got && !done; ++i) {
            const char b = buffer[i];
            if (!crSeen) {
                if (b == '\r') {
                    crSeen = true;
                    afterCr = true;
                    clear();
                    line.reset();
                    store(firstCrLine, true);
                    continue;
                }
                firstCrLine.add(b);
                if (linesRead_ == Cells) {
                    continue; // the table is full; only a CR to come would change it
                }
                if (b == '\n') {
                    store(line, true);
                } else {
                    line.add(b);
                }
                continue;
            }
            if (afterCr) {
                afterCr = false;
                if (b == '\n') {
                    continue;
                }
            }
            if (b == '\r') {
                store(line, true);
                afterCr = true;
            } else {
                line.add(b);
            }
            done = linesRead_ == Cells;
        }
    }
    if (!line.started() || linesRead_ == Cells) {
        return;
    }
    // The last line counts when the file ends with it, but not where the budget stopped the
    // reading: it may go on into a different number.
    char next = 0;
    const bool fileGoesOn = budget == 0 && device.read(&next, 1) == 1;
    store(line, !fileGoesOn);
}

QString RuleTablePath(const QString& appPath)
{
    // The program folder loses only a trailing backslash, as every course path forms it.
    // CourseFiles takes a program folder that ends in "/" with the backslash path after it as well.
    QString path = appPath;
    if (path.endsWith(u'\\')) {
        path.chop(1);
    }
    return path + QStringLiteral("\\Courses\\") + QStringLiteral("WinSys007") + u'.' +
        QStringLiteral("dll");
}

bool LoadRuleTable(RuleTable& table, const CourseFiles& files)
{
    table.clear();
    const std::optional<QString> found = files.resolve(RuleTablePath(files.appPath()));
    // Only a regular file: a folder or a pipe of that name is no rule table (and a pipe
    // would block the questionnaire's load).
    if (!found || !QFileInfo(*found).isFile()) {
        return false;
    }
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return false;
    }
    table.load(file);
    return true;
}
