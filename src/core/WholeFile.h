#pragma once

#include <optional>

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Reading and writing a file whole. A write goes to a file beside it, every write is checked as it
// happens (no buffer whose last flush could fail unseen), and only a complete file takes the place
// of the old one: on a full disk the old file stays as it was. Neither follows a link in the
// file's place, which the program did not make: a write puts its file where the link was, and what
// the link points to stays as it was.
namespace wholeFile {

// False, with the old file untouched, when the bytes could not all be written. `permissions`,
// when given, are the new file's (the old file's are kept otherwise, and a new file's are the
// usual ones).
bool write(const QString& path, const QByteArray& bytes,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

struct Read {
    enum class Outcome { Read, NotAFile, Unreadable, TooLarge };
    Outcome outcome;
    QByteArray bytes; // when read
};

// The bytes of a file of at most `largest` bytes, whatever size it claims (one under /proc claims
// none). Only a plain file is read: a named pipe, a device or a folder is refused at once, without
// waiting for a writer that may never come.
Read read(const QString& path, qint64 largest);

} // namespace wholeFile
