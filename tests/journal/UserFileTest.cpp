/*
 * Checks that a user, with account, program levels and answers, practice journal and preferences,
 * survives being written to and read from one JSON user file. It also checks that bad files are
 * refused with a plain message. userFile::read returns a variant holding either the UserArchive or
 * that message. Most cases start from the file of someone() and change one value through changed
 * or changedEntry, so a refusal comes from that value. UserMoveTest restores archives into SQLite
 * stores in a temporary directory. It checks login and progress after a move, and how a clash of
 * user names is settled.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "journal/Progress.h"
#include "journal/UserFile.h"
#include "store/UserStores.h"

namespace {

using Kind = JournalEntry::Kind;
using Outcome = JournalEntry::Outcome;

// Takes an outcome so the sample journal can hold a stopped practice beside ended ones.
JournalEntry practice(
    Kind kind, const QString& item, const QDateTime& at, int seconds, Outcome outcome)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.startedAt = at;
    entry.seconds = seconds;
    entry.outcome = outcome;
    return entry;
}

// Sets every field, with an apostrophe, quotes and a backslash in the text, so any field lost or
// altered by the round trip shows as a mismatch.
UserArchive someone()
{
    UserArchive archive;
    archive.user.userName = QStringLiteral("ASHA O'NEIL");
    archive.user.firstName = QStringLiteral("Asha");
    archive.user.lastName = QStringLiteral("Rao \"R\"");
    archive.user.registeredOn = QDate(2026, 11, 2);
    archive.user.birthDate = QStringLiteral("4/7/1980");
    archive.user.gender = QStringLiteral("2");
    archive.user.vehicle = QStringLiteral("3");
    archive.user.workingPosition = QStringLiteral("1");
    archive.user.travelTime = 2;
    archive.user.pollution = true;
    archive.user.mentalStrain = QStringLiteral("4");
    archive.user.bgMusicClipName = QStringLiteral("\\MediBgMusic.wav");
    archive.passwordHash =
        QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                       "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ"); // "old store pw"
    // The creation date is plain text, leading space included, and must come back unchanged.
    archive.program.createdOn = QStringLiteral(" 11/2/2026");
    // There are nineteen levels: 100 where k is a multiple of 3, such as 0, 3 and 6, and 200
    // elsewhere. The sixteen answers 4, 7, 10 and on are all distinct, so a swapped or dropped
    // value is noticed.
    for (int k = 0; k < 19; ++k) {
        archive.program.levels[static_cast<size_t>(k)] = k % 3 ? 200 : 100;
    }
    for (int q = 0; q < 16; ++q) {
        archive.program.answers[static_cast<size_t>(q)] = 3 * q + 4;
    }
    const QDateTime friday(QDate(2026, 12, 11), QTime(7, 0));
    // Two entries share a start, the prevention runs across midnight and is stopped, and the four
    // kinds used here each appear once or more.
    archive.journal = {practice(Kind::Program, "", friday, 600, Outcome::Ended),
        practice(Kind::Technique, "Tadasana", friday, 120, Outcome::Ended),
        practice(Kind::Prevention, "PH-15", QDateTime(QDate(2026, 12, 12), QTime(23, 50)), 900,
            Outcome::Stopped),
        practice(Kind::Relief, "RH-10", QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 300,
            Outcome::Ended)};
    // How the user felt: both ratings of the program, only the one before of the session.
    archive.journal[0].feelBefore = 4;
    archive.journal[0].feelAfter = 2;
    archive.journal[2].feelBefore = 3;
    archive.preferences = {{"ShowStreak", "True"}, {"AskFeeling", "False"}};
    return archive;
}

// The file of someone() with one change made to its JSON.
QByteArray changed(const std::function<void(QJsonObject&)>& change)
{
    // Each change starts from a valid written file, so a refusal can only come from the changed
    // value.
    QJsonObject file = QJsonDocument::fromJson(userFile::write(someone())).object();
    change(file);
    return QJsonDocument(file).toJson();
}

// The file of someone() with one value of its journal entry `index` set.
QByteArray changedEntry(int index, const char* key, const QJsonValue& value)
{
    return changed([=](QJsonObject& f) {
        // toArray and toObject give copies, so the changed entry is put back into the array and
        // the array back into the file.
        QJsonArray journal = f["journal"].toArray();
        QJsonObject entry = journal[index].toObject();
        entry[QLatin1String(key)] = value;
        journal[index] = entry;
        f["journal"] = journal;
    });
}

// The file of someone() with the costs of its password hash replaced by `costs`.
QByteArray withHash(const char* costs)
{
    return changed([=](QJsonObject& f) {
        // Only the cost part of the hash is swapped; algorithm, salt and digest stay as written.
        f["passwordHash"] =
            f["passwordHash"].toString().replace("m=65536,t=2,p=1", QString::fromLatin1(costs));
    });
}

TEST(UserFileTest, AUserComesBackWholeFromItsFile)
{
    const QByteArray bytes = userFile::write(someone());
    EXPECT_FALSE(bytes.contains("old store pw"));
    const auto read = userFile::read(bytes);
    // gtest evaluates the streamed message only when the assertion fails, that is when read holds
    // the error text, so std::get is asked only for the alternative that is there.
    ASSERT_TRUE(std::holds_alternative<UserArchive>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<UserArchive>(read), someone());
}

TEST(UserFileTest, AFileFromBeforeRatingsReadsWithNoneGiven)
{
    // Strips both rating keys from every entry, giving a file with no ratings at all.
    const QByteArray before = changed([](QJsonObject& f) {
        QJsonArray journal = f["journal"].toArray();
        for (QJsonValueRef value : journal) {
            QJsonObject entry = value.toObject();
            entry.remove("feelBefore");
            entry.remove("feelAfter");
            value = entry;
        }
        f["journal"] = journal;
    });
    ASSERT_FALSE(before.contains("feel"));
    const auto read = userFile::read(before);
    ASSERT_TRUE(std::holds_alternative<UserArchive>(read)) << std::get<QString>(read).toStdString();
    // Absent ratings read as 0, so the expectation is someone() with every rating zeroed.
    UserArchive unrated = someone();
    for (JournalEntry& entry : unrated.journal) {
        entry.feelBefore = 0;
        entry.feelAfter = 0;
    }
    EXPECT_EQ(std::get<UserArchive>(read), unrated);
}

TEST(UserFileTest, AMalformedOrNewerFileIsRefusedWithAPlainMessage)
{
    const QString notOurs = "This file is not a Pravanta user file.";
    const QString newer = "This user file was saved by a newer version of Pravanta and cannot be "
                          "read by this one. Nothing has been changed.";
    const auto damaged = [](const char* what) {
        return QStringLiteral("This user file is damaged (%1 cannot be read). Nothing has been "
                              "changed.")
            .arg(QLatin1String(what));
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // Empty, non-JSON, truncated, non-object and other-format files get the not-ours message, and
    // version 2 gets the newer message. Most other faults name the failing field. The hash must
    // keep the costs, variant and salt length that are written. Seconds must be whole and no more
    // than a day, so 86401 and anything up to 1e20 are refused.
    const Case cases[] = {
        {"empty", "", notOurs},
        {"not JSON", "Name,Password\nASHA,secret\n", notOurs},
        {"cut short", userFile::write(someone()).left(300), notOurs},
        {"a list", "[1, 2]", notOurs},
        {"another format", changed([](QJsonObject& f) { f["format"] = "Other"; }), notOurs},
        {"newer", changed([](QJsonObject& f) { f["version"] = 2; }), newer},
        {"version as text", changed([](QJsonObject& f) { f["version"] = "1"; }),
            "This user file is damaged: its version cannot be read."},
        {"no user", changed([](QJsonObject& f) { f.remove("user"); }), damaged("user")},
        {"no user name", changed([](QJsonObject& f) {
             QJsonObject user = f["user"].toObject();
             user["userName"] = "  ";
             f["user"] = user;
         }),
            damaged("userName")},
        {"a clear password", changed([](QJsonObject& f) { f["passwordHash"] = "secret"; }),
            damaged("passwordHash")},
        {"a hash of a time cost that never ends", withHash("m=65536,t=4294967295,p=1"),
            damaged("passwordHash")},
        {"a hash of a memory cost beyond any computer", withHash("m=4294967295,t=2,p=1"),
            damaged("passwordHash")},
        {"a hash of a higher cost", withHash("m=262144,t=3,p=1"), damaged("passwordHash")},
        {"a hash of four lanes", withHash("m=65536,t=2,p=4"), damaged("passwordHash")},
        {"an Argon2i hash", changed([](QJsonObject& f) {
             // Costs, salt and digest are unchanged under the Argon2i name, so the variant alone
             // causes the refusal.
             f["passwordHash"] = f["passwordHash"].toString().replace("$argon2id$", "$argon2i$");
         }),
            damaged("passwordHash")},
        {"a hash of a short salt", changed([](QJsonObject& f) {
             // Correct costs, but a salt and digest far shorter than those someone() writes.
             f["passwordHash"] = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
         }),
            damaged("passwordHash")},
        {"eighteen levels", changed([](QJsonObject& f) {
             QJsonObject program = f["program"].toObject();
             QJsonArray levels = program["levels"].toArray();
             // One of the nineteen levels is removed.
             levels.removeLast();
             program["levels"] = levels;
             f["program"] = program;
         }),
            damaged("levels")},
        {"an unknown practice", changedEntry(0, "kind", "nap"), damaged("journal")},
        {"a preference not in words", changed([](QJsonObject& f) {
             f["preferences"] = QJsonObject{{"ShowStreak", true}};
         }),
            damaged("preferences")},
        {"seconds in fractions", changedEntry(1, "seconds", 1.5), damaged("seconds")},
        {"a practice longer than a day", changedEntry(1, "seconds", 86401), damaged("seconds")},
        {"the most seconds an int holds", changedEntry(1, "seconds", 2147483647.0),
            damaged("seconds")},
        {"more seconds than an int holds", changedEntry(1, "seconds", 1e20), damaged("seconds")},
        {"a name of thirty million characters", changed([](QJsonObject& f) {
             QJsonObject user = f["user"].toObject();
             // Like the blank name, an overlong one is refused under userName.
             user["userName"] = QString(30'000'000, u'A');
             f["user"] = user;
         }),
            damaged("userName")},
        {"an item far longer than any practice's", changedEntry(1, "item", QString(1025, u'x')),
            damaged("item")},
        {"a preference far longer than any", changed([](QJsonObject& f) {
             f["preferences"] = QJsonObject{{"ShowStreak", QString(1025, u'x')}};
         }),
            damaged("preferences")},
        {"a rating beyond 5", changedEntry(0, "feelAfter", 6), damaged("feelAfter")},
        {"a rating in words", changedEntry(2, "feelBefore", "calm"), damaged("feelBefore")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = userFile::read(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_EQ(std::get<QString>(read), c.message);
    }
}

// JSON's escapes can spell half of a character outside the first plane (a lone surrogate); the
// store keeps text as UTF-8, which cannot hold one, so such a text would not come back as read.
TEST(UserFileTest, TextWithHalfACharacterIsRefusedAndWholeOnesRead)
{
    const QByteArray file = userFile::write(someone());
    struct Case {
        const char* from;
        const char* to;
        const char* damaged; // empty when the file reads
    };
    // The first three put a lone half in an item, a user field and a preference key, and are
    // refused under item, firstName and preferences. The last adds a whole pair, which reads.
    const Case cases[] = {
        {"\"Tadasana\"", "\"Ta\\udc00dasana\"", "item"},
        {"\"Asha\"", "\"As\\ud800ha\"", "firstName"},
        {"\"ShowStreak\"", "\"Show\\ud83dStreak\"", "preferences"},
        {"\"Tadasana\"", "\"Tadasana \\ud83d\\ude00\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Each case works on a fresh copy, because replace changes the bytes in place.
        QByteArray bytes = file;
        ASSERT_TRUE(bytes.contains(c.from));
        const auto read = userFile::read(bytes.replace(c.from, c.to));
        if (*c.damaged != 0) {
            ASSERT_TRUE(std::holds_alternative<QString>(read));
            EXPECT_EQ(std::get<QString>(read),
                QStringLiteral("This user file is damaged (%1 cannot be read). Nothing has been "
                               "changed.")
                    .arg(QLatin1String(c.damaged)));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<UserArchive>(read));
        // Entry 1 is the Tadasana technique, now followed by a space and the pair's one character.
        EXPECT_EQ(std::get<UserArchive>(read).journal[1].item,
            QStringLiteral("Tadasana ") + QString::fromUtf8("\xF0\x9F\x98\x80"));
    }
}

// The store keeps a practice's start as four digits of year and reads it back as an ISO date: a
// year before 1 (a sign in front) reads from a file as a date, and would not come back out of the
// store.
TEST(UserFileTest, APracticeStartedBeforeTheYearOneIsRefused)
{
    // A leading minus parses as a date before year one and is refused under journal rather than
    // startedAt.
    const auto read = userFile::read(changedEntry(1, "startedAt", "-2026-12-11T07:00:00"));
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read),
        "This user file is damaged (journal cannot be read). Nothing has been changed.");
    // Year one, written with four digits, reads back exactly.
    const auto first = userFile::read(changedEntry(1, "startedAt", "0001-01-01T00:00:00"));
    ASSERT_TRUE(std::holds_alternative<UserArchive>(first));
    EXPECT_EQ(
        std::get<UserArchive>(first).journal[1].startedAt, QDateTime(QDate(1, 1, 1), QTime(0, 0)));
}

// The program keeps two preferences. A file of a million (15 MB) held the window for seconds
// before it was added: one with more than a user file holds is refused, at once.
TEST(UserFileTest, AFileWithMorePreferencesThanAUserHasIsRefusedAtOnce)
{
    const auto withPreferences = [](int count) {
        QByteArray preferences;
        for (int n = 0; n < count; ++n) {
            // Builds comma-separated keys P0, P1, and so on, each set to True.
            preferences += (n ? ",\"P" : "\"P") + QByteArray::number(n) + "\":\"True\"";
        }
        QByteArray bytes = userFile::write(someone());
        // Relies on write's layout: the preferences object opens with this exact text, and the
        // first closing brace after it ends it, since someone()'s values hold no braces.
        const qsizetype at = bytes.indexOf("\"preferences\": {");
        return bytes.replace(at, bytes.indexOf('}', at) - at + 1,
            "\"preferences\": {" + preferences + "}");
    };
    // Exactly kMostPreferences entries read; one more is refused at the end of the test.
    const auto most = userFile::read(withPreferences(userFile::kMostPreferences));
    ASSERT_TRUE(std::holds_alternative<UserArchive>(most)) << std::get<QString>(most).toStdString();
    EXPECT_EQ(std::get<UserArchive>(most).preferences.size(), userFile::kMostPreferences);

    // A million entries make a file over 15 MB, and refusing it must take under 3 seconds.
    const QByteArray million = withPreferences(1'000'000);
    ASSERT_GT(million.size(), 15'000'000);
    QElapsedTimer took;
    took.start();
    const auto read = userFile::read(million);
    EXPECT_LT(took.elapsed(), 3000);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read),
        "This user file is damaged (preferences cannot be read). Nothing has been changed.");
    EXPECT_TRUE(std::holds_alternative<QString>(
        userFile::read(withPreferences(userFile::kMostPreferences + 1))));
}

// Each test gets a fresh temporary directory for its store files, removed with the fixture.
class UserMoveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    QTemporaryDir temp;
};

TEST_F(UserMoveTest, ExportedAndImportedOnAFreshHomeTheUserLogsInAndSeesTheSameProgress)
{
    QByteArray file;
    {
        UserStores here(temp.filePath("here/users.sqlite"));
        ASSERT_EQ(here.userFiles.restore(someone(), false), SaveOutcome::Saved);
        const std::optional<UserArchive> archive = here.userFiles.archive("ASHA O'NEIL");
        ASSERT_TRUE(archive);
        // The export is taken from the store rather than from someone(), so the file holds what
        // the store kept.
        file = userFile::write(*archive);
    }
    UserStores there(temp.filePath("there/users.sqlite"));
    const auto read = userFile::read(file);
    ASSERT_TRUE(std::holds_alternative<UserArchive>(read));
    ASSERT_EQ(there.userFiles.restore(std::get<UserArchive>(read), false), SaveOutcome::Saved);

    // Login works on the new store with the old password, because only the hash travels and it is
    // unchanged.
    EXPECT_TRUE(there.accounts.checkPassword("ASHA O'NEIL", "old store pw"));
    std::optional<UserArchive> moved = there.userFiles.archive("ASHA O'NEIL");
    ASSERT_TRUE(moved);
    // The comparison with someone() passes only once the store's numbering is cleared to 0.
    for (JournalEntry& entry : moved->journal) {
        entry.entryNo = 0; // numbered afresh by the new store
    }
    EXPECT_EQ(*moved, someone());
    const QDate today(2026, 12, 13);
    // Describes the twelve weeks up to today from a store's journal, queried from the calendar's
    // first day to the start of tomorrow.
    const auto calendar = [today](UserStores& store) {
        return PracticeCalendar(today,
            store.journal.journal("ASHA O'NEIL",
                QDateTime(PracticeCalendar::firstDay(today), QTime()),
                QDateTime(today.addDays(1), QTime())))
            .describe();
    };
    // Reopens the first store's file so both stores are described alike.
    UserStores here(temp.filePath("here/users.sqlite"));
    EXPECT_EQ(calendar(there), calendar(here));
    // endedItems gives the item of the one ended technique entry.
    EXPECT_EQ(there.journal.endedItems("ASHA O'NEIL", Kind::Technique), QStringList{"Tadasana"});
}

TEST_F(UserMoveTest, AUserOfTheSameNameIsReplacedOnlyWhenAskedAndThenWhole)
{
    UserStores store(temp.filePath("users.sqlite"));
    UserArchive first = someone();
    ASSERT_EQ(store.userFiles.restore(first, false), SaveOutcome::Saved);
    UserArchive second = someone();
    second.user.lastName = QStringLiteral("IYER");
    // The replacement keeps one journal entry, so a merge with the first user would show as more
    // than one.
    second.journal.resize(1);

    // Without permission, the clash leaves the stored user and all four entries as they were.
    EXPECT_EQ(store.userFiles.restore(second, false), SaveOutcome::NameTaken);
    EXPECT_EQ(store.accounts.user("ASHA O'NEIL")->lastName, first.user.lastName);
    EXPECT_EQ(store.userFiles.archive("ASHA O'NEIL")->journal.size(), 4);

    // With permission, the whole user is replaced: the new last name, one entry, and still a
    // single account.
    EXPECT_EQ(store.userFiles.restore(second, true), SaveOutcome::Saved);
    EXPECT_EQ(store.accounts.user("ASHA O'NEIL")->lastName, "IYER");
    EXPECT_EQ(store.userFiles.archive("ASHA O'NEIL")->journal.size(), 1);
    EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA O'NEIL"});
}

TEST_F(UserMoveTest, ANameThatDiffersOnlyInCaseIsTheSameUser)
{
    UserStores store(temp.filePath("users.sqlite"));
    ASSERT_EQ(store.userFiles.restore(someone(), false), SaveOutcome::Saved);
    UserArchive other = someone();
    other.user.userName = QStringLiteral("Asha O'Neil");

    // Names equal apart from case clash; a replacement keeps the new spelling and carries the
    // archive's four entries.
    EXPECT_EQ(store.userFiles.restore(other, false), SaveOutcome::NameTaken);
    EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA O'NEIL"});
    EXPECT_EQ(store.userFiles.restore(other, true), SaveOutcome::Saved);
    EXPECT_EQ(store.accounts.userNames(), QStringList{"Asha O'Neil"});
    EXPECT_EQ(store.userFiles.archive("Asha O'Neil")->journal.size(), 4);
}

} // namespace
