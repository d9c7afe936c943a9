// Arbitrary bytes as a help file's "/#SYSTEM" object. A text found must be non-empty, free of NUL
// bytes, no longer than a record can be, and lie in the bytes as they were given.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "home/HelpSystemRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view system(reinterpret_cast<const char*>(data), size);
    for (const helpFile::SystemCode code :
        {helpFile::SystemCode::DefaultTopic, helpFile::SystemCode::Title}) {
        const std::optional<std::string> text = helpFile::systemText(system, code);
        if (text &&
            (text->empty() || text->size() > 0xFFFF || text->find('\0') != std::string::npos ||
                system.find(*text, 4) == std::string_view::npos)) {
            std::abort();
        }
    }
    return 0;
}
