#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

// What the stores keep of a user, row by row, as the program reads and writes it.

// How a write that adds or renames a user ended. Held: another program holds the store and
// nothing was written; the same write can be made again once it lets go.
enum class SaveOutcome { Saved, NameTaken, Held, Failed };

// How the reads of a store went, from best to worst: all of them read, or one found the store
// held by another program, or one failed otherwise. A read that did not go through found
// nothing, whatever it gave back.
enum class ReadOutcome { Read, Held, Failed };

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

// When a user wants breaks offered in the working day: on which days and between which times,
// after how many minutes of active computer use, and which office session the break offers; with
// an optional prevention session once a day at a chosen time.
struct WorkBreakSetting {
    bool on = false;
    int days = kWeekdays; // bit 0 Monday to bit 6 Sunday
    QTime from{9, 0}; // a working period ending at or before its start runs past midnight
    QTime until{18, 0};
    int minutes = 50; // of active use before a break, kShortestWork to kLongestWork
    int reliefMinutes = 5; // the office relief session: 5, 10 or 15
    int preventionMinutes = 0; // the office prevention session once a day: 0 (none), 15 or 30
    QTime preventionAt{13, 0};

    static constexpr int kWeekdays = 0x1F;
    static constexpr int kEveryDay = 0x7F;
    static constexpr int kShortestWork = 20;
    static constexpr int kLongestWork = 120;
    bool onDay(int dayOfWeek) const { return (days >> (dayOfWeek - 1) & 1) != 0; }
    // Every field within what the settings offer.
    bool valid() const
    {
        return (days & ~kEveryDay) == 0 && from.isValid() && until.isValid() &&
            minutes >= kShortestWork && minutes <= kLongestWork &&
            (reliefMinutes == 5 || reliefMinutes == 10 || reliefMinutes == 15) &&
            (preventionMinutes == 0 || preventionMinutes == 15 || preventionMinutes == 30) &&
            preventionAt.isValid();
    }
    bool operator==(const WorkBreakSetting&) const = default;
};

// What happened to a break in the working day: offered, then taken (its session played),
// skipped; or a natural break, the person away from the computer long enough for one.
enum class BreakKind { Offered, Taken, Skipped, Natural };

// One such moment in a user's record of breaks, local time to the second.
struct WorkBreakEvent {
    QDateTime at;
    BreakKind kind = BreakKind::Offered;

    bool operator==(const WorkBreakEvent&) const = default;
};

// A whole user, as a user file carries it from one computer to another.
struct UserArchive {
    UserRecord user;
    QString passwordHash; // as the store keeps it; the password itself is never in it
    StoredProgram program;
    QList<JournalEntry> journal; // oldest first
    QMap<QString, QString> preferences; // by name
    std::optional<WorkBreakSetting> workBreaks; // none when never set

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

// A user who has work breaks turned on, with their setting.
struct UserWorkBreaks {
    QString userName;
    WorkBreakSetting setting;

    bool operator==(const UserWorkBreaks&) const = default;
};
