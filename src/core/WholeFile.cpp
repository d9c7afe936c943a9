#include "core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace wholeFile {
namespace {
mode_t modeOf(QFileDevice::Permissions permissions)
{
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR}, {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission)) {
            mode |= bit;
        }
    }
    return mode;
}

// The mode of the file that takes `path`'s place: the old file's, or a new file's under the
// process's mask (a link's own says nothing).
mode_t modeFor(const QByteArray& path)
{
    struct stat old = {};
    if (::lstat(path.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        return old.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done,
            static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}
} // namespace

bool write(const QString& path, const QByteArray& bytes,
    std::optional<QFileDevice::Permissions> permissions)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray beside =
        QFile::encodeName(info.absoluteFilePath()) + ".XXXXXX";
    const int fd = ::mkostemp(beside.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const mode_t mode = permissions ? modeOf(*permissions) : modeFor(target);
    const bool written =
        ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // A link in the file's place is replaced, not followed.
    if (::close(fd) != 0 || !written || ::rename(beside.constData(), target.constData()) != 0) {
        ::unlink(beside.constData());
        return false;
    }
    return true;
}

Read read(const QString& path, qint64 largest)
{
    // Opened without waiting: opening a named pipe otherwise waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {Read::Outcome::Unreadable, {}};
    }
    struct stat seen = {};
    const bool known = ::fstat(fd, &seen) == 0;
    if (!known || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return {known ? Read::Outcome::NotAFile : Read::Outcome::Unreadable, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Read::Outcome::Unreadable, {}};
    }
    // A byte past the largest tells a file too large, whatever size it claims.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError) {
        return {Read::Outcome::Unreadable, {}};
    }
    if (bytes.size() > largest) {
        return {Read::Outcome::TooLarge, {}};
    }
    return {Read::Outcome::Read, std::move(bytes)};
}

} // namespace wholeFile
