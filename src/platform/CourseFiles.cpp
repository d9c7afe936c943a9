#include "platform/CourseFiles.h"

#include <dirent.h>

#include <memory>

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QStringView>
#include <QVarLengthArray>

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

QString child(const QString& folder, QStringView name)
{
    QString path = folder;
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    return path += name;
}

bool startsWithDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128;
}

// The entry of `folder` named `name` regardless of case. An exact match wins without listing the
// folder; among names that differ only by case the first in code-point order is taken, so the
// same path always gives the same file.
std::optional<QString> findEntry(const QString& folder, QStringView name)
{
    const QString exact = child(folder, name);
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    // Listed with the system's own calls, unsorted: the choice below does not depend on the
    // order, and a name gets a string of its own only when it matches.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> decoded;
    std::optional<QString> best;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArrayView bytes(entry->d_name);
        if (bytes == "." || bytes == "..") {
            continue;
        }
        decoded.resize(bytes.size()); // a byte decodes to at most one UTF-16 unit
        const QStringView candidate(
            decoded.data(), decoder.appendToBuffer(decoded.data(), bytes) - decoded.data());
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (!best || candidate < *best)) {
            best = candidate.toString();
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return child(folder, *best);
}

bool isInside(const QString& canonicalPath, const QString& canonicalRoot)
{
    if (canonicalPath.isEmpty() || canonicalRoot.isEmpty()) {
        return false;
    }
    return canonicalPath.startsWith(child(canonicalRoot, QString()));
}

} // namespace

CourseFiles::CourseFiles(QString appPath) : appPath_(std::move(appPath)) { }

std::optional<QString> CourseFiles::resolve(const QString& path) const
{
    QStringView rest(path);
    // An empty AppPath is the root folder, whose paths begin with the separator.
    const bool underAppPath = rest.startsWith(appPath_) &&
        (rest.size() == appPath_.size() || isSeparator(rest[appPath_.size()]) ||
            (!appPath_.isEmpty() && isSeparator(appPath_.back())));
    if (underAppPath) {
        rest = rest.mid(appPath_.size());
    } else if (rest.startsWith(u'/') || rest.startsWith(u"\\\\") || startsWithDrive(rest)) {
        // Absolute, yet not in the program folder: elsewhere here, another machine's share or
        // another drive.
        return std::nullopt;
    }

    // Views into `path`: a long path costs no string per component.
    QList<QStringView> components;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !isSeparator(rest[i])) {
            continue;
        }
        const QStringView component = rest.mid(start, i - start);
        start = i + 1;
        if (component == u"..") {
            return std::nullopt;
        }
        if (!component.isEmpty() && component != u".") {
            components.append(component);
        }
    }
    if (components.isEmpty()) {
        return std::nullopt;
    }

    const QString root = appPath_.isEmpty() ? QDir::rootPath() : QDir(appPath_).absolutePath();
    QString found = root;
    for (const QStringView component : std::as_const(components)) {
        if (!found.endsWith(u'/')) {
            found += u'/';
        }
        found += component;
    }
    if (!QFileInfo::exists(found)) {
        found = root;
        for (const QStringView component : std::as_const(components)) {
            const std::optional<QString> entry = findEntry(found, component);
            if (!entry) {
                return std::nullopt;
            }
            found = *entry;
        }
    }

    // A link inside the folder may still point out of it, or nowhere: a link that leads to
    // itself is listed by its folder yet names no file, and its canonical path is its own.
    const QFileInfo info(found);
    if (!info.exists() ||
        !isInside(info.canonicalFilePath(), QFileInfo(root).canonicalFilePath())) {
        return std::nullopt;
    }
    return found;
}
