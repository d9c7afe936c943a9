// Arbitrary bytes as what the help reader hands the help plugin (HelpStream.h). The help file
// itself is read in a process of its own, so these bytes are all the plugin trusts: the decoder
// must take a whole, well-formed stream only, and what it gives must answer as the help window
// asks (default topic, title, the topic's page) within the limits it promises.
#include <cstdint>
#include <cstdlib>

#include "plugins/help/HelpArchive.h"
#include "plugins/help/HelpStream.h"

namespace {
void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}
QString asciiCase(QString text, bool upper)
{
    for (QChar& c : text) {
        if (c.unicode() < 128) {
            c = upper ? c.toUpper() : c.toLower();
        }
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<HelpArchive> archive =
        HelpArchive::fromStream(QByteArrayView(data, qsizetype(size)));
    if (!archive) {
        return 0;
    }
    (void)archive->title();
    const std::optional<QString> topic = archive->defaultTopic();
    if (!topic) {
        return 0;
    }
    require(topic->startsWith(u'/'));
    const QString page = topic->left(topic->indexOf(u'#'));
    const std::optional<QByteArray> bytes = archive->read(page);
    require(bytes.has_value() == archive->contains(page));
    require(!bytes || bytes->size() <= qsizetype{helpStream::kLargestObject});
    // The case of ASCII letters does not matter; other letters are matched as written, as the
    // help file's own lookup does.
    require(archive->read(asciiCase(page, true)).has_value() ==
        archive->read(asciiCase(page, false)).has_value());
    return 0;
}
