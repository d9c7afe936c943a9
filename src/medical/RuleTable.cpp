#include "medical/RuleTable.h"

#include <algorithm>
#include <limits>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include "core/CourseFiles.h"

namespace {
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// Reads a level code one character at a time, so that a line of any length is read exactly in
// constant memory.
class LevelCodeReader {
public:
    // Takes the next character; false once the line can no longer be a number.
    bool add(char16_t c)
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
        return state_ != State::Invalid;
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

// The level code of one line of the file, read in Latin-1; the reading stops at the first byte
// that rules a number out.
std::optional<qint16> levelCodeOf(QByteArrayView line)
{
    LevelCodeReader reader;
    for (const char b : line) {
        if (!reader.add(static_cast<unsigned char>(b))) {
            break;
        }
    }
    return reader.value();
}
} // namespace

std::optional<qint16> ParseLevelCode(QStringView text)
{
    LevelCodeReader reader;
    for (const QChar c : text) {
        if (!reader.add(c.unicode())) {
            break;
        }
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
    // Only the cells a load reached hold anything: the rest were never touched.
    std::fill_n(cells_.begin(), linesRead_, Cell{});
    linesRead_ = 0;
}

void RuleTable::store(QByteArrayView line, bool whole)
{
    Cell& c = cells_[static_cast<std::size_t>(linesRead_)];
    c.text = QString::fromLatin1(line.first(std::min<qsizetype>(line.size(), kTextCap)));
    c.value = whole ? levelCodeOf(line) : std::nullopt;
    c.reached = true;
    ++linesRead_;
}

void RuleTable::parse(QByteArrayView bytes)
{
    clear();
    const bool goesOn = bytes.size() > kByteBudget;
    bytes = bytes.first(std::min<qsizetype>(bytes.size(), kByteBudget));
    const char lineEnd = bytes.contains('\r') ? '\r' : '\n';
    qsizetype start = 0;
    while (start < bytes.size() && linesRead_ < kCells) {
        const qsizetype stop = bytes.indexOf(lineEnd, start);
        if (stop < 0) {
            // The last line counts when the file ends with it, but not where the budget stopped
            // the reading: it may go on into a different number.
            store(bytes.sliced(start), !goesOn);
            return;
        }
        store(bytes.sliced(start, stop - start), true);
        start = stop + 1;
        if (lineEnd == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
}

void RuleTable::load(QIODevice& device)
{
    clear();
    if (!device.isOpen() || !device.isReadable()) {
        return;
    }
    // The budget and one byte more, which tells whether the file goes on beyond it.
    QByteArray bytes;
    char buffer[8192];
    while (bytes.size() <= kByteBudget) {
        const qint64 got =
            device.read(buffer, std::min<qint64>(sizeof buffer, kByteBudget + 1 - bytes.size()));
        if (got <= 0) {
            break; // end, error, or a device with nothing more to give
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    parse(bytes);
}

QString ruleTablePath(const QString& appPath)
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
    const std::optional<QString> found = files.resolve(ruleTablePath(files.appPath()));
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
