/*
 * Writes a user's account, program, journal, preferences and work breaks as one indented JSON
 * document, and reads such a document back. write builds the JSON straight from a UserArchive.
 * read checks the format name and the version first. It then reads every field through need and
 * the typed readers, each of which throws Damaged with the field's name when a value is missing,
 * of the wrong type, out of range or longer than the program writes. The single catch at the end
 * of read turns that into a message naming the field, so an archive comes back only when the whole
 * file was read.
 */
#include "journal/UserFile.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "store/PasswordHash.h"

namespace userFile {
namespace {
const QString kFormat = QStringLiteral("Pravanta user");
// Each name's position is the JournalEntry::Kind value it stands for, both in write and in
// entryOf. The order must therefore follow the enum, and a new name can go only after the last.
const QStringList kKinds = {"program", "technique", "relief", "prevention"};
// Written and read with the same pattern, which holds no time zone.
const QString kTime = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kTimeOfDay = QStringLiteral("HH:mm:ss");

// Reading stops at the first thing that is not as written; its name goes into the message.
struct Damaged {
    QString what;
};

// A missing key reads as undefined, which matches no wanted type, so missing and wrongly typed
// values are both refused under the key's name.
QJsonValue need(const QJsonObject& object, const char* key, QJsonValue::Type type)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.type() != type) {
        throw Damaged{QString::fromLatin1(key)};
    }
    return value;
}

// Text the program could have written: no longer than it writes, and whole characters, as the
// store's UTF-8 keeps them (JSON's escapes can spell half a character, which UTF-8 cannot hold).
bool written(const QString& text)
{
    // A lone surrogate, which a JSON escape can spell, makes isValidUtf16 false.
    return text.size() <= kLongestText && text.isValidUtf16();
}

// Text as written; any other is refused before it is used.
QString textOf(const QJsonObject& object, const char* key)
{
    QString text = need(object, key, QJsonValue::String).toString();
    if (!written(text)) {
        throw Damaged{QString::fromLatin1(key)};
    }
    return text;
}

double numberOf(const QJsonObject& object, const char* key)
{
    return need(object, key, QJsonValue::Double).toDouble();
}

