#include "HelpArchive.h"

#include <QFile>
#include <QStringDecoder>

#include <chm_lib.h>

#include "home/HelpSystemRecords.h"

namespace {
// A damaged file may claim any length for an object; a help page is never near this.
constexpr LONGUINT64 largestObject = 32 * 1024 * 1024;

// Help files name their pages in the writer's code page; names in UTF-8 are taken as such.
QString decodeName(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8(QByteArrayView(bytes));
    return utf8.hasError() ? QString::fromLatin1(bytes) : name;
}

std::optional<QString> systemText(const HelpArchive& archive, helpfile::SystemCode code)
{
    const std::optional<QByteArray> system = archive.read(QStringLiteral("/#SYSTEM"));
    if (!system) {
        return std::nullopt;
    }
    const std::optional<std::string> text =
        helpfile::systemText(std::string_view(system->constData(), system->size()), code);
    if (!text) {
        return std::nullopt;
    }
    return decodeName(*text);
}
} // namespace

std::unique_ptr<HelpArchive> HelpArchive::open(const QString& file)
{
    chmFile* const opened = chm_open(QFile::encodeName(file).constData());
    if (!opened) {
        return nullptr;
    }
    return std::unique_ptr<HelpArchive>(new HelpArchive(opened));
}

HelpArchive::~HelpArchive()
{
    chm_close(file_);
}

std::optional<QByteArray> HelpArchive::read(const QString& path) const
{
    const QByteArray name = path.toUtf8();
    chmUnitInfo unit{};
    if (name.size() > CHM_MAX_PATHLEN ||
        chm_resolve_object(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS ||
        unit.length > largestObject) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    if (bytes.isEmpty()) {
        return bytes;
    }
    const LONGINT64 got = chm_retrieve_object(file_, &unit,
        reinterpret_cast<unsigned char*>(bytes.data()), 0, static_cast<LONGINT64>(unit.length));
    if (got != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

bool HelpArchive::contains(const QString& path) const
{
    const QByteArray name = path.toUtf8();
    chmUnitInfo unit{};
    return name.size() <= CHM_MAX_PATHLEN &&
        chm_resolve_object(file_, name.constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<QString> HelpArchive::defaultTopic() const
{
    std::optional<QString> topic = systemText(*this, helpfile::SystemCode::DefaultTopic);
    if (!topic) {
        return std::nullopt;
    }
    // Written on Windows, a topic in a folder may use backslashes.
    topic->replace(u'\\', u'/');
    if (!topic->startsWith(u'/')) {
        topic->prepend(u'/');
    }
    return topic;
}

std::optional<QString> HelpArchive::title() const
{
    return systemText(*this, helpfile::SystemCode::Title);
}
