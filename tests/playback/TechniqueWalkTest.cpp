/*
 * Exercises the technique walk against a fake media player. It checks which file the walk opens
 * for each playlist item or session file, and which Step it returns on each end of stream or user
 * move. The fixture sets AppPath and gives the walk the fake. Each test chooses program or session
 * following, starts with playProgram, playSession or playFile, and advances with endOfStream,
 * next, previous or repeat. The fake records every path opened, so tests check both the returned
 * Step and the exact order of opens.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "playback/TechniqueWalk.h"
#include "support/FakeComponents.h"

namespace {
using Step = TechniqueWalk::Step;

class TechniqueWalkTest : public ::testing::Test {
protected:
    TechniqueWalkTest()
    {
        // AppPath is prefixed as it stands, with no separator added, so /opt/pravanta plus
        // \Courses\... gives /opt/pravanta\Courses\... in the expected paths.
        session.AppPath = QStringLiteral("/opt/pravanta");
        walk.setPlayer(&player);
    }

    // Playlist slots start at 1, so fillPlaylist(3) fills slots 1 to 3 with item1.avi to item3.avi
    // and the captions Item 1 to Item 3.
    void fillPlaylist(int items)
    {
        for (int i = 1; i <= items; ++i) {
            session.PlaylistFiles[i] = QStringLiteral("\\Courses\\Course7\\item%1.avi").arg(i);
            session.PlaylistCaptions[i] = QStringLiteral("Item %1").arg(i);
        }
    }
    // Plays the open media to its end and returns what the walk did.
    Step endOfStream()
    {
        // The fake is run to its end first, so the walk sees the player in the state that a
        // finished media leaves it.
        player.finish();
        return walk.endOfStream();
    }

    Session session;
    // session and player are declared before walk, so both exist when the walk is built and when
    // the constructor passes it the player.
    FakeMediaPlayer player{nullptr};
    TechniqueWalk walk{session};
};

TEST_F(TechniqueWalkTest, AOneItemProgramPlaysItThenEnds)
{
    fillPlaylist(1);
    walk.followProgram();
    EXPECT_EQ(walk.playProgram(), QStringLiteral("Item 1"));
    EXPECT_EQ(
        player.opened, QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course7\\item1.avi")});
    EXPECT_EQ(walk.currentItem(), 1);

    // With one item, the first end of stream already ends the program, and nothing more is opened.
    EXPECT_EQ(endOfStream().kind, Step::Kind::ProgramOver);
    EXPECT_FALSE(walk.playingProgram());
    EXPECT_EQ(player.opened.size(), 1);
    // Once over, a further end of stream leads nowhere.
    EXPECT_EQ(endOfStream().kind, Step::Kind::Nothing);
}

TEST_F(TechniqueWalkTest, AProgramPlaysItemByItemWithItsCaptions)
{
    fillPlaylist(3);
    walk.followProgram();
    walk.playProgram();
    // Auto start is switched off so the test can see that moving to the next item switches it back
    // on and starts playback.
    player.setAutoStart(false);

    const Step second = endOfStream();
    EXPECT_EQ(second.kind, Step::Kind::ProgramItem);
    EXPECT_EQ(second.caption, QStringLiteral("Item 2"));
    EXPECT_TRUE(player.autoStart());
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(endOfStream().caption, QStringLiteral("Item 3"));
    EXPECT_EQ(walk.currentItem(), 3);
    EXPECT_EQ(endOfStream().kind, Step::Kind::ProgramOver);
    EXPECT_EQ(player.opened,
        (QStringList{QStringLiteral("/opt/pravanta\\Courses\\Course7\\item1.avi"),
            QStringLiteral("/opt/pravanta\\Courses\\Course7\\item2.avi"),
            QStringLiteral("/opt/pravanta\\Courses\\Course7\\item3.avi")}));
}

TEST_F(TechniqueWalkTest, AnEmptyProgramPlaysNothing)
{
    walk.followProgram();
    EXPECT_EQ(walk.playProgram(), QString());
    EXPECT_TRUE(player.opened.isEmpty());
    // Nothing was opened and the end of stream does nothing, yet the walk still counts as
    // following the program.
    EXPECT_EQ(walk.endOfStream().kind, Step::Kind::Nothing);
    EXPECT_TRUE(walk.playingProgram());
}

TEST_F(TechniqueWalkTest, AFullPlaylistEndsAfterItsNineteenthItem)
{
    fillPlaylist(19);
    walk.followProgram();
    walk.playProgram();
    // Eighteen ends each move one item on, from 2 to 19; the nineteenth end reports the program
    // over.
    for (int item = 2; item <= 19; ++item) {
        ASSERT_EQ(endOfStream().kind, Step::Kind::ProgramItem);
    }
    EXPECT_EQ(endOfStream().kind, Step::Kind::ProgramOver);
    EXPECT_EQ(player.opened.size(), 19);
}

TEST_F(TechniqueWalkTest, ASessionOfThreeFilesPlaysTheRestOnItsEndsOfStream)
{
    // Prevention PH-15 at home: three files.
    walk.followSession();
    const PracticeSession* found = walk.playSession(PracticeSession::Kind::Prevention, "h", 15);
    ASSERT_NE(found, nullptr);
    // A session opens with auto size off on the player.
    EXPECT_FALSE(player.autoSize());
    EXPECT_EQ(player.opened,
        QStringList{QStringLiteral("/opt/pravanta\\courses\\course7\\om_chanting\\OM_5min.wav")});
    // The queue holds the files after the first: Shavasana at 0, Deep breathing at 1, and an empty
    // slot at 2, since the session has only three files.
    EXPECT_EQ(walk.courseQueue()[0],
        QStringLiteral("/opt/pravanta\\courses\\course7\\shavasana\\shavasana_5min.wav"));
    EXPECT_EQ(walk.courseQueue()[2], QString());

    player.setAutoStart(false);
    EXPECT_EQ(endOfStream().kind, Step::Kind::SessionFile);
    EXPECT_TRUE(player.autoStart());
    EXPECT_EQ(endOfStream().kind, Step::Kind::SessionFile);
    // The end after the last file gives Nothing rather than a program-over step. currentItem stays
    // at 2, the last file's index counted from 0.
    EXPECT_EQ(endOfStream().kind, Step::Kind::Nothing);
    EXPECT_EQ(player.opened.size(), 3);
    EXPECT_EQ(player.opened.last(),
        QStringLiteral("/opt/pravanta\\courses\\course7\\pranayama\\Deep_breathing.wav"));
    EXPECT_EQ(walk.currentItem(), 2);
}

TEST_F(TechniqueWalkTest, AnUnknownSessionOpensNothingAndForgetsTheLastOne)
{
    walk.followSession();
    // Relief RH-60 is played and moved on once, so the walk has a session and a current file to
    // forget.
    walk.playSession(PracticeSession::Kind::Relief, "h", 60);
    endOfStream();
    const int opened = static_cast<int>(player.opened.size());

    // Upper-case "H" is not in the catalogue. Null comes back, nothing is opened, currentItem
    // drops to 0, and the next end of stream does nothing.
    EXPECT_EQ(walk.playSession(PracticeSession::Kind::Prevention, "H", 15), nullptr);
    EXPECT_EQ(player.opened.size(), opened);
    EXPECT_EQ(walk.currentItem(), 0);
    EXPECT_EQ(walk.endOfStream().kind, Step::Kind::Nothing);
}

TEST_F(TechniqueWalkTest, ASingleFileBeforeAnyProgramEndsWithoutAWalk)
{
    fillPlaylist(2);
    walk.followProgram();
    // A single file played while following the program is not one of its items, so currentItem
    // stays 0 and its end leads nowhere, though two items wait in the list.
    walk.playFile(QStringLiteral("\\Courses\\Course7\\yogasana\\tadasana.avi"));
    EXPECT_EQ(player.opened.last(),
        QStringLiteral("/opt/pravanta\\Courses\\Course7\\yogasana\\tadasana.avi"));
    EXPECT_EQ(walk.currentItem(), 0);
    EXPECT_EQ(endOfStream().kind, Step::Kind::Nothing);
    EXPECT_EQ(player.opened.size(), 1);
}

TEST_F(TechniqueWalkTest, WithoutAPlayerTheWalkStillMoves)
{
    // Without a player the walk still moves through items and captions; it only has nowhere to
    // open them, so the fake stays untouched.
    walk.setPlayer(nullptr);
    fillPlaylist(2);
    walk.followProgram();
    walk.playProgram();
    EXPECT_EQ(walk.endOfStream().caption, QStringLiteral("Item 2"));
    EXPECT_EQ(walk.endOfStream().kind, Step::Kind::ProgramOver);
    EXPECT_TRUE(player.opened.isEmpty());
}

TEST_F(TechniqueWalkTest, TheUserStepsThroughTheProgramAndNextOnTheLastEndsIt)
{
    fillPlaylist(3);
    walk.followProgram();
    walk.playProgram();
    player.setAutoStart(false);
    const QString item = QStringLiteral("/opt/pravanta\\Courses\\Course7\\item%1.avi");
    // Each row is a pointer to a move on the walk, paired with the item expected to play after it.
    const struct {
        Step (TechniqueWalk::*move)();
        int item; // now playing
    } steps[] = {
        {&TechniqueWalk::next, 2},
        {&TechniqueWalk::previous, 1},
        {&TechniqueWalk::previous, 1}, // the first starts again
        {&TechniqueWalk::repeat, 1},
        {&TechniqueWalk::next, 2},
        {&TechniqueWalk::next, 3},
        {&TechniqueWalk::repeat, 3},
    };
    // Previous on item 1 restarts item 1 rather than leaving the program, and repeat reopens the
    // current item. Every move opens a file, which gives 1 + 7 opens.
    for (const auto& step : steps) {
        ASSERT_TRUE(walk.canStep());
        const Step taken = (walk.*step.move)();
        EXPECT_EQ(taken.kind, Step::Kind::ProgramItem);
        EXPECT_EQ(taken.caption, QStringLiteral("Item %1").arg(step.item));
        EXPECT_EQ(walk.currentItem(), step.item);
        EXPECT_EQ(player.opened.last(), item.arg(step.item));
        EXPECT_TRUE(player.autoStart());
    }
    EXPECT_EQ(player.opened.size(), 1 + std::size(steps));

    // Next on the last item ends the program as its end of stream would. After that, no move opens
    // anything.
    EXPECT_EQ(walk.next().kind, Step::Kind::ProgramOver);
    EXPECT_FALSE(walk.playingProgram());
    EXPECT_FALSE(walk.canStep());
    for (auto move : {&TechniqueWalk::next, &TechniqueWalk::previous, &TechniqueWalk::repeat}) {
        EXPECT_EQ((walk.*move)().kind, Step::Kind::Nothing);
    }
    EXPECT_EQ(player.opened.size(), 1 + std::size(steps));
}

TEST_F(TechniqueWalkTest, TheUserStepsThroughASessionBackToItsFirstFileAndPastItsLast)
{
    // Prevention PH-15 at home: OM, Shavasana, Deep breathing.
    walk.followSession();
    walk.playSession(PracticeSession::Kind::Prevention, "h", 15);
    const QString om = QStringLiteral("/opt/pravanta\\courses\\course7\\om_chanting\\OM_5min.wav");
    const QString shavasana =
        QStringLiteral("/opt/pravanta\\courses\\course7\\shavasana\\shavasana_5min.wav");
    const QString breathing =
        QStringLiteral("/opt/pravanta\\courses\\course7\\pranayama\\Deep_breathing.wav");

    // Previous on the first session file reopens it, so a move back never leaves the session.
    EXPECT_EQ(walk.previous().kind, Step::Kind::SessionFile);
    EXPECT_EQ(walk.next().kind, Step::Kind::SessionFile);
    EXPECT_EQ(walk.previous().kind, Step::Kind::SessionFile);
    EXPECT_EQ(walk.currentItem(), 0);
    walk.next();
    EXPECT_EQ(walk.repeat().kind, Step::Kind::SessionFile);
    walk.next();
    // The trace runs: start om, previous om, next shavasana, previous om, next shavasana, repeat
    // shavasana, next breathing.
    EXPECT_EQ(player.opened, (QStringList{om, om, shavasana, om, shavasana, shavasana, breathing}));
    EXPECT_FALSE(player.autoSize());

    // Next on the last file ends the session as its end would: nothing more plays.
    EXPECT_EQ(walk.next().kind, Step::Kind::Nothing);
    EXPECT_FALSE(walk.canStep());
    EXPECT_EQ(walk.previous().kind, Step::Kind::Nothing);
    EXPECT_EQ(walk.repeat().kind, Step::Kind::Nothing);
    EXPECT_EQ(player.opened.size(), 7);
}

TEST_F(TechniqueWalkTest, NoStepsWithoutAnItemOfAWalkPlaying)
{
    walk.followProgram();
    fillPlaylist(2);
    walk.playFile(QStringLiteral("\\Courses\\Course7\\yogasana\\tadasana.avi"));
    EXPECT_FALSE(walk.canStep()); // one file before any program: no item of the list
    // fill(QString()) empties every slot, so playProgram finds no item.
    session.PlaylistFiles.fill(QString());
    walk.playProgram();
    EXPECT_FALSE(walk.canStep()); // an empty list
    walk.followSession();
    walk.playSession(PracticeSession::Kind::Relief, "h", 45); // not in the catalogue
    EXPECT_FALSE(walk.canStep());
    EXPECT_EQ(walk.next().kind, Step::Kind::Nothing);
    EXPECT_EQ(walk.previous().kind, Step::Kind::Nothing);
    // Only the lone file was ever opened. The empty list, the unknown session, and the next and
    // previous calls opened nothing.
    EXPECT_EQ(player.opened.size(), 1);
}

TEST_F(TechniqueWalkTest, AProgramCanStartFromALaterItemAndGoesOnFromThere)
{
    fillPlaylist(4);
    walk.followProgram();
    // playProgram takes a starting item counted from 1 and returns that item's caption.
    EXPECT_EQ(walk.playProgram(3), QStringLiteral("Item 3"));
    EXPECT_EQ(walk.currentItem(), 3);
    EXPECT_EQ(player.opened.last(), QStringLiteral("/opt/pravanta\\Courses\\Course7\\item3.avi"));
    EXPECT_EQ(endOfStream().caption, QStringLiteral("Item 4"));
    EXPECT_EQ(endOfStream().kind, Step::Kind::ProgramOver);
    // An item past the list (a program that has since grown shorter) starts at the first.
    walk.followProgram();
    EXPECT_EQ(walk.playProgram(5), QStringLiteral("Item 1"));
    EXPECT_EQ(walk.currentItem(), 1);
}

TEST_F(TechniqueWalkTest, AStoppedProgramGoesOnFromTheItemItsPlayedCaptionsEndAt)
{
    // The program opens and closes with the same caption.
    const QStringList captions = {
        "Omkar Chanting", "Tadasana", "Chakrasana", "Shavasana", "Omkar Chanting"};
    for (int i = 1; i <= captions.size(); ++i) {
        session.PlaylistFiles[i] = QStringLiteral("\\Courses\\Course7\\item%1.avi").arg(i);
        session.PlaylistCaptions[i] = captions[i - 1];
    }
    // As these cases expect, the played captions must read as a walk through the list, each
    // caption either the next item or the one before. The result is the item the last caption
    // stands at, taking the earlier of two matches, and 0 when no captions were played or they
    // cannot form such a walk.
    const struct {
        QStringList played;
        int item;
    } cases[] = {
        {{}, 0},
        {{"Omkar Chanting"}, 1}, // either end: the earlier
        {{"Omkar Chanting", "Tadasana", "Chakrasana"}, 3},
        {{"Omkar Chanting", "Tadasana", "Chakrasana", "Shavasana", "Omkar Chanting"}, 5},
        {{"Omkar Chanting", "Tadasana", "Chakrasana", "Tadasana"}, 2}, // back with Previous
        {{"Shavasana", "Omkar Chanting"}, 5}, // a program that went on from Shavasana
        {{"Tadasana", "Shavasana"}, 0}, // not one after the other: another program
        {{"Surya Namaskar"}, 0},
    };
    for (const auto& [played, item] : cases) {
        EXPECT_EQ(walk.resumeItem(played), item) << played.join(", ").toStdString();
    }
}

} // namespace
