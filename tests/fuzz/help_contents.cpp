// Arbitrary bytes as a help file's contents file, read in memory as the help window reads it for
// its topics list: no more topics than the reader promises, each with a name, a depth of 0 or
// more, and a page that is empty or a path inside the help file.
#include <cstdint>
#include <cstdlib>

#include "plugins/help/HelpContents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<HelpTopic> topics = readHelpContents(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (topics.size() > kMaxHelpTopics) {
        std::abort();
    }
    for (const HelpTopic& topic : topics) {
        if (topic.name.isEmpty() || topic.depth < 0 ||
            (!topic.page.isEmpty() && !topic.page.startsWith(u'/'))) {
            std::abort();
        }
    }
    return 0;
}
