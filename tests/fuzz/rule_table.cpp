// Arbitrary bytes as the course's rule table, parsed in memory as the file reader parses what
// it reads. Besides memory safety (the build's sanitizers),
// every cell must hold what a plain reading of the bytes gives: the lines as CR LF and CR end
// them in a file that holds a CR (else as LF ends them), within the reader's byte budget, the
// text cut at the text cap, the level code that the whole line spells, and no value for a line
// that the budget cut short.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArrayView>

#include "medical/RuleTable.h"

namespace {

// Lines are views into the input: copying them would cost more than reading the table.
struct Line {
    std::string_view text; // the whole line
    bool cut = false; // the budget ran out inside it
};

// Into `lines`, which one vector serves for every input: a new one each time would cost fresh
// memory under the address sanitizer, which holds freed memory back for a while.
void plainLines(std::string_view bytes, std::vector<Line>& lines)
{
    const std::size_t end = std::min<std::size_t>(bytes.size(), RuleTable::kByteBudget);
    const bool crEnds = bytes.find('\r') < end;
    lines.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < end && lines.size() < RuleTable::kCells; ++i) {
        const char b = bytes[i];
        if (crEnds ? b == '\r' : b == '\n') {
            lines.push_back({bytes.substr(start, i - start)});
            if (b == '\r' && i + 1 < end && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < end && lines.size() < RuleTable::kCells) {
        lines.push_back({bytes.substr(start, end - start), bytes.size() > end});
    }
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
    static RuleTable table; // 950 cells: too big for the fuzzer's stack frames
    table.parse(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));

    static std::vector<Line> lines;
    plainLines(bytes, lines);
    const int reached = static_cast<int>(lines.size());
    require(table.linesRead() == reached);
    for (int n = 0; n < reached; ++n) {
        const Line& line = lines[static_cast<std::size_t>(n)];
        const int column = n / RuleTable::kTechniques;
        const int technique = n % RuleTable::kTechniques;
        const std::optional<QString> text = table.text(column, technique);
        const std::string_view kept = line.text.substr(0, RuleTable::kTextCap);
        require(
            text && *text == QLatin1StringView(kept.data(), static_cast<qsizetype>(kept.size())));
        require(table.value(column, technique) ==
            (line.cut ? std::nullopt : plainLevelCode(line.text)));
    }
    // Looking at every cell the bytes did not reach would cost more than reading them: each input
    // looks at the first and the last of those cells and one more that its size picks, so a run
    // of millions looks at each of them many times.
    if (reached < RuleTable::kCells) {
        for (const int n : {reached, RuleTable::kCells - 1,
                 reached +
                     static_cast<int>(
                         size % static_cast<std::size_t>(RuleTable::kCells - reached))}) {
            const int column = n / RuleTable::kTechniques;
            const int technique = n % RuleTable::kTechniques;
            require(!table.text(column, technique) && table.value(column, technique) == qint16{0});
        }
    }
    for (const auto& [column, technique] : {std::pair{-1, 0}, std::pair{0, -1},
             std::pair{RuleTable::kColumns, 0}, std::pair{0, RuleTable::kTechniques},
             std::pair{RuleTable::kColumns - 1, RuleTable::kTechniques}}) {
        require(!table.value(column, technique) && !table.text(column, technique));
    }
    // The next input's parse would empty the table as well; emptied here, the input frees all it
    // allocated, which spares the fuzzer a leak check of every input.
    table.clear();
    return 0;
}
