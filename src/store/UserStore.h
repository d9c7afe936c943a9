#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

// One user's details as the table Users keeps them. The password is not among them: the store
// keeps only a salted slow hash of it, and takes the clear password only to hash or check it.
struct UserRecord {
    qint64 userNo = 0;
    QString userName;
    QString firstName;
    QString lastName;
    QDate registeredOn;
    QString birthDate; // month/day/year as the date boxes gave it
    QString gender; // "1" male, "2" female
    QString vehicle;
    QString workingPosition;
    double travelTime = 0;
    std::optional<bool> pollution; // none when the question was left unanswered
    std::optional<bool> exercise;
    QString mentalStrain;
    bool bgMusic = true;
    QString bgMusicClip;
    QString bgMusicClipName;

    bool operator==(const UserRecord&) const = default;
};

// The background music settings and gender a login brings back.
struct MusicSettings {
    bool bgMusic = false;
    QString bgMusicClip;
    QString bgMusicClipName;
    QString gender;

    bool operator==(const MusicSettings&) const = default;
};

// The columns of a user's program in the store: the level of each technique in table UserAsana
// (technique k of the catalogue is entry k - 1) and the answer of each medical question in table
// QuestionIndex (question q is entry q - 1).
inline constexpr std::array<const char*, 19> kTechniqueColumns{"Relaxation", "Shavasana",
    "YogaNidra", "Omkar", "Pranayama", "Meditation", "Tadasana", "TiryakTadasana", "Katichakrasana",
    "Hastapadasana", "Trikonasana", "Veerasana", "JanusanchalanaI", "JanusanchalanaII",
    "JanusanchalanaIII", "ChakrasanaI", "ChakrasanaII", "ChakrasanaIII", "Vajrasana"};
inline constexpr std::array<const char*, 16> kAnswerColumns{"angry", "fear", "shout", "blame",
    "tired", "uneasy", "concentration", "memory", "sleep", "dream", "backache", "headache",
    "hypertension", "surgery", "heart", "schedule"};

// A user's program: the level of each of the nineteen techniques and the answer column of each
// of the sixteen medical questions, in the order of the columns above.
struct StoredProgram {
    QString createdOn; // as written: a short date, with a leading blank for the new-user defaults
    std::array<int, kTechniqueColumns.size()> levels{};
    std::array<int, kAnswerColumns.size()> answers{};

    bool operator==(const StoredProgram&) const = default;
};

// One practice in a user's journal: a whole personal program, one technique of it, or a
// ready-made session.
struct JournalEntry {
    enum class Kind { Program, Technique, Relief, Prevention };
    enum class Outcome { Stopped, Ended };

    qint64 entryNo = 0; // given by the store
    Kind kind = Kind::Program;
    QString item; // the technique's caption or the session's code; empty for a whole program
    QDateTime startedAt; // local time, to the second
    int seconds = 0; // heard, pauses excluded
    Outcome outcome = Outcome::Stopped;
    // How stressed the user felt before and after, 1 (calm) to 5 (very stressed); 0 when not
    // asked or not answered. Only a whole program and a ready-made session are rated.
    int feelBefore = 0;
    int feelAfter = 0;

    bool operator==(const JournalEntry&) const = default;
};

// A whole user, as a user file carries it from one computer to another.
struct UserArchive {
    UserRecord user;
    QString passwordHash; // as the store keeps it; the password itself is never in it
    StoredProgram program;
    QList<JournalEntry> journal; // oldest first
    QMap<QString, QString> preferences; // by name

    bool operator==(const UserArchive&) const = default;
};

// When a user wants to be reminded of their practice: on which days of the week and at what
// time of day.
struct ReminderSetting {
    bool on = false;
    int days = 0; // bit 0 Monday to bit 6 Sunday
    QTime at; // to the second

    static constexpr int kEveryDay = 0x7F;
    bool onDay(int dayOfWeek) const { return (days >> (dayOfWeek - 1) & 1) != 0; }
    bool operator==(const ReminderSetting&) const = default;
};

// A user who has reminders turned on, with their setting.
struct UserReminder {
    QString userName;
    ReminderSetting setting;

    bool operator==(const UserReminder&) const = default;
};

// What the program asks of the store of registered users. Every call goes on quietly when the
// store cannot do it: reads find nothing, writes report false, and the run goes on.
class UserStore {
public:
    enum class Outcome { Saved, NameTaken, Failed };

