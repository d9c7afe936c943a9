/*
 * Checks that work-break events given to BreakNotes reach the user store in the order noted, that
 * notes made while the store is held elsewhere wait and are written once it is free, and that a
 * note the store turns down is dropped without stopping the ones after it. Each test reads ASHA's
 * events back through a fresh UserStores.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "reminders/BreakNotes.h"
#include "reminders/RemindersFixture.h"
#include "store/HeldStore.h"

namespace {

class BreakNotesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(makeStoreWithReminder(path, 3600)); }

    QList<WorkBreakEvent> recorded()
    {
        UserStores store(path);
        // A failed read gives one default-made event, which matches no expected list, so a read
        // failure fails the test instead of passing as empty.
        return store.workBreaks
            .breaksBetween("ASHA", at(0).addDays(-1), at(0).addDays(1))
            .value_or(QList<WorkBreakEvent>{{}});
    }
    // Every event falls on one fixed day at 10:minute, inside the one-day window on each side that
    // recorded() reads; minute must stay below 60.
    static QDateTime at(int minute)
    {
        return QDateTime(QDate(2026, 12, 14), QTime(10, minute));
    }

    QTemporaryDir temp;
    QString path = temp.filePath("users.sqlite");
};

TEST_F(BreakNotesTest, EachNoteIsRecordedInItsOrder)
{
    BreakNotes notes(path);
    const QList<WorkBreakEvent> events{{at(1), BreakKind::Offered}, {at(2), BreakKind::Taken},
        {at(30), BreakKind::Offered}, {at(31), BreakKind::Skipped}, {at(50), BreakKind::Natural}};
    for (const WorkBreakEvent& event : events) {
        notes.note("ASHA", event);
    }
    EXPECT_EQ(notes.waiting(), 0);
    EXPECT_EQ(recorded(), events);
}

TEST_F(BreakNotesTest, AStoreHeldElsewhereKeepsTheNotesUntilItIsFree)
{
    BreakNotes notes(path, 200);
    {
        HeldStore held(path);
        ASSERT_TRUE(held.held());
        notes.note("ASHA", {at(1), BreakKind::Offered});
        notes.note("ASHA", {at(2), BreakKind::Skipped});
        EXPECT_EQ(notes.waiting(), 2);
    }
    // qWaitFor keeps the event loop turning, so the two waiting notes can be written after
    // HeldStore lets go at the end of the block above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notes.waiting() == 0; }, 5000));
    const QList<WorkBreakEvent> both{{at(1), BreakKind::Offered}, {at(2), BreakKind::Skipped}};
    EXPECT_EQ(recorded(), both);
}

TEST_F(BreakNotesTest, ANoteTheStoreRefusesForGoodIsDroppedAndTheRestGoOn)
{
    BreakNotes notes(path);
    notes.note("NOBODY", {at(1), BreakKind::Offered});
    notes.note("ASHA", {at(2), BreakKind::Taken});
    EXPECT_EQ(notes.waiting(), 0);
    EXPECT_EQ(recorded(), (QList<WorkBreakEvent>{{at(2), BreakKind::Taken}}));
}

} // namespace
