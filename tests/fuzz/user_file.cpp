// Arbitrary bytes as a user file chosen in "Add from file", taken as the import takes it: the
// reader, then registration's rule for the names. Besides memory safety (the build's sanitizers)
// and the run's time and memory limits, a user the import would hand the store must be one the
// store takes and gives back as it was handed: a hash of the program's own kind and cost, texts
// of the lengths the program writes that the store's UTF-8 keeps as they are, practices of a
// kind, a start the store reads back and a length within a day, ratings from 1 to 5 or none, and
// a file that, written again, reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include <QByteArray>
#include <QDateTime>

#include "journal/UserFile.h"
#include "store/PasswordHash.h"
#include "users/Capitals.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// A text as the store keeps it: written as UTF-8 and read back.
bool kept(const QString& text)
{
    return text.size() <= userFile::kLongestText && QString::fromUtf8(text.toUtf8()) == text;
}

bool keptUser(const UserRecord& user)
{
    for (const QString* text : {&user.userName, &user.firstName, &user.lastName, &user.birthDate,
             &user.gender, &user.vehicle, &user.workingPosition, &user.mentalStrain,
             &user.bgMusicClip, &user.bgMusicClipName}) {
        if (!kept(*text)) {
            return false;
        }
    }
    return std::isfinite(user.travelTime) && !user.userName.trimmed().isEmpty();
}

bool keptEntry(const JournalEntry& entry)
{
    // The store writes the start to the second and reads it back as an ISO date and time.
    const QDateTime readBack = QDateTime::fromString(
        entry.startedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), Qt::ISODate);
    const auto rating = [](int feel) { return feel >= 0 && feel <= 5; };
    return entry.entryNo == 0 && kept(entry.item) && entry.startedAt.isValid() &&
        readBack == entry.startedAt && entry.seconds >= 0 &&
        entry.seconds <= userFile::kLongestPractice && rating(entry.feelBefore) &&
        rating(entry.feelAfter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = userFile::read(bytes);
    const UserArchive* archive = std::get_if<UserArchive>(&read);
    if (archive == nullptr) {
        require(!std::get<QString>(read).isEmpty());
        return 0;
    }
    // The store refuses any other hash; checking it against a password is what costs, not this.
    require(passwordHash::isOwn(archive->passwordHash));
    // Registration's rule for the names (namesRefused): a user it refuses, the import stops.
    const UserRecord& user = archive->user;
    if (!isRegisteredName(user.userName, kUserNameLength) ||
        !isRegisteredName(user.firstName, kPersonNameLength) ||
        !isRegisteredName(user.lastName, kPersonNameLength)) {
        return 0;
    }
    require(keptUser(user) && kept(archive->program.createdOn));
    for (const JournalEntry& entry : archive->journal) {
        require(keptEntry(entry));
    }
    for (auto preference = archive->preferences.cbegin();
         preference != archive->preferences.cend(); ++preference) {
        require(kept(preference.key()) && kept(preference.value()));
    }
    const QByteArray written = userFile::write(*archive);
    require(written.size() <= userFile::kLargestFile);
    const auto again = userFile::read(written);
    require(std::holds_alternative<UserArchive>(again) && std::get<UserArchive>(again) == *archive);
    return 0;
}
