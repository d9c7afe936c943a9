#include "store/PasswordHash.h"

#include <sodium.h>

#include <QByteArray>

namespace passwordHash {
namespace {
constexpr unsigned long long kTimeCost = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemoryCost = crypto_pwhash_MEMLIMIT_INTERACTIVE; // in bytes

// The start of every hash make() gives, up to its salt.
QByteArray ownParameters()
{
    return QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=1$")
        .arg(kMemoryCost / 1024)
        .arg(kTimeCost)
        .toLatin1();
}
} // namespace

bool ready()
{
    return sodium_init() >= 0;
}

QString make(const QString& password)
{
    if (!ready()) {
        return QString();
    }
    QByteArray clear = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str_alg(stored, clear.constData(),
        static_cast<unsigned long long>(clear.size()), kTimeCost, kMemoryCost,
        crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return result == 0 ? QString::fromLatin1(stored) : QString();
}

bool isOwn(const QString& hash)
{
    if (hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) || !ready()) {
        return false;
    }
    const QByteArray stored = hash.toLatin1();
    // libsodium reads the whole string (salt and hash included) and compares the costs; the lane
    // count it leaves to the prefix.
    return stored.startsWith(ownParameters()) &&
        crypto_pwhash_str_needs_rehash(stored.constData(), kTimeCost, kMemoryCost) == 0;
}

bool matches(const QString& hash, const QString& password)
{
    if (!isOwn(hash)) {
        return false;
    }
    const QByteArray stored = hash.toLatin1();
    QByteArray clear = password.toUtf8();
    const bool matches = crypto_pwhash_str_verify(stored.constData(), clear.constData(),
                             static_cast<unsigned long long>(clear.size())) == 0;
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return matches;
}

} // namespace passwordHash
