#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading a help file's "/#SYSTEM" object, which names its default topic and its title. The
// bytes come straight from the file, so nothing about them is trusted: every length is checked
// against what is there.
namespace helpFile {

enum class SystemCode : std::uint16_t {
    ContentsFile = 0, // the topics list (a sitemap page), a path inside the file without "/"
    DefaultTopic = 2, // the page the help opens at, a path inside the file without a leading "/"
    Title = 3,
};

// The text of the first record with `code` in `system`: a 4-byte version, then records of a
// 16-bit code, a 16-bit length and that many bytes of data, little-endian. The text ends at its
// first NUL byte. Nothing when there is no such record, when its text is empty, or when the bytes
// end inside a record before it.
std::optional<std::string> systemText(std::string_view system, SystemCode code);

} // namespace helpFile
