// Arbitrary bytes as the course's rule table. Besides memory safety (the build's sanitizers),
// every cell must hold what a plain reading of the bytes gives: the lines as CR LF and CR end
// them in a file that holds a CR (else as LF ends them), within the reader's byte budget, the
// text cut at the text cap, the level code that the whole line spells, and no value for a line
// that the budget cut short.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QByteArray>

#include "medical/RuleTable.h"

namespace {

// Lines are views into the input: copying them would cost more than reading the table.
struct Line {
    std::string_view text; // the whole line
    bool cut = false; // the budget ran out inside it
};

std::vector<Line> plainLines(std::string_view bytes)
{
    const std::size_t end = std::min<std::size_t>(bytes.size(), RuleTable::ByteBudget);
    const bool crEnds = bytes.find('\r') < end;
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < end && lines.size() < RuleTable::Cells; ++i) {
        const char b = bytes[i];
        if (crEnds ? b == '\r' : b == '\n') {
            lines.push_back({bytes.substr(start, i - start)});
            if (b == '\r' && i + 1 < end && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < end && lines.size() < RuleTable::Cells) {
        lines.push_back({bytes.substr(start, end - start), bytes.size() > end});
    }
    return lines;
}

std::optional<qint16> plainLevelCode(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    std::size_t begin = 0;
    while (begin < text.size() && blank(text[begin])) {
        ++begin;
    }
    if (begin < text.size() && text[begin] == '+') {
        ++begin;
        if (begin < text.size() && text[begin] == '-') {
            return std::nullopt; // from_chars would take "+-5"
        }
    }
    if (begin == text.size() || (text[begin] == '-' && begin + 1 == text.size())) {
        return std::nullopt;
    }
    qint16 value = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + begin, last, value);
    if (error != std::errc() || stop != last) {
        return std::nullopt;
    }
    return value;
}

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    QByteArray contents =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer device(&contents);
    device.open(QIODevice::ReadOnly);

    static RuleTable table; // 950 cells: too big for the fuzzer's stack frames
    table.load(device);

    const std::vector<Line> lines = plainLines(bytes);
    require(table.linesRead() >= 0 && table.linesRead() <= RuleTable::Cells);
    require(table.linesRead() == static_cast<int>(lines.size()));
    for (int column = -1; column <= RuleTable::Columns; ++column) {
        for (int technique = -1; technique <= RuleTable::Techniques; ++technique) {
            const std::optional<qint16> value = table.value(column, technique);
            const std::optional<QString> text = table.text(column, technique);
            const bool inside = column >= 0 && column < RuleTable::Columns && technique >= 0 &&
                technique < RuleTable::Techniques;
            if (!inside) {
                require(!value && !text);
                continue;
            }
            const std::size_t n =
                static_cast<std::size_t>(column * RuleTable::Techniques + technique);
            if (n >= lines.size()) {
                require(!text && value == qint16{0});
                continue;
            }
            const std::string_view kept = lines[n].text.substr(0, RuleTable::TextCap);
            require(text &&
                *text == QLatin1StringView(kept.data(), static_cast<qsizetype>(kept.size())));
            require(value == (lines[n].cut ? std::nullopt : plainLevelCode(lines[n].text)));
        }
    }
    return 0;
}
