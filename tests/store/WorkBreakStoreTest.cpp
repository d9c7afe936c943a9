/*
 * Checks the work-break store through the StoreFileTest fixture: per-user settings that are
 * range-checked when written and when read, that follow a rename and travel in a user archive, and
 * a per-user record of break events read back by time range. Two tests build older stores, at
 * versions 4 and 5. They show that a reader neither changes the file nor sees the newer tables,
 * and that opening a writer upgrades the schema while keeping accounts, journal, reminders and
 * preferences.
 */
#include <gtest/gtest.h>

#include "store/StoreFiles.h"

namespace {

class WorkBreakStoreTest : public StoreFileTest { };

// An accepted setting that runs from 22:00 past midnight to 06:30:15, so a round trip must keep
// the seconds; its 120 minutes sit at the top of the range, since 121 is refused below.
WorkBreakSetting evenings()
{
    WorkBreakSetting setting;
    setting.on = true;
    setting.days = WorkBreakSetting::kEveryDay;
    setting.from = QTime(22, 0);
    setting.until = QTime(6, 30, 15);
    setting.minutes = 120;
    setting.reliefMinutes = 15;
    setting.preventionMinutes = 30;
    setting.preventionAt = QTime(2, 0);
    return setting;
}

TEST_F(WorkBreakStoreTest, WorkBreaksAreKeptPerUserWithinRangeAndTravelWithTheUser)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    // A user with no stored setting reads as a default-constructed WorkBreakSetting rather than as
    // a failure.
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    EXPECT_TRUE(store->workBreaks.setWorkBreaks("ASHA", evenings()));
    // Default apart from minutes; 20 is the lowest length accepted, as 19 is refused below.
    WorkBreakSetting off;
    off.minutes = 20;
    EXPECT_TRUE(store->workBreaks.setWorkBreaks("RAVI", off));
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), evenings());
    EXPECT_EQ(store->workBreaks.workBreaks("RAVI"), off);
    // Both users now hold a stored setting, yet the list names only ASHA, so RAVI's stored setting
    // does not make him one of the listed users.
    EXPECT_EQ(store->workBreaks.workBreakUsers(), (QList<UserWorkBreaks>{{"ASHA", evenings()}}));

    // Nobody else, and nothing out of range, is written.
    EXPECT_FALSE(store->workBreaks.setWorkBreaks("NOBODY", evenings()));
    // Copies evenings() and applies one change, so each refused setting below differs from an
    // accepted one in a single field.
    const auto with = [](const std::function<void(WorkBreakSetting&)>& change) {
        WorkBreakSetting setting = evenings();
        change(setting);
        return setting;
    };
    for (const WorkBreakSetting& refused :
        {with([](WorkBreakSetting& s) { s.minutes = 19; }),
            with([](WorkBreakSetting& s) { s.minutes = 121; }),
            with([](WorkBreakSetting& s) { s.reliefMinutes = 20; }),
            with([](WorkBreakSetting& s) { s.preventionMinutes = 45; }),
            with([](WorkBreakSetting& s) { s.days = 0x80; }),
            with([](WorkBreakSetting& s) { s.from = QTime(); })}) {
        // Each of these is refused for ASHA, an existing user, so the refusal comes from the value
        // and not from the name.
        EXPECT_FALSE(store->workBreaks.setWorkBreaks("ASHA", refused));
    }
    // A refused write leaves the setting stored before it in place.
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), evenings());

    // They follow a rename, and go and come back with the user's file.
    ASSERT_EQ(store->accounts.updateUser("ASHA", someone("ASHA R"), "pw"), SaveOutcome::Saved);
    // The rename moves the setting to the new name, and the old name then reads as the default.
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA R"), evenings());
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    std::optional<UserArchive> file = store->userFiles.archive("ASHA R");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->workBreaks, evenings());
    file->workBreaks->minutes = 30;
    // Restoring an edited archive writes its setting over the stored one, so 30 minutes comes
    // back.
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA R").minutes, 30);
    // A file without them leaves the user without them.
    file->workBreaks.reset();
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
    // Restoring an archive whose optional is empty removes the stored setting instead of keeping
    // it, so a fresh archive of the user has none.
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA R"), WorkBreakSetting{});
    EXPECT_EQ(store->userFiles.archive("ASHA R")->workBreaks, std::nullopt);
}

TEST_F(WorkBreakStoreTest, ARowOutOfRangeReadsAsNoWorkBreaks)
{
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        ASSERT_TRUE(store->workBreaks.setWorkBreaks("ASHA", evenings()));
    }
    // Writes 5000 straight into the stored row, past the range setWorkBreaks enforces, after the
    // braced block has ended the first store.
    ASSERT_TRUE(runSql(path(), {"Update WorkBreaks set ActiveMinutes=5000"}));
    auto store = open();
    // Reading checks the range too: the bad row reads as the default and its user drops out of the
    // list.
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    EXPECT_EQ(store->workBreaks.workBreakUsers(), QList<UserWorkBreaks>{});
}

