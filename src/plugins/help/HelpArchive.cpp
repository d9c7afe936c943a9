/*
 * Runs the help reader program on a help file and keeps its output as an in-memory map from object
 * name to bytes. open starts the reader, collects its standard output under a deadline and a size
 * cap, and passes the bytes to fromStream. fromStream walks the length-prefixed records with
 * StreamReader and refuses the whole stream if any record is malformed or bytes follow the end
 * marker. read and contains look names up through key, which lowercases them the same way
 * fromStream built its keys. The title, default topic and contents file are parsed out of the
 * #SYSTEM object each time they are asked for.
 */
#include "HelpArchive.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringDecoder>
#include <QtEndian>

#include "HelpStream.h"
#include "home/HelpSystemRecords.h"

namespace {
// Help files name their pages in the writer's code page; names in UTF-8 are taken as such.
QString decodeName(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8(QByteArrayView(bytes));
    // Any byte sequence that is not valid UTF-8 falls back to Latin-1, which maps every byte to
    // one character, so a name always decodes to something.
    return utf8.hasError() ? QString::fromLatin1(bytes) : name;
}

std::optional<QString> systemText(const HelpArchive& archive, helpFile::SystemCode code)
{
    // Nothing is cached, so each of defaultTopic, contentsFile and title reads and parses #SYSTEM
    // anew.
    const std::optional<QByteArray> system = archive.read(QStringLiteral("/#SYSTEM"));
    if (!system) {
        return std::nullopt;
    }
    const std::optional<std::string> text =
        helpFile::systemText(std::string_view(system->constData(), system->size()), code);
    if (!text) {
        return std::nullopt;
    }
    return decodeName(*text);
}

// A name from the #SYSTEM object as a path inside the file, with its leading "/".
std::optional<QString> pathInside(std::optional<QString> name)
{
    if (!name) {
        return std::nullopt;
    }
    // Written on Windows, a page in a folder may use backslashes.
    name->replace(u'\\', u'/');
    // Example: "sub\page.htm" becomes "/sub/page.htm", and "/x.htm" is kept as it is.
    if (!name->startsWith(u'/')) {
        name->prepend(u'/');
    }
    return name;
}

std::optional<QByteArray> key(const QString& path)
{
    const QByteArray name = path.toUtf8();
    // fromStream never stores an empty name or one longer than kMaxName bytes, so such paths are
    // refused here without a lookup.
    if (name.isEmpty() || name.size() > qsizetype{helpStream::kMaxName}) {
        return std::nullopt;
    }
    return name.toLower(); // ASCII letters only, as the help file's own lookup
}

// Reads the stream's numbers and byte runs, refusing to step past its end.
class StreamReader {
public:
    explicit StreamReader(QByteArrayView bytes) : bytes_(bytes) { }

    std::optional<quint32> number()
    {
        // This compares the bytes that remain rather than at_ + 4, and at_ only ever advances
        // within the view, so the check cannot overflow.
        if (bytes_.size() - at_ < 4) {
            return std::nullopt;
        }
        const quint32 value = qFromLittleEndian<quint32>(bytes_.data() + at_);
        at_ += 4;
        return value;
    }
    std::optional<QByteArrayView> run(quint32 size)
    {
        // The check comes before sliced, which needs the whole range to lie inside the view.
        if (bytes_.size() - at_ < qsizetype{size}) {
            return std::nullopt;
        }
        const QByteArrayView part = bytes_.sliced(at_, size);
        at_ += size;
        return part;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};
} // namespace

std::unique_ptr<HelpArchive> HelpArchive::open(
    const QString& file, const QString& reader, int timeoutMs)
{
    QProcess process;
    process.setProgram(reader);
    process.setArguments({file});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    const QDeadlineTimer deadline(timeoutMs);
    if (!process.waitForStarted(timeoutMs)) {
        return nullptr;
    }
    // Whatever the reader does, it gives no more than a whole stream's worth, and in time.
    constexpr qsizetype mostBytes =
        qsizetype{helpStream::kLargestFile} + 8 * qsizetype{helpStream::kMostObjects} + 4;
    QByteArray stream;
    while (process.state() != QProcess::NotRunning) {
        // Both limits are checked before each wait. The stream can still exceed mostBytes by one
        // read's worth before the reader is killed.
        if (deadline.hasExpired() || stream.size() > mostBytes) {
            process.kill();
            process.waitForFinished(1000);
            return nullptr;
        }
        // Each wait lasts at most 100 ms, so the loop soon notices that the reader has ended or
        // the deadline has passed.
        process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
        stream += process.readAllStandardOutput();
    }
    // Output written just before the reader exits may still be buffered after the loop stops.
    stream += process.readAllStandardOutput();
    // A reader that crashed or exited with a nonzero code did not finish its stream, so its bytes
    // are not parsed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return nullptr;
    }
    return fromStream(stream);
}

std::unique_ptr<HelpArchive> HelpArchive::fromStream(QByteArrayView stream)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<HelpArchive> archive(new HelpArchive);
    StreamReader in(stream);
    for (;;) {
        const std::optional<quint32> nameLength = in.number();
        // The length is checked before the name is read. A length of 0 is the end marker, not an
        // empty name.
        if (!nameLength || *nameLength > helpStream::kMaxName) {
            return nullptr;
        }
        if (*nameLength == 0) {
            break;
        }
        const std::optional<QByteArrayView> name = in.run(*nameLength);
        // If the name is truncated, no size is read, so both cases end in the same refusal.
        const std::optional<quint32> size = name ? in.number() : std::nullopt;
        if (!size || *size > helpStream::kLargestObject) {
            return nullptr;
        }
        const std::optional<QByteArrayView> content = in.run(*size);
        // front() is reached only with a name of at least one byte, since a length of 0 ended the
        // loop. The object cap is the same one the reader enforces.
        if (!content || name->front() != '/' ||
            archive->objects_.size() >= qsizetype{helpStream::kMostObjects}) {
            return nullptr;
        }
        // A name twice: the first one counts, as a lookup in the file would find it.
        const QByteArray key = name->toByteArray().toLower();
        if (!archive->objects_.contains(key)) {
            archive->objects_.insert(key, content->toByteArray());
        }
    }
    // Bytes after the end marker mean the stream is not well formed.
    if (!in.atEnd()) {
        return nullptr;
    }
    return archive;
}

std::optional<QByteArray> HelpArchive::read(const QString& path) const
{
    const std::optional<QByteArray> name = key(path);
    if (!name) {
        return std::nullopt;
    }
    const auto found = objects_.constFind(*name);
    if (found == objects_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool HelpArchive::contains(const QString& path) const
{
    const std::optional<QByteArray> name = key(path);
    return name && objects_.contains(*name);
}

std::optional<QString> HelpArchive::defaultTopic() const
{
    // The default topic and the contents file are turned into paths inside the file, while the
    // title stays decoded text.
    return pathInside(systemText(*this, helpFile::SystemCode::DefaultTopic));
}

std::optional<QString> HelpArchive::contentsFile() const
{
    return pathInside(systemText(*this, helpFile::SystemCode::ContentsFile));
}

std::optional<QString> HelpArchive::title() const
{
    return systemText(*this, helpFile::SystemCode::Title);
}
