// Arbitrary bytes as the program's help file, read as the help window reads it: through the help
// reader in a process of its own, then the default topic, the title, the topics list and the
// topic page. Whatever the reader makes of the file (a clean refusal, a crash, a hang), the help
// plugin's side must answer with a clean "nothing" or with objects within the limits it promises,
// and never fall over. The same bytes also go straight to the decoder of the reader's output, as
// a reader gone wrong might write anything.
#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "plugins/help/HelpArchive.h"
#include "plugins/help/HelpContents.h"
#include "plugins/help/HelpStream.h"

namespace {
QString helpFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("help.chm"));
}

void checkContents(const HelpArchive& archive)
{
    const std::optional<QString> contents = archive.contentsFile();
    const std::optional<QByteArray> sitemap = contents ? archive.read(*contents) : std::nullopt;
    if (!sitemap) {
        return;
    }
    const QList<HelpTopic> topics = ReadHelpContents(*sitemap);
    if (topics.size() > MaxHelpTopics) {
        std::abort();
    }
    for (const HelpTopic& topic : topics) {
        if (topic.name.isEmpty() || topic.depth < 0 ||
            (!topic.page.isEmpty() && !topic.page.startsWith(u'/'))) {
            std::abort();
        }
    }
}

void check(const HelpArchive& archive)
{
    (void)archive.title();
    checkContents(archive);
    const std::optional<QString> topic = archive.defaultTopic();
    if (!topic) {
        return;
    }
    if (!topic->startsWith(u'/')) {
        std::abort();
    }
    const QString page = topic->left(topic->indexOf(u'#'));
    const std::optional<QByteArray> bytes = archive.read(page);
    if (bytes.has_value() != archive.contains(page) ||
        (bytes && bytes->size() > qsizetype{helpstream::LargestObject})) {
        std::abort();
    }
    // Case does not matter.
    if (archive.read(page.toUpper()).has_value() != archive.read(page.toLower()).has_value()) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    if (const std::unique_ptr<HelpArchive> stream = HelpArchive::fromStream(bytes)) {
        check(*stream);
    }

    QFile file(helpFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::abort();
    }
    file.close();
    // A file that sends chmlib round in circles costs the program its reader's time limit; here
    // a shorter one keeps the run moving (a good help file takes a few milliseconds).
    if (const std::unique_ptr<HelpArchive> archive =
            HelpArchive::open(helpFile(), QStringLiteral(PRAVANTA_HELP_READER), 250)) {
        check(*archive);
    }
    return 0;
}
