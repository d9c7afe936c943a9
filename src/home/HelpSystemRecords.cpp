/*
 * Finds a text record by its code in a help file's system data. The data is a 4-byte version
 * followed by records, each a 16-bit code, a 16-bit length and that many bytes.
 */
#include "home/HelpSystemRecords.h"

namespace helpFile {

namespace {
std::uint16_t readUint16(std::string_view bytes, std::size_t at)
{
    // Little-endian: the bytes 0x34, 0x12 read as 0x1234.
    return static_cast<std::uint16_t>(
        static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
} // namespace

std::optional<std::string> systemText(std::string_view system, SystemCode code)
{
    constexpr std::size_t versionSize = 4;
    constexpr std::size_t headerSize = 4;
    std::size_t at = versionSize;
    // Checking at against the size first keeps the unsigned subtraction from wrapping. A record
    // that runs past the end stops the search with no result.
    while (at <= system.size() && system.size() - at >= headerSize) {
        const std::uint16_t recordCode = readUint16(system, at);
        const std::size_t length = readUint16(system, at + 2);
        at += headerSize;
        if (system.size() - at < length) {
            return std::nullopt;
        }
        if (recordCode == static_cast<std::uint16_t>(code)) {
            std::string_view text = system.substr(at, length);
            text = text.substr(0, text.find('\0'));
            if (text.empty()) {
                return std::nullopt;
            }
            return std::string(text);
        }
        at += length;
    }
    return std::nullopt;
}

} // namespace helpFile
