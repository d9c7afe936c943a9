#pragma once

#include <QString>

// Passwords as the program keeps them: a salted slow hash (Argon2id, libsodium), never the clear
// text. Only hashes of the kind and cost this program makes are ever checked against: a hash
// from elsewhere with a cost raised beyond reason would hold every login for ever.
namespace passwordHash {

// Whether hashes can be made and checked at all: the hashing library started.
bool ready();

// The hash of `password`, with a fresh salt; empty when it cannot be made.
QString make(const QString& password);

// Whether `hash` is one make() could have given: Argon2id, version 19, this program's memory and
// time cost, one lane, and a salt and hash of sound length.
bool isOwn(const QString& hash);

// Whether `password` is the one `hash` was made of; false for a hash that is not our own.
bool matches(const QString& hash, const QString& password);

} // namespace passwordHash
