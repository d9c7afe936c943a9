#include "core/WholeFile.h"

#include <QSaveFile>

namespace wholeFile {

bool write(const QString& path, const QByteArray& bytes,
    std::optional<QFileDevice::Permissions> permissions)
{
    // Unbuffered: Qt 6.4's commit reports success when its last flush fails.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        (!permissions || file.setPermissions(*permissions)) &&
        file.write(bytes) == bytes.size() && file.commit();
}

} // namespace wholeFile