    virtual ~UserStore() = default;

    // What went wrong with the stored users this run, in words for the user (a damaged file kept
    // aside, a store that cannot keep changes); empty while all is well.
    virtual QString problem() = 0;
    // Whether another program holds the stored users, so that they cannot be read now even after
    // a few seconds' wait; nothing is read or written meanwhile. Asked again, it tries again.
    virtual bool locked() = 0;

    virtual QStringList userNames() = 0; // sorted
    // Whether a user has that name; names that differ only in case are one name.
    virtual bool exists(const QString& userName) = 0;
    virtual bool checkPassword(const QString& userName, const QString& password) = 0;
    virtual std::optional<UserRecord> user(const QString& userName) = 0;
    virtual std::optional<MusicSettings> musicSettings(const QString& userName) = 0;
    virtual std::optional<StoredProgram> program(const QString& userName) = 0;

    // A new user with the new-user program defaults dated `shortDate`, all or nothing.
    virtual Outcome addUser(
        const UserRecord& user, const QString& password, const QString& shortDate) = 0;
    // New details and password for `userName`, who may take a new name; the program stays, and
    // so do the registration date and the music settings.
    virtual Outcome updateUser(
        const QString& userName, const UserRecord& user, const QString& password) = 0;
    virtual bool saveProgram(const QString& userName, const StoredProgram& program) = 0;

    // The home screen's music statements.
    virtual bool setBgMusic(const QString& userName, bool on) = 0;
    virtual bool setBgMusicAndClip(const QString& userName, bool on, const QString& clipName) = 0;

    // The practice journal. An entry is written as it starts, marked stopped, and completed as
    // it ends; each write is short and whole, so a run that dies mid-practice leaves the entry
    // stopped. beginEntry gives the new entry's number, or 0 when nothing was written.
    // The journal's writes (beginEntry, completeEntry, setFeelBefore, setFeelAfter) never wait
    // for another program that holds the store: they fail at once, and lastWriteHeld() then says
    // that this was why, so that the write can be made again later.
    virtual qint64 beginEntry(const QString& userName, const JournalEntry& entry) = 0;
    virtual bool completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome) = 0;
    virtual bool lastWriteHeld() = 0;
    // The user's entries started from `from` up to, not including, `to`; oldest first.
    virtual QList<JournalEntry> journal(
        const QString& userName, const QDateTime& from, const QDateTime& to) = 0;
    // The user's last `count` entries, newest first.
    virtual QList<JournalEntry> latestEntries(const QString& userName, int count) = 0;
    // Sets how stressed the user felt before or after the practice of entry `entryNo` (see
    // JournalEntry).
    virtual bool setFeelBefore(qint64 entryNo, int rating) = 0;
    virtual bool setFeelAfter(qint64 entryNo, int rating) = 0;
    // The user's last `count` entries rated both before and after, newest first.
    virtual QList<JournalEntry> latestRated(const QString& userName, int count) = 0;
    // The items of this kind the user has played to their end at least once.
    virtual QStringList endedItems(const QString& userName, JournalEntry::Kind kind) = 0;
    // The number of days on which the user played an item of this kind to its end.
    virtual int endedDays(const QString& userName, JournalEntry::Kind kind) = 0;

    // A user's own choices, by name ("ShowStreak": "True"); empty when never chosen.
    virtual QString preference(const QString& userName, const QString& name) = 0;
    virtual bool setPreference(
        const QString& userName, const QString& name, const QString& value) = 0;

    // A user's reminder setting; off when never set.
    virtual ReminderSetting reminder(const QString& userName) = 0;
    virtual bool setReminder(const QString& userName, const ReminderSetting& setting) = 0;
    // Every user with reminders turned on, by name; nothing when the store cannot be read.
    virtual std::optional<QList<UserReminder>> remindedUsers() = 0;

    // The whole of one user; nothing when there is no such user.
    virtual std::optional<UserArchive> archive(const QString& userName) = 0;
    // Adds the user of `archive` with its password hash, program and journal, all or nothing. A
    // user of the same name is replaced only when `replace` says so; otherwise NameTaken. A hash
    // the store would not make itself (passwordHash::isOwn) is refused: Failed.
    virtual Outcome restore(const UserArchive& archive, bool replace) = 0;

    // Told how far a long write (restore's journal) has come as it goes: `done` of `total`
    // entries. None by default; an empty one stops the telling.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    virtual void setProgress(Progress progress) = 0;
};
