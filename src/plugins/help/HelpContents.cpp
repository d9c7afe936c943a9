#include "HelpContents.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringDecoder>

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

// Finds attribute `name` in the text of one tag, quoted either way or not at all.
QRegularExpression attributePattern(const QString& name)
{
    return QRegularExpression(
        QStringLiteral(R"re((?:^|\s)%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re").arg(name),
        QRegularExpression::CaseInsensitiveOption);
}

// The value of the attribute that `pattern` finds in the text of one tag.
QString attribute(const QString& tag, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch()) {
        return QString();
    }
    for (int group = 1; group <= 3; ++group) {
        if (match.capturedStart(group) >= 0) {
            return unescape(match.captured(group));
        }
    }
    return QString();
}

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

QList<HelpTopic> ReadHelpContents(const QByteArray& sitemap)
{
    static const QRegularExpression tags(
        QStringLiteral(R"(<\s*(/?)\s*(ul|object|param)\b([^>]*)>)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<HelpTopic> topics;
    int depth = -1; // inside no list yet
    bool inObject = false;
    HelpTopic topic;
    const QString text = decode(sitemap);
    QRegularExpressionMatchIterator it = tags.globalMatch(text);
    while (it.hasNext() && topics.size() < MaxHelpTopics) {
        const QRegularExpressionMatch tag = it.next();
        const bool closing = !tag.captured(1).isEmpty();
        const QString kind = tag.captured(2).toLower();
        if (kind == QLatin1String("ul")) {
            depth += closing ? -1 : 1;
        } else if (kind == QLatin1String("object")) {
            if (!closing) {
                inObject = true;
                topic = HelpTopic{};
            } else if (inObject) {
                inObject = false;
                if (!topic.name.isEmpty()) {
                    topic.depth = std::max(depth, 0);
                    topics.append(topic);
                }
            }
        } else if (inObject && !closing) {
            // Made once: a contents file has a few parameters per topic, and thousands of topics.
            static const QRegularExpression nameAttribute =
                attributePattern(QStringLiteral("name"));
            static const QRegularExpression valueAttribute =
                attributePattern(QStringLiteral("value"));
            const QString name = attribute(tag.captured(3), nameAttribute);
            const QString value = attribute(tag.captured(3), valueAttribute);
            if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
                topic.name = value.trimmed();
            } else if (name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) {
                topic.page = pageOf(value);
            }
        }
    }
    return topics;
}