TEST_F(WorkBreakStoreTest, AVersionFourStoreGainsWorkBreaksAndKeepsEverythingElse)
{
    // Captures the old file's bytes so the reader's visit can be shown to change nothing.
    ASSERT_TRUE(makeStoreOfVersion4(path()));
    const QByteArray before = contents(path());
    {
        // A reader leaves the older store as it is, and finds nobody taking work breaks.
        UserStores reader(path(), UserDatabase::Access::Reader);
        EXPECT_EQ(reader.workBreaks.workBreakUsers(), QList<UserWorkBreaks>{});
        // A reader does not upgrade the file, so the older store reports no work-break table and
        // every read gives the empty answer.
        EXPECT_FALSE(reader.database.keepsWorkBreaks());
        EXPECT_EQ(reader.workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
        EXPECT_EQ(reader.userFiles.archive("ASHA")->workBreaks, std::nullopt);
    }
    EXPECT_EQ(contents(path()), before);
    {
        // Opening a writer upgrades the store; the checks after it show that the old account,
        // journal, reminder and preference data survive.
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keepsWorkBreaks());
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "old store pw"));
        EXPECT_EQ(store->journal.latestRated("ASHA", 5).size(), 1);
        EXPECT_EQ(store->reminderSettings.reminder("ASHA"), weekdaysAt(QTime(7, 0)));
        EXPECT_EQ(store->accounts.preference("ASHA", "ShowStreak"), "True");
        EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
        EXPECT_TRUE(store->workBreaks.setWorkBreaks("ASHA", fixtureWorkBreaks()));
    }
    // The version is checked once the writer's block has ended, and a new reader sees the row that
    // writer stored.
    EXPECT_EQ(userVersion(path()), UserDatabase::kSchemaVersion);
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(
        reader.workBreaks.workBreakUsers(), (QList<UserWorkBreaks>{{"ASHA", fixtureWorkBreaks()}}));
}

// A moment on the given day of December 2026; the ranges below use on(day, QTime()) as that day's
// first moment, and the midnight event on the 14th falling inside such a range bears this out.
QDateTime on(int day, QTime time)
{
    return QDateTime(QDate(2026, 12, day), time);
}

