/*
 * Checks systemText, which finds a text record by its code in a help file's system data, using
 * records built here byte by byte. Most cases ask for the default topic and cover well-formed,
 * cut-short and over-long records.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/HelpSystemRecords.h"

namespace {

using helpFile::SystemCode;
using helpFile::systemText;

// A record as a help file holds it: code and length little-endian, then the data.
std::string record(unsigned code, const std::string& data, std::size_t length)
{
    std::string bytes;
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
    // Both length bytes are written, so a case can claim more or fewer bytes than data holds. A
    // 600-letter topic plus its NUL makes 601, which needs the high byte.
    bytes += static_cast<char>(length & 0xFF);
    bytes += static_cast<char>(length >> 8);
    return bytes + data;
}

std::string record(unsigned code, const std::string& text)
{
    return record(code, text + '\0', text.size() + 1);
}

// The four bytes each case with records starts with; the records follow them.
const std::string kVersion("\x03\x00\x00\x00", 4);

struct Case {
    const char* what;
    std::string system;
    std::optional<std::string> topic;
};

TEST(HelpSystemRecords, FindsTheDefaultTopicOrNothing)
{
    const std::string longTopic(600, 'a');
    const Case cases[] = {
        {"after other records",
            kVersion + record(9, "chmcmd") + record(3, "Pravanta Help") +
                record(2, "getting_started.htm"),
            "getting_started.htm"},
        {"the first of two", kVersion + record(2, "one.htm") + record(2, "two.htm"), "one.htm"},
        {"a length above 255", kVersion + record(2, longTopic), longTopic},
        {"text up to its NUL", kVersion + record(2, std::string("a.htm\0junk", 10), 10), "a.htm"},
        {"text without a NUL", kVersion + record(2, "b.htm", 5), "b.htm"},
        {"no topic record", kVersion + record(3, "Title"), std::nullopt},
        {"an empty topic", kVersion + record(2, ""), std::nullopt},
        {"only a version", kVersion, std::nullopt},
        {"nothing at all", "", std::nullopt},
        {"shorter than the version", "\x03\x00", std::nullopt},
        {"a header cut short", kVersion + std::string("\x02\x00\x05", 3), std::nullopt},
        {"data cut short", kVersion + record(2, "abc", 40), std::nullopt},
        {"a record claiming more than is there, before the topic",
            kVersion + record(7, "x", 0xFFFF) + record(2, "hidden.htm"), std::nullopt},
    };
    // A found record gives its text up to the first NUL or the record's end. A missing or empty
    // topic gives nothing, as does any header or data running past the end. In the last case, one
    // over-long record ahead of the topic is enough to hide it.
    for (const Case& c : cases) {
        EXPECT_EQ(systemText(c.system, SystemCode::DefaultTopic), c.topic) << c.what;
    }
}

TEST(HelpSystemRecords, ReadsTheTitleByItsOwnCode)
{
    const std::string system = kVersion + record(2, "a.htm") + record(3, "Pravanta Help");
    EXPECT_EQ(systemText(system, SystemCode::Title), "Pravanta Help");
}

} // namespace
