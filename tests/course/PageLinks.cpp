/*
 * Finds the relative link targets of HTML pages and help contents files, and reports the ones that
 * name no file inside a root folder. relativeLinks pulls targets out with one pattern; brokenLinks
 * resolves each against its own page's folder and checks the result.
 */
#include "PageLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

QStringList relativeLinks(const QByteArray& page)
{
    // Matches a double-quoted href or src value, or the value after name="Local" as in contents
    // files; single-quoted or unquoted values are not seen.
    static const QRegularExpression link(
        QStringLiteral(R"re((?:\b(?:href|src)\s*=\s*|name="Local"\s+value=)"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QStringList targets;
    for (const QRegularExpressionMatch& m : link.globalMatch(QString::fromUtf8(page))) {
        QString target = m.captured(1).trimmed();
        // Cuts at the first '#': "page.htm#top" keeps "page.htm", while "#top" becomes empty and
        // is skipped.
        target = target.left(target.indexOf(u'#') < 0 ? target.size() : target.indexOf(u'#'));
        if (target.isEmpty() || scheme.match(target).hasMatch()) {
            continue;
        }
        // Percent-decoded, so "a%20b.htm" names the file "a b.htm".
        targets.append(QUrl::fromPercentEncoding(target.toUtf8()));
    }
    return targets;
}

QStringList brokenLinks(const QStringList& pages, const QString& root)
{
    // The trailing slash keeps a sibling folder such as "/course2" from passing as inside
    // "/course".
    const QString inside = QDir(root).canonicalPath() + u'/';
    QStringList broken;
    for (const QString& page : pages) {
        QFile file(page);
        if (!file.open(QIODevice::ReadOnly)) {
            broken.append(page + QStringLiteral(" cannot be read"));
            continue;
        }
        for (const QString& target : relativeLinks(file.readAll())) {
            const QFileInfo info(QFileInfo(page).dir(), target);
            // canonicalFilePath resolves ".." and links, so a target that exists but leaves the
            // root still counts as broken.
            if (!info.isFile() || !info.canonicalFilePath().startsWith(inside)) {
                broken.append(page + QStringLiteral(" -> ") + target);
            }
        }
    }
    return broken;
}
