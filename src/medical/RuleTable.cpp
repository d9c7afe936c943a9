#include "medical/RuleTable.h"

#include <algorithm>
#include <limits>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include "platform/CourseFiles.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
} // namespace

std::optional<qint16> ParseLevelCode(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that -32768 fits on the way.
    constexpr int lowest = std::numeric_limits<qint16>::min();
    int value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 - (c - u'0');
        if (value < lowest) {
            return std::nullopt; // also ends long runs of digits early
        }
    }
    if (!negative) {
        if (value < -std::numeric_limits<qint16>::max()) {
            return std::nullopt;
        }
        value = -value;
    }
    return static_cast<qint16>(value);
}

std::optional<qint16> RuleTable::value(int column, int technique) const
{
    if (!contains(column, technique)) {
        return std::nullopt;
    }
    const Cell& c = cell(column, technique);
    if (!c.reached) {
        return qint16{0};
    }
    if (c.cut) {
        return std::nullopt;
    }
    return ParseLevelCode(c.text);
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

void RuleTable::load(QIODevice& device)
{
    clear();
    if (!device.isOpen() || !device.isReadable()) {
        return;
    }

    QByteArray line;
    line.reserve(LineCap);
    bool lineStarted = false; // bytes have come since the last line end
    bool cut = false;
    bool afterCr = false; // the last byte was a CR: an LF right after it belongs to it

    auto endLine = [&] {
        Cell& c = cells_[static_cast<std::size_t>(linesRead_)];
        c.text = QString::fromLatin1(line);
        c.reached = true;
        c.cut = cut;
        ++linesRead_;
        line.clear();
        lineStarted = false;
        cut = false;
    };

    char buffer[8192];
    qint64 budget = ByteBudget;
    while (linesRead_ < Cells && budget > 0) {
        const qint64 got = device.read(buffer, std::min<qint64>(sizeof buffer, budget));
        if (got <= 0) {
            break; // end, error, or a device with nothing more to give
        }
        budget -= got;
        for (qint64 i = 0; i < got && linesRead_ < Cells; ++i) {
            const char b = buffer[i];
            if (afterCr) {
                afterCr = false;
                if (b == '\n') {
                    continue;
                }
            }
            if (b == '\r') {
                endLine();
                afterCr = true;
            } else if (b == '\n') {
                endLine();
            } else {
                lineStarted = true;
                if (line.size() < LineCap) {
                    line.append(b);
                } else {
                    cut = true;
                }
            }
        }
    }
    if (lineStarted && linesRead_ < Cells) {
        endLine(); // the last line has no line end
    }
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
