#pragma once

#include <optional>

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writing a file whole or not at all: the bytes go to a file beside it, every write is checked
// as it happens (no buffer whose last flush could fail unseen), and only a complete file takes
// the place of the old one. On a full disk the old file stays as it was.
namespace wholeFile {

// False, with the old file untouched, when the bytes could not all be written. `permissions`,
// when given, are the new file's (the old file's are kept otherwise).
bool write(const QString& path, const QByteArray& bytes,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace wholeFile