TEST_F(WorkBreakStoreTest, TheRecordOfBreaksIsKeptPerUserAndReadByTime)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    // Noted out of order: read back by time, the two at the same second in the order noted.
    const QList<WorkBreakEvent> noted = {{on(15, QTime(11, 0)), BreakKind::Skipped},
        {on(14, QTime(10, 0)), BreakKind::Offered}, {on(14, QTime(10, 0)), BreakKind::Taken},
        {on(14, QTime(0, 0)), BreakKind::Natural}, {on(21, QTime(0, 0)), BreakKind::Offered}};
    for (const WorkBreakEvent& event : noted) {
        ASSERT_TRUE(store->workBreaks.noteBreak("ASHA", event));
    }
    ASSERT_TRUE(store->workBreaks.noteBreak("RAVI", {on(15, QTime(9, 0)), BreakKind::Taken}));
    // A name with no account is refused, as is an event whose time is invalid.
    EXPECT_FALSE(store->workBreaks.noteBreak("NOBODY", {on(15, QTime(9, 0)), BreakKind::Taken}));
    EXPECT_FALSE(store->workBreaks.noteBreak("ASHA", {QDateTime(), BreakKind::Taken}));

    // From the first moment of the week up to, not including, the first of the next.
    EXPECT_EQ(store->workBreaks.breaksBetween("ASHA", on(14, QTime()), on(21, QTime())),
        (QList<WorkBreakEvent>{noted[3], noted[1], noted[2], noted[0]}));
    // Worked: from 10:00:01 on the 14th, both 10:00 events and the midnight one fall before the
    // start, while the 15th at 11:00 and the 21st at midnight, now before the 22nd, fall inside.
    EXPECT_EQ(store->workBreaks.breaksBetween("ASHA", on(14, QTime(10, 0, 1)), on(22, QTime())),
        (QList<WorkBreakEvent>{noted[0], noted[4]}));
    // RAVI's range over the same week holds only his own event; ASHA's are not mixed in.
    EXPECT_EQ(store->workBreaks.breaksBetween("RAVI", on(14, QTime()), on(21, QTime())),
        (QList<WorkBreakEvent>{{on(15, QTime(9, 0)), BreakKind::Taken}}));

    // A row the program did not write is left out; the rest still read.
    ASSERT_TRUE(runSql(path(),
        {"Insert into BreakEvents (UserName,At,Kind) values ('ASHA','2026-12-16T09:00:00','nap')",
            "Insert into BreakEvents (UserName,At,Kind) values ('ASHA','2026-12-16T99','taken')"}));
    // Of the two rows added, one has a kind the program does not name and the other a time that
    // does not parse; both are skipped, so from the 15th to the 21st only the 15th at 11:00
    // remains.
    EXPECT_EQ(store->workBreaks.breaksBetween("ASHA", on(15, QTime()), on(21, QTime())),
        QList<WorkBreakEvent>{noted[0]});

    // The record follows a rename; a new account of a name, or a user file put in its place,
    // starts without one.
    ASSERT_EQ(store->accounts.updateUser("ASHA", someone("ASHA R"), "pw"), SaveOutcome::Saved);
    // Under the new name all five events noted earlier read back; the two skipped rows add nothing
    // to the count.
    EXPECT_EQ(
        store->workBreaks.breaksBetween("ASHA R", on(1, QTime()), on(31, QTime()))->size(), 5);
    EXPECT_EQ(store->workBreaks.breaksBetween("ASHA", on(1, QTime()), on(31, QTime())),
        QList<WorkBreakEvent>{});
    const std::optional<UserArchive> file = store->userFiles.archive("ASHA R");
    ASSERT_TRUE(file);
    // Restoring the user's own archive clears the record, so the archive does not carry break
    // events back in.
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
    EXPECT_EQ(store->workBreaks.breaksBetween("ASHA R", on(1, QTime()), on(31, QTime())),
        QList<WorkBreakEvent>{});
    ASSERT_TRUE(runSql(path(),
        {"Insert into BreakEvents (UserName,At,Kind) values "
         "('GONE','2026-12-16T09:00:00','taken')"}));
    ASSERT_EQ(store->accounts.addUser(someone("gone"), "pw", "12/13/2026"), SaveOutcome::Saved);
    // The account added as "gone" is read under "GONE", and the row left under that name
    // beforehand is not given to it.
    EXPECT_EQ(store->workBreaks.breaksBetween("GONE", on(1, QTime()), on(31, QTime())),
        QList<WorkBreakEvent>{});
}

TEST_F(WorkBreakStoreTest, AVersionFiveStoreGainsTheRecordOfBreaksAndKeepsEverythingElse)
{
    // An older store that already keeps work-break settings but not the record of break events.
    ASSERT_TRUE(makeStoreOfVersion5(path()));
    const QByteArray before = contents(path());
    {
        // A reader leaves the older store as it is: no record to read, none written.
        UserStores reader(path(), UserDatabase::Access::Reader);
        EXPECT_EQ(reader.workBreaks.breaksBetween("ASHA", on(1, QTime()), on(31, QTime())),
            QList<WorkBreakEvent>{});
        EXPECT_FALSE(reader.database.keepsBreakEvents());
        // A reader cannot note a break into the older file, yet it still reads the settings that
        // version already keeps.
        EXPECT_FALSE(reader.workBreaks.noteBreak("ASHA", fixtureBreaks()[0]));
        EXPECT_EQ(reader.workBreaks.workBreaks("ASHA"), fixtureWorkBreaks());
    }
    EXPECT_EQ(contents(path()), before);
    {
        auto store = open();
        EXPECT_TRUE(store->accounts.problem().isEmpty()) << store->accounts.problem().toStdString();
        EXPECT_TRUE(store->database.keepsBreakEvents());
        EXPECT_TRUE(store->accounts.checkPassword("ASHA", "old store pw"));
        EXPECT_EQ(store->journal.latestRated("ASHA", 5).size(), 1);
        EXPECT_EQ(store->reminderSettings.reminder("ASHA"), weekdaysAt(QTime(7, 0)));
        EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), fixtureWorkBreaks());
        // The upgrade keeps the settings and starts the record empty; each fixture event is then
        // noted.
        EXPECT_EQ(store->workBreaks.breaksBetween("ASHA", on(1, QTime()), on(31, QTime())),
            QList<WorkBreakEvent>{});
        for (const WorkBreakEvent& event : fixtureBreaks()) {
            EXPECT_TRUE(store->workBreaks.noteBreak("ASHA", event));
        }
    }
    // The upgraded file is at version 6, and a fresh reader gets the fixture events back in the
    // order fixtureBreaks() gives them.
    EXPECT_EQ(userVersion(path()), 6);
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(
        reader.workBreaks.breaksBetween("ASHA", on(1, QTime()), on(31, QTime())), fixtureBreaks());
}

} // namespace
