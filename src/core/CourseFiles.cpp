#include "core/CourseFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <QVarLengthArray>

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool startsWithDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128;
}

// A path being walked down, held both as the program's string and as the bytes the system calls
// take: each name is encoded once, and an ASCII path of ordinary length costs one string.
class WalkedPath {
public:
    struct Mark {
        qsizetype path;
        qsizetype native;
    };

    WalkedPath(const QString& root, qsizetype expectedLength) : path_(root)
    {
        path_.reserve(expectedLength);
        native_.append('\0');
        appendNative(root);
    }

    const QString& path() const { return path_; }
    const char* native() const { return native_.constData(); }
    // Where the path ends now, for pop() to come back to.
    Mark mark() const { return {path_.size(), native_.size() - 1}; }

    // Adds `name` below the current path.
    Mark push(QStringView name)
    {
        const Mark before = mark();
        if (!path_.endsWith(u'/')) {
            path_ += u'/';
            appendNative(u"/");
        }
        path_ += name;
        appendNative(name);
        return before;
    }

    void pop(Mark mark)
    {
        path_.truncate(mark.path);
        native_.resize(mark.native);
        native_.append('\0');
    }

    // Whether the path names something, following links as every other call here does.
    bool exists() const
    {
        struct stat status;
        return ::stat(native(), &status) == 0;
    }

private:
    // Course paths are nearly always ASCII, which is copied byte for byte; the encoder, which
    // makes a string of its own, is left the rest.
    void appendNative(QStringView text)
    {
        native_.removeLast(); // the terminator
        qsizetype ascii = 0;
        while (ascii < text.size() && text[ascii].unicode() < 0x80) {
            ++ascii;
        }
        const qsizetype at = native_.size();
        native_.resize(at + ascii);
        for (qsizetype i = 0; i < ascii; ++i) {
            native_[at + i] = static_cast<char>(text[i].unicode());
        }
        if (ascii < text.size()) {
            const QByteArray encoded = encoder_.encode(text.sliced(ascii));
            native_.append(encoded.constData(), encoded.size());
        }
        native_.append('\0');
    }

    QString path_;
    QVarLengthArray<char, 1024> native_;
    QStringEncoder encoder_{QStringEncoder::System, QStringEncoder::Flag::Stateless};
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) { }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Steps `walk` down into its entry named `name` regardless of case. An exact match wins without
// listing the folder; among names that differ only by case the first in code-point order is
// taken, so the same path always gives the same file.
bool enter(WalkedPath& walk, QStringView name)
{
    const WalkedPath::Mark mark = walk.push(name);
    if (walk.exists()) {
        return true;
    }
    walk.pop(mark);

    // The folder is read in place, unsorted: the choice below does not depend on the order, and
    // a name gets a string of its own only when it matches.
    const FileDescriptor folder(::open(walk.native(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> decoded;
    std::optional<QString> best;
    alignas(dirent64) char entries[4096];
    for (;;) {
        const ssize_t length = ::getdents64(folder.get(), entries, sizeof entries);
        if (length < 0) {
            return false;
        }
        if (length == 0) {
            break;
        }
        for (ssize_t at = 0; at < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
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
    }
    if (!best) {
        return false;
    }
    walk.push(*best);
    return true;
}

// Whether the link-free form of `path` lies strictly inside that of `root`; both are
// NUL-terminated system paths, and a path that does not resolve lies nowhere.
bool isInside(const char* path, const char* root)
{
    char canonicalPath[PATH_MAX];
    char canonicalRoot[PATH_MAX];
    if (!::realpath(path, canonicalPath) || !::realpath(root, canonicalRoot)) {
        return false;
    }
    const std::size_t rootLength = std::strlen(canonicalRoot);
    const bool rootEndsInSeparator = rootLength > 0 && canonicalRoot[rootLength - 1] == '/';
    return std::strncmp(canonicalPath, canonicalRoot, rootLength) == 0 &&
        (rootEndsInSeparator || canonicalPath[rootLength] == '/');
}

} // namespace

CourseFiles::CourseFiles(QString appPath)
    : appPath_(std::move(appPath)),
      absoluteRoot_(appPath_.isEmpty()         ? QDir::rootPath()
              : QDir::isAbsolutePath(appPath_) ? QDir(appPath_).absolutePath()
                                               : QString())
{
}

QString CourseFiles::root() const
{
    // A relative program folder follows the working folder, so it is made absolute each time.
    return absoluteRoot_.isEmpty() ? QDir(appPath_).absolutePath() : absoluteRoot_;
}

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
    QVarLengthArray<QStringView, 32> components;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !isSeparator(rest[i])) {
            continue;
        }
        const QStringView component = rest.sliced(start, i - start);
        start = i + 1;
        if (component == u"..") {
            return std::nullopt;
        }
        if (!component.isEmpty() && component != u".") {
            components.append(component);
        }
    }
    const QString rootPath = root();
    // No file name holds a NUL, and the system calls would stop reading at one.
    if (components.isEmpty() || rest.contains(QChar(0)) || rootPath.contains(QChar(0))) {
        return std::nullopt;
    }

    WalkedPath walk(rootPath, rootPath.size() + rest.size() + 1);
    const QVarLengthArray<char, 1024> nativeRoot(
        walk.native(), walk.native() + walk.mark().native + 1);
    const WalkedPath::Mark atRoot = walk.mark();
    for (const QStringView component : std::as_const(components)) {
        walk.push(component);
    }
    if (!walk.exists()) {
        walk.pop(atRoot);
        for (const QStringView component : std::as_const(components)) {
            if (!enter(walk, component)) {
                return std::nullopt;
            }
        }
    }

    // A link inside the folder may still point out of it, or nowhere: a link that leads to
    // itself is listed by its folder yet names no file.
    if (!isInside(walk.native(), nativeRoot.constData())) {
        return std::nullopt;
    }
    return walk.path();
}
