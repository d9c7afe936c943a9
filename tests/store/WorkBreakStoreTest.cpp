#include <gtest/gtest.h>

#include "store/StoreFiles.h"

namespace {

class WorkBreakStoreTest : public StoreFileTest { };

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
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    EXPECT_TRUE(store->workBreaks.setWorkBreaks("ASHA", evenings()));
    WorkBreakSetting off;
    off.minutes = 20;
    EXPECT_TRUE(store->workBreaks.setWorkBreaks("RAVI", off));
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), evenings());
    EXPECT_EQ(store->workBreaks.workBreaks("RAVI"), off);
    EXPECT_EQ(store->workBreaks.workBreakUsers(), (QList<UserWorkBreaks>{{"ASHA", evenings()}}));

    // Nobody else, and nothing out of range, is written.
    EXPECT_FALSE(store->workBreaks.setWorkBreaks("NOBODY", evenings()));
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
        EXPECT_FALSE(store->workBreaks.setWorkBreaks("ASHA", refused));
    }
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), evenings());

    // They follow a rename, and go and come back with the user's file.
    ASSERT_EQ(store->accounts.updateUser("ASHA", someone("ASHA R"), "pw"), SaveOutcome::Saved);
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA R"), evenings());
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    std::optional<UserArchive> file = store->userFiles.archive("ASHA R");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->workBreaks, evenings());
    file->workBreaks->minutes = 30;
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA R").minutes, 30);
    // A file without them leaves the user without them.
    file->workBreaks.reset();
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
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
    ASSERT_TRUE(runSql(path(), {"Update WorkBreaks set ActiveMinutes=5000"}));
    auto store = open();
    EXPECT_EQ(store->workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
    EXPECT_EQ(store->workBreaks.workBreakUsers(), QList<UserWorkBreaks>{});
}

TEST_F(WorkBreakStoreTest, AVersionFourStoreGainsWorkBreaksAndKeepsEverythingElse)
{
    ASSERT_TRUE(makeStoreOfVersion4(path()));
    const QByteArray before = contents(path());
    {
        // A reader leaves the older store as it is, and finds nobody taking work breaks.
        UserStores reader(path(), UserDatabase::Access::Reader);
        EXPECT_EQ(reader.workBreaks.workBreakUsers(), QList<UserWorkBreaks>{});
        EXPECT_FALSE(reader.database.keepsWorkBreaks());
        EXPECT_EQ(reader.workBreaks.workBreaks("ASHA"), WorkBreakSetting{});
        EXPECT_EQ(reader.userFiles.archive("ASHA")->workBreaks, std::nullopt);
    }
    EXPECT_EQ(contents(path()), before);
    {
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
    EXPECT_EQ(userVersion(path()), 5);
    UserStores reader(path(), UserDatabase::Access::Reader);
    EXPECT_EQ(reader.workBreaks.workBreakUsers(),
        (QList<UserWorkBreaks>{{"ASHA", fixtureWorkBreaks()}}));
}

} // namespace
