#pragma once

#include <variant>

#include <QByteArray>
#include <QString>

#include "store/UserRecords.h"

// A user file: one user, whole, as JSON, to move to another computer or keep as a backup. It
// holds the details, the answers and the program, the practice journal, the user's preferences,
// the work breaks where they were set (a file written before them has none), and the password's
// salted hash (never the password), so that the account moves with its owner.
namespace userFile {

// The version this program writes, and the newest it reads.
constexpr int kVersion = 1;

// The largest user file this program writes or reads. The largest journal a person makes in ten
// years, forty practices a day every day (146,120 entries), comes to about 38 MiB as written;
// anything beyond this is not a user file, and a user file that would grow beyond it is not
// written.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// The longest text the program writes in a user file (a music clip's path, a practice's item, a
// preference); its names are as registration keeps them, far shorter.
constexpr int kLongestText = 1024;

// The most preferences a user file holds. The program keeps two (whether the streak shows, and
// whether it asks how the user feels); this leaves room for those a later version adds, and no
// room for a file that would hold the window for seconds with millions of them.
constexpr int kMostPreferences = 64;

// The longest practice a journal entry records: a day.
constexpr int kLongestPractice = 24 * 60 * 60;

QByteArray write(const UserArchive& archive);

// The user of a file, or what is wrong with it in words for the user.
std::variant<UserArchive, QString> read(const QByteArray& bytes);

} // namespace userFile