// A whole number an int holds; nothing for any other value.
std::optional<int> whole(double number)
{
    // The range test is negated as a whole so that NaN, for which both comparisons are false, is
    // refused too: 7.0 gives 7, while 2.5 and 3e10 give nothing.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) ||
        number != std::trunc(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

int wholeOf(const QJsonObject& object, const char* key)
{
    const std::optional<int> number = whole(numberOf(object, key));
    if (!number) {
        throw Damaged{QString::fromLatin1(key)};
    }
    return *number;
}

bool yesNoOf(const QJsonObject& object, const char* key)
{
    return need(object, key, QJsonValue::Bool).toBool();
}

// A lifestyle answer: yes, no, or null when the question was left unanswered.
QJsonValue answer(const std::optional<bool>& value)
{
    // Null is written rather than the key left out, so the reader can tell an unanswered question
    // from a missing field.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<bool> answerOf(const QJsonObject& object, const char* key)
{
    // Only an explicit null reads as unanswered. A missing key is undefined, not null, so yesNoOf
    // refuses it.
    if (object.value(QLatin1String(key)).isNull()) {
        return std::nullopt;
    }
    return yesNoOf(object, key);
}

template <std::size_t N> QJsonArray numbers(const std::array<int, N>& values)
{
    QJsonArray array;
    for (int value : values) {
        array.append(value);
    }
    return array;
}

template <std::size_t N> std::array<int, N> numbersOf(const QJsonObject& object, const char* key)
{
    const QJsonArray array = need(object, key, QJsonValue::Array).toArray();
    // The array must hold exactly N entries.
    if (array.size() != static_cast<qsizetype>(N)) {
        throw Damaged{QString::fromLatin1(key)};
    }
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        // A non-number reads as 0.5, which whole refuses, so any element that is not a whole
        // number fails under the array's key.
        const std::optional<int> number = whole(array.at(static_cast<qsizetype>(i)).toDouble(0.5));
        if (!number) {
            throw Damaged{QString::fromLatin1(key)};
        }
        values[i] = *number;
    }
    return values;
}

QJsonObject userObject(const UserRecord& user)
{
    return {{"userNo", static_cast<double>(user.userNo)}, {"userName", user.userName},
        {"firstName", user.firstName}, {"lastName", user.lastName},
        {"registeredOn", user.registeredOn.toString(Qt::ISODate)}, {"birthDate", user.birthDate},
        {"gender", user.gender}, {"vehicle", user.vehicle},
        {"workingPosition", user.workingPosition}, {"travelTime", user.travelTime},
        {"pollution", answer(user.pollution)}, {"exercise", answer(user.exercise)},
        {"mentalStrain", user.mentalStrain}, {"bgMusic", user.bgMusic},
        {"bgMusicClip", user.bgMusicClip}, {"bgMusicClipName", user.bgMusicClipName}};
}

UserRecord userOf(const QJsonObject& object)
{
    UserRecord user;
    user.userNo = wholeOf(object, "userNo");
    user.userName = textOf(object, "userName");
    // A blank or whitespace-only name is refused under userName, even though it passes as text.
    if (user.userName.trimmed().isEmpty()) {
        throw Damaged{QStringLiteral("userName")};
    }
    user.firstName = textOf(object, "firstName");
    user.lastName = textOf(object, "lastName");
    user.registeredOn = QDate::fromString(textOf(object, "registeredOn"), Qt::ISODate);
    user.birthDate = textOf(object, "birthDate");
    user.gender = textOf(object, "gender");
    user.vehicle = textOf(object, "vehicle");
    user.workingPosition = textOf(object, "workingPosition");
    user.travelTime = numberOf(object, "travelTime");
    user.pollution = answerOf(object, "pollution");
    user.exercise = answerOf(object, "exercise");
    user.mentalStrain = textOf(object, "mentalStrain");
    user.bgMusic = yesNoOf(object, "bgMusic");
    user.bgMusicClip = textOf(object, "bgMusicClip");
    user.bgMusicClipName = textOf(object, "bgMusicClipName");
    return user;
}

// How the user felt (1 to 5), kept only where they said it: a file without it, as files were
// written before ratings, reads as not said.
int feelingOf(const QJsonObject& object, const char* key)
{
    // An absent key gives 0, and write leaves out a rating of 0, so an unrated practice writes and
    // reads back the same.
    if (!object.contains(QLatin1String(key))) {
        return 0;
    }
    const int rating = wholeOf(object, key);
    // A rating that is present must be 1 to 5; an explicit 0 is damaged.
    if (rating < 1 || rating > 5) {
        throw Damaged{QString::fromLatin1(key)};
    }
    return rating;
}

QJsonObject workBreaksObject(const WorkBreakSetting& setting)
{
    return {{"on", setting.on}, {"days", setting.days},
        {"from", setting.from.toString(kTimeOfDay)}, {"until", setting.until.toString(kTimeOfDay)},
        {"minutes", setting.minutes}, {"reliefMinutes", setting.reliefMinutes},
        {"preventionMinutes", setting.preventionMinutes},
        {"preventionAt", setting.preventionAt.toString(kTimeOfDay)}};
}

// The work breaks, where the file has them: files written before them read as none.
std::optional<WorkBreakSetting> workBreaksOf(const QJsonObject& file)
{
    if (!file.contains(QLatin1String("workBreaks"))) {
        return std::nullopt;
    }
    // When the key is there it must hold an object with every field present; valid() then judges
    // the setting as a whole.
    const QJsonObject object = need(file, "workBreaks", QJsonValue::Object).toObject();
    WorkBreakSetting setting;
    setting.on = yesNoOf(object, "on");
    setting.days = wholeOf(object, "days");
    setting.from = QTime::fromString(textOf(object, "from"), kTimeOfDay);
    setting.until = QTime::fromString(textOf(object, "until"), kTimeOfDay);
    setting.minutes = wholeOf(object, "minutes");
    setting.reliefMinutes = wholeOf(object, "reliefMinutes");
    setting.preventionMinutes = wholeOf(object, "preventionMinutes");
    setting.preventionAt = QTime::fromString(textOf(object, "preventionAt"), kTimeOfDay);
    if (!setting.valid()) {
        throw Damaged{QStringLiteral("workBreaks")};
    }
    return setting;
}

JournalEntry entryOf(const QJsonObject& object)
{
    JournalEntry entry;
    // An unknown kind gives -1 here, and the check below refuses it under "journal".
    const int kind = kKinds.indexOf(textOf(object, "kind"));
    entry.startedAt = QDateTime::fromString(textOf(object, "startedAt"), kTime);
    entry.seconds = wholeOf(object, "seconds");
    // Seconds may run from 0 to kLongestPractice inclusive.
    if (entry.seconds < 0 || entry.seconds > kLongestPractice) {
        throw Damaged{QStringLiteral("seconds")};
    }
    const QString outcome = textOf(object, "outcome");
    // A start before the year 1 reads as a date, but not back from the store, whose dates have
    // four digits and no sign: the practice would be lost on the way in.
    if (kind < 0 || !entry.startedAt.isValid() || entry.startedAt.date().year() < 1 ||
        (outcome != u"ended" && outcome != u"stopped")) {
        throw Damaged{QStringLiteral("journal")};
    }
    entry.kind = static_cast<JournalEntry::Kind>(kind);
    entry.item = textOf(object, "item");
    entry.outcome =
        outcome == u"ended" ? JournalEntry::Outcome::Ended : JournalEntry::Outcome::Stopped;
    entry.feelBefore = feelingOf(object, "feelBefore");
    entry.feelAfter = feelingOf(object, "feelAfter");
    return entry;
}
} // namespace

QByteArray write(const UserArchive& archive)
{
    QJsonArray journal;
    for (const JournalEntry& entry : archive.journal) {
        QJsonObject written{{"kind", kKinds[static_cast<int>(entry.kind)]}, {"item", entry.item},
            {"startedAt", entry.startedAt.toString(kTime)}, {"seconds", entry.seconds},
            {"outcome", entry.outcome == JournalEntry::Outcome::Ended ? "ended" : "stopped"}};
        // Ratings of 0 are left out, and feelingOf reads an absent rating as 0.
        if (entry.feelBefore > 0) {
            written.insert(QLatin1String("feelBefore"), entry.feelBefore);
        }
        if (entry.feelAfter > 0) {
            written.insert(QLatin1String("feelAfter"), entry.feelAfter);
        }
        journal.append(written);
    }
    QJsonObject preferences;
    for (auto preference = archive.preferences.cbegin(); preference != archive.preferences.cend();
         ++preference) {
        preferences.insert(preference.key(), preference.value());
    }
    QJsonObject file{{"format", kFormat}, {"version", kVersion},
        {"user", userObject(archive.user)}, {"passwordHash", archive.passwordHash},
        {"program",
            QJsonObject{{"createdOn", archive.program.createdOn},
                {"levels", numbers(archive.program.levels)},
                {"answers", numbers(archive.program.answers)}}},
        {"journal", journal}, {"preferences", preferences}};
    if (archive.workBreaks) {
        file.insert(QLatin1String("workBreaks"), workBreaksObject(*archive.workBreaks));
    }
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

std::variant<UserArchive, QString> read(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject file = document.object();
    // A document that fails to parse, is not an object or carries another format name is not taken
    // for a user file at all.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        file.value(QLatin1String("format")).toString() != kFormat) {
        return QCoreApplication::translate("UserFile", "This file is not a Pravanta user file.");
    }
    const QJsonValue version = file.value(QLatin1String("version"));
    // The version must be a number of at least 1; a missing version is not a double and fails
    // here.
    if (!version.isDouble() || version.toDouble() < 1) {
        return QCoreApplication::translate(
            "UserFile", "This user file is damaged: its version cannot be read.");
    }
    // A version above kVersion is refused before any field is read.
    if (version.toDouble() > kVersion) {
        return QCoreApplication::translate("UserFile",
            "This user file was saved by a newer version of Pravanta and "
            "cannot be read by this one. Nothing has been changed.");
    }
    try {
        UserArchive archive;
        archive.user = userOf(need(file, "user", QJsonValue::Object).toObject());
        archive.passwordHash = textOf(file, "passwordHash");
        // Only a hash of the kind and cost this program makes: a file can bring in neither a
        // clear password nor a cost that would hold every login.
        if (!passwordHash::isOwn(archive.passwordHash)) {
            throw Damaged{QStringLiteral("passwordHash")};
        }
        const QJsonObject program = need(file, "program", QJsonValue::Object).toObject();
        archive.program.createdOn = textOf(program, "createdOn");
        archive.program.levels = numbersOf<19>(program, "levels");
        archive.program.answers = numbersOf<16>(program, "answers");
        // Any journal element that is not an object stops the read; entries are appended in file
        // order.
        for (const QJsonValue entry : need(file, "journal", QJsonValue::Array).toArray()) {
            if (!entry.isObject()) {
                throw Damaged{QStringLiteral("journal")};
            }
            archive.journal.append(entryOf(entry.toObject()));
        }
        const QJsonObject preferences = need(file, "preferences", QJsonValue::Object).toObject();
        // The count is checked before any entry is read.
        if (preferences.size() > kMostPreferences) {
            throw Damaged{QStringLiteral("preferences")};
        }
        for (auto preference = preferences.begin(); preference != preferences.end(); ++preference) {
            // Keys and values alike must be strings within kLongestText and made of whole
            // characters.
            if (!preference->isString() || !written(preference.key()) ||
                !written(preference->toString())) {
                throw Damaged{QStringLiteral("preferences")};
            }
            archive.preferences.insert(preference.key(), preference->toString());
        }
        // Read last, and optional: a file without workBreaks gives an archive with none.
        archive.workBreaks = workBreaksOf(file);
        return archive;
    } catch (const Damaged& damaged) {
        // The partly filled archive is dropped, and the message names the field that failed.
        return QCoreApplication::translate("UserFile",
            "This user file is damaged (%1 cannot be read). Nothing has been "
            "changed.")
            .arg(damaged.what);
    }
}

} // namespace userFile
