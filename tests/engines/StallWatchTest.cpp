/*
 * Drives StallWatch with runs of once-a-second samples of a player's playing flag and position,
 * and checks the action it answers each time. A player that plays but stands still is reopened
 * after kStillSeconds still ticks, twice, and then given up. One stopped close enough to its end
 * counts as ended. Paused or moving players are waited on.
 */
#include <gtest/gtest.h>

#include "plugins/media/StallWatch.h"

namespace {

using Action = StallWatch::Action;

struct Tick {
    bool playing;
    qint64 position;
};

// What the watch answers to each of a run of once-a-second looks at a player playing a file of
// `duration` milliseconds.
std::vector<Action> answers(const std::vector<Tick>& ticks, qint64 duration = 10'000)
{
    StallWatch watch;
    // Each run starts from a restarted watch, so no state carries over between runs.
    watch.restart();
    std::vector<Action> said;
    for (const Tick& tick : ticks) {
        // The default duration of 10000 ms puts position 75 far short of the end.
        said.push_back(watch.tick(tick.playing, tick.position, duration));
    }
    return said;
}

TEST(StallWatch, AMovingOrPausedPlayerIsLeftAlone)
{
    const std::vector<Tick> moving{{true, 0}, {true, 900}, {true, 1900}, {true, 2900}, {true, 3900},
        {true, 4900}, {true, 5900}};
    // Paused samples (playing false) at an unchanged position never count as stalling, and play
    // then resumes from the same place.
    const std::vector<Tick> paused{{true, 0}, {true, 700}, {false, 700}, {false, 700}, {false, 700},
        {false, 700}, {false, 700}, {false, 700}, {true, 700}, {true, 1700}};
    for (const auto& run : {moving, paused}) {
        for (Action said : answers(run)) {
            EXPECT_EQ(said, Action::Wait);
        }
    }
}

TEST(StallWatch, AFileStuckShortOfItsEndIsOpenedAgainTwiceThenGivenUp)
{
    std::vector<Tick> stuck(3 * StallWatch::kStillSeconds + 1, Tick{true, 75});
    const std::vector<Action> said = answers(stuck);
    std::vector<Action> expected(said.size(), Action::Wait);
    // The first tick sets the position. kStillSeconds still ticks after it give Reopen, the next
    // kStillSeconds give Reopen again, and the third time gives GiveUp.
    expected[StallWatch::kStillSeconds] = Action::Reopen;
    expected[2 * StallWatch::kStillSeconds] = Action::Reopen;
    expected[3 * StallWatch::kStillSeconds] = Action::GiveUp;
    EXPECT_EQ(said, expected);
}

TEST(StallWatch, AFileStuckAtItsEndHasEnded)
{
    struct Case {
        qint64 position;
        qint64 duration;
        Action said;
    };
    // With a 1000 ms file, stopping at 800 or 1000 counts as ended but 700 is reopened; a zero
    // duration never counts as ended.
    for (const Case& c : {Case{1000, 1000, Action::Ended}, Case{800, 1000, Action::Ended},
             Case{700, 1000, Action::Reopen}, Case{0, 0, Action::Reopen}}) {
        SCOPED_TRACE(c.position);
        const std::vector<Tick> stuck(StallWatch::kStillSeconds + 1, Tick{true, c.position});
        EXPECT_EQ(answers(stuck, c.duration).back(), c.said);
    }
}

TEST(StallWatch, AFileThatMovesAfterReopeningMustStandStillAgainBeforeItIsReopenedAgain)
{
    std::vector<Tick> run(StallWatch::kStillSeconds + 1, Tick{true, 75});
    // One move, then kStillSeconds still ticks at the new place.
    run.push_back({true, 1075});
    run.insert(run.end(), StallWatch::kStillSeconds, Tick{true, 1075});
    const std::vector<Action> said = answers(run);
    EXPECT_EQ(said[StallWatch::kStillSeconds], Action::Reopen);
    // The move starts the still count again, so the last tick is a second Reopen and never GiveUp.
    EXPECT_EQ(said.back(), Action::Reopen);
    EXPECT_EQ(std::count(said.begin(), said.end(), Action::GiveUp), 0);
}

} // namespace
