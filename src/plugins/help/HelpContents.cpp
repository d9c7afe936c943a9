#include "HelpContents.h"

#include <algorithm>
#include <optional>

#include <QStringDecoder>
#include <QStringView>

namespace {
// Sitemaps are written in the writer's code page; one in UTF-8 is taken as such.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString unescape(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive)
        .replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive)
        .replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive)
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return text;
}

// The blanks and word characters of the markup: ASCII's only, as a help file's own reader sees
// them (a non-ASCII letter right after a tag's name does not make the name longer).
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isWordCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
        c == u'_';
}

qsizetype skipBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// The value of attribute `name` in the text of one tag, quoted either way or not at all: the
// first place where the name, after a blank or at the start, reads as such an attribute counts.
QString attribute(QStringView tag, QLatin1StringView name)
{
    for (qsizetype at = tag.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        if (at > 0 && !isBlank(tag[at - 1])) {
            continue;
        }
        qsizetype i = skipBlanks(tag, at + name.size());
        if (i == tag.size() || tag[i] != u'=') {
            continue;
        }
        i = skipBlanks(tag, i + 1);
        if (i == tag.size()) {
            continue;
        }
        const QChar first = tag[i];
        if (first == u'"' || first == u'\'') {
            const qsizetype close = tag.indexOf(first, i + 1);
            if (close >= 0) {
                return unescape(tag.sliced(i + 1, close - i - 1).toString());
            }
            continue;
        }
        qsizetype end = i;
        while (end < tag.size() && !isBlank(tag[end]) && tag[end] != u'"' && tag[end] != u'\'' &&
            tag[end] != u'>') {
            ++end;
        }
        if (end > i) {
            return unescape(tag.sliced(i, end - i).toString());
        }
    }
    return QString();
}

// The tags the topics list is made of, found in the text one after the other: "<" and maybe "/"
// (blanks allowed around it), then "ul", "object" or "param" in any case as a whole word, then
// the tag's attributes up to the next ">". Any other tag is passed over.
class TagReader {
public:
    enum class Kind { List, Object, Parameter };
    struct Tag {
        bool closing = false;
        Kind kind = Kind::List;
        QStringView attributes;
    };

    explicit TagReader(QStringView text) : text_(text) { }

    std::optional<Tag> next()
    {
        for (qsizetype open = text_.indexOf(u'<', from_); open >= 0;
             open = text_.indexOf(u'<', open + 1)) {
            // A tag needs its ">": once none follows, none of the rest is a tag.
            if (end_ < open) {
                end_ = text_.indexOf(u'>', open);
                if (end_ < 0) {
                    from_ = text_.size();
                    return std::nullopt;
                }
            }
            Tag tag;
            qsizetype i = skipBlanks(text_, open + 1);
            if (i < text_.size() && text_[i] == u'/') {
                tag.closing = true;
                i = skipBlanks(text_, i + 1);
            }
            const qsizetype name = i;
            const auto named = [&](QLatin1StringView word) {
                if (!text_.sliced(name).startsWith(word, Qt::CaseInsensitive) ||
                    (name + word.size() < text_.size() &&
                        isWordCharacter(text_[name + word.size()]))) {
                    return false;
                }
                i = name + word.size();
                return true;
            };
            if (named(QLatin1StringView("ul"))) {
                tag.kind = Kind::List;
            } else if (named(QLatin1StringView("object"))) {
                tag.kind = Kind::Object;
            } else if (named(QLatin1StringView("param"))) {
                tag.kind = Kind::Parameter;
            } else {
                continue;
            }
            tag.attributes = text_.sliced(i, end_ - i);
            from_ = end_ + 1;
            return tag;
        }
        from_ = text_.size();
        return std::nullopt;
    }

private:
    QStringView text_;
    qsizetype from_ = 0;
    qsizetype end_ = -1; // the first ">" at or after the last "<" looked at
};

QString pageOf(QString local)
{
    local = local.trimmed();
    if (local.isEmpty()) {
        return local;
    }
    // Written on Windows, a page in a folder may use backslashes.
    local.replace(u'\\', u'/');
    return local.startsWith(u'/') ? local : u'/' + local;
}
} // namespace

QList<HelpTopic> readHelpContents(const QByteArray& sitemap)
{
    QList<HelpTopic> topics;
    int depth = -1; // inside no list yet
    bool inObject = false;
    HelpTopic topic;
    const QString text = decode(sitemap);
    TagReader tags(text);
    while (topics.size() < kMaxHelpTopics) {
        const std::optional<TagReader::Tag> tag = tags.next();
        if (!tag) {
            break;
        }
        switch (tag->kind) {
        case TagReader::Kind::List:
            depth += tag->closing ? -1 : 1;
            break;
        case TagReader::Kind::Object:
            if (!tag->closing) {
                inObject = true;
                topic = HelpTopic{};
            } else if (inObject) {
                inObject = false;
                if (!topic.name.isEmpty()) {
                    topic.depth = std::max(depth, 0);
                    topics.append(topic);
                }
            }
            break;
        case TagReader::Kind::Parameter:
            if (inObject && !tag->closing) {
                const QString name = attribute(tag->attributes, QLatin1StringView("name"));
                const QString value = attribute(tag->attributes, QLatin1StringView("value"));
                if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
                    topic.name = value.trimmed();
                } else if (name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) {
                    topic.page = pageOf(value);
                }
            }
            break;
        }
    }
    return topics;
}
