#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "home/frmWelcome.h"
#include "journal/Feeling.h"
#include "journal/FeelingChoices.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"

namespace {

using Kind = JournalEntry::Kind;
using Outcome = JournalEntry::Outcome;

// What the technique player writes in the journal as the user plays.
class PlayerJournalTest : public ::testing::Test {
protected:
    PlayerJournalTest()
    {
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        rig.addScreen<frmAsanaVideo>();
        rig.addScreen<frmWelcome>();
        preparePlaylist();
    }
    // The program's playlist, as the program screen hands it to the player; the player empties
    // it when it closes.
    void preparePlaylist()
    {
        const char* captions[] = {"Omkar Chanting", "Tadasana", "Shavasana"};
        for (int i = 1; i <= 3; ++i) {
            rig.session.PlaylistFiles[i] = QStringLiteral("\\Courses\\Course7\\item%1.avi").arg(i);
            rig.session.PlaylistCaptions[i] = QString::fromLatin1(captions[i - 1]);
        }
    }
    ~PlayerJournalTest() override { processEvents(); }

    frmAsanaVideo& player() { return rig.forms.get<frmAsanaVideo>(); }
    FakeMediaPlayer& media() { return *rig.media.made.last(); }
    // Plays the open medium for `seconds` of its `length`, reporting each half second.
    void listen(int seconds, int length)
    {
        for (qint64 at = 0; at <= seconds * 1000; at += 500) {
            media().advance(at, length * 1000);
        }
    }
    bool feelingShown()
    {
        auto* choices = player().control<FeelingChoices>(QStringLiteral("feelingChoices"));
        // The player is prepared, then shown by its caller: shown with it.
        return choices && !choices->isHidden();
    }
    // The question's own window after the player has closed, if one shows.
    static FeelingChoices* afterWindow()
    {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* choices = qobject_cast<FeelingChoices*>(shown);
                choices && choices->isVisible()) {
                return choices;
            }
        }
        return nullptr;
    }
    static void choose(FeelingChoices* choices, int rating)
    {
        ASSERT_NE(choices, nullptr);
        choices->findChild<QAbstractButton*>(QStringLiteral("cmdFeeling%1").arg(rating))->click();
    }
    QList<JournalEntry> journal() const
    {
        QList<JournalEntry> entries;
        for (const auto& [user, entry] : rig.users.journalEntries) {
            EXPECT_EQ(user, "ASHA");
            entries << entry;
        }
        return entries;
    }

    struct Played {
        const char* item;
        Outcome outcome;
        int seconds;
    };
    // The program's techniques, each after the program's own entry, as they were played.
    static void expectTechniques(const QList<JournalEntry>& entries, const QList<Played>& played)
    {
        ASSERT_EQ(entries.size(), played.size() + 1);
        for (qsizetype i = 0; i < played.size(); ++i) {
            EXPECT_EQ(entries[i + 1].item, played[i].item);
            EXPECT_EQ(entries[i + 1].outcome, played[i].outcome) << played[i].item;
            EXPECT_EQ(entries[i + 1].seconds, played[i].seconds) << played[i].item;
        }
    }

    TestRig rig;
};

TEST_F(PlayerJournalTest, AWholeProgramPlayedToItsEndIsEndedWithEveryTechnique)
{
    player().PlayAsana();
    listen(120, 120);
    media().finish();
    listen(30, 30);
    media().finish();
    listen(60, 60);
    media().finish();

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].kind, Kind::Program);
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 210);
    const QStringList items = {"Omkar Chanting", "Tadasana", "Shavasana"};
    const int seconds[] = {120, 30, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i + 1].kind, Kind::Technique);
        EXPECT_EQ(entries[i + 1].item, items[i]);
        EXPECT_EQ(entries[i + 1].outcome, Outcome::Ended);
        EXPECT_EQ(entries[i + 1].seconds, seconds[i]);
    }
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmAsanaVideo")));
}

// A full disk is told once, however many writes wait for room, and the practice is kept until
// there is room again.
TEST_F(PlayerJournalTest, AFullDiskIsToldOnceAndThePracticeWrittenWhenThereIsRoom)
{
    rig.users.diskFull = true;
    player().PlayAsana();
    listen(120, 120);
    media().finish();
    listen(30, 30);
    const QString full =
        "The disk is full, so your practice cannot be recorded now. Pravanta keeps it and records "
        "it as soon as there is room again: make some room before you end Pravanta.";
    const auto told = [this] {
        QStringList texts;
        for (const Dialogs::Message& message : rig.dialogs.shown) {
            texts << message.text;
        }
        return texts;
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), QStringList{full});
    EXPECT_TRUE(journal().isEmpty());

    rig.users.diskFull = false;
    media().finish();
    listen(60, 60);
    media().finish();
    // The writes that wait are tried again every two seconds.
    QTest::qWait(2500);
    EXPECT_EQ(told().count(full), 1);
    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].kind, Kind::Program);
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 210);
}

TEST_F(PlayerJournalTest, ASingleTechniqueIsKeptUnderItsCaption)
{
    player().PlayAsana1(
        QStringLiteral("\\Courses\\Course7\\item2.avi"), QStringLiteral("Tadasana"));
    listen(30, 30);
    media().finish();

    const QList<JournalEntry> entries = journal();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries[0].kind, Kind::Technique);
    EXPECT_EQ(entries[0].item, QStringLiteral("Tadasana"));
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 30);
}

TEST_F(PlayerJournalTest, AProgramStoppedHalfWayKeepsWhatWasHeardPausesLeftOut)
{
    player().PlayAsana();
    listen(120, 120);
    media().finish();
    listen(10, 30);
    // A minute's pause: the position stands still.
    player().control<QAbstractButton>(QStringLiteral("cmdPause"))->click();
    for (int i = 0; i < 120; ++i) {
        media().advance(10000, 30000);
    }
    player().control<QAbstractButton>(QStringLiteral("cmdPause"))->click();
    for (qint64 at = 10500; at <= 15000; at += 500) {
        media().advance(at, 30000);
    }
    player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].outcome, Outcome::Stopped);
    EXPECT_EQ(entries[0].seconds, 135);
    EXPECT_EQ(entries[1].outcome, Outcome::Ended);
    EXPECT_EQ(entries[1].seconds, 120);
    EXPECT_EQ(entries[2].item, "Tadasana");
    EXPECT_EQ(entries[2].outcome, Outcome::Stopped);
    EXPECT_EQ(entries[2].seconds, 15);
}

TEST_F(PlayerJournalTest, SessionsAreRecordedByTheirCodeAndEndAfterTheirLastFile)
{
    player().playCourse1(15, QStringLiteral("h")); // three files
    for (int file = 0; file < 3; ++file) {
        listen(300, 300);
        media().finish();
    }
    player().playCourse(10, QStringLiteral("h"));
    listen(5, 600);
    player().playCourse(45, QStringLiteral("h")); // not in the catalogue: nothing plays

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].kind, Kind::Prevention);
    EXPECT_EQ(entries[0].item, "PH-15");
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 900);
    // Starting another session stops the one that was playing.
    EXPECT_EQ(entries[1].kind, Kind::Relief);
    EXPECT_EQ(entries[1].item, "RH-10");
    EXPECT_EQ(entries[1].outcome, Outcome::Stopped);
    EXPECT_EQ(entries[1].seconds, 5);
}

// Next on the last file: the session is over, and nothing plays on under what comes next.
TEST_F(PlayerJournalTest, ASessionSteppedThroughWithNextIsOverAndItsSoundStops)
{
    player().playCourse(10, QStringLiteral("h")); // two files
    listen(6, 300);
    player().control<QAbstractButton>(QStringLiteral("cmdNext"))->click();
    listen(4, 300);
    const int stopsBefore = media().stops;
    player().control<QAbstractButton>(QStringLiteral("cmdNext"))->click();

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].item, "RH-10");
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 10);
    EXPECT_GT(media().stops, stopsBefore);
    EXPECT_FALSE(media().playing());
}

TEST_F(PlayerJournalTest, LeavingTheProgramWhileASessionPlaysKeepsWhatWasHeard)
{
    player().playCourse(10, QStringLiteral("h"));
    listen(65, 300);
    rig.forms.endProgram(); // the home screen's Exit, at once

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].item, "RH-10");
    EXPECT_EQ(entries[0].outcome, Outcome::Stopped);
    EXPECT_EQ(entries[0].seconds, 65);
}

TEST_F(PlayerJournalTest, HowTheUserFeltIsAskedWhilePlayingGoesOn)
{
    rig.forms.show(QStringLiteral("frmWelcome"));
    // The program: playing starts at once, the question waits in its row.
    player().PlayAsana();
    EXPECT_TRUE(media().playing());
    ASSERT_TRUE(feelingShown());
    listen(20, 120);
    choose(player().control<FeelingChoices>(QStringLiteral("feelingChoices")), 4);
    EXPECT_FALSE(feelingShown());
    for (int item = 0; item < 3; ++item) {
        listen(30, 30);
        media().finish();
    }
    // Its end: the closing message, the player closes, the question stands over the home screen.
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Now your pesonal program is over.");
    EXPECT_FALSE(player().isLoaded());
    choose(afterWindow(), 2);
    processEvents();
    EXPECT_EQ(afterWindow(), nullptr);

    // A session: the question ignored for a minute heard goes; at its end it is asked again.
    player().playCourse1(15, QStringLiteral("h"));
    listen(61, 300);
    EXPECT_FALSE(feelingShown());
    for (int file = 0; file < 3; ++file) {
        listen(300, 300);
        media().finish();
    }
    ASSERT_TRUE(feelingShown());
    EXPECT_FALSE(media().playing());
    QTest::keyClick(player().window(), Qt::Key_3);
    EXPECT_FALSE(feelingShown());

    EXPECT_TRUE(rig.dialogs.questions.isEmpty());
    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].kind, Kind::Program);
    EXPECT_EQ(entries[0].feelBefore, 4);
    EXPECT_EQ(entries[0].feelAfter, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(entries[i].feelBefore, 0);
        EXPECT_EQ(entries[i].feelAfter, 0);
    }
    EXPECT_EQ(entries[4].kind, Kind::Prevention);
    EXPECT_EQ(entries[4].feelBefore, 0);
    EXPECT_EQ(entries[4].feelAfter, 3);
}

TEST_F(PlayerJournalTest, ExitStopsTheSoundBeforeTheQuestionAfter)
{
    rig.forms.show(QStringLiteral("frmWelcome"));
    player().PlayAsana();
    listen(10, 30);
    FakeMediaPlayer& playing = media();
    player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    EXPECT_FALSE(playing.playing());
    choose(afterWindow(), 3);
    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].outcome, Outcome::Stopped);
    EXPECT_EQ(entries[0].feelBefore, 0);
    EXPECT_EQ(entries[0].feelAfter, 3);
}

TEST_F(PlayerJournalTest, EscLeavesThePlayerAsExitDoesAndTheQuestionAfterTakesItsKeys)
{
    rig.forms.show(QStringLiteral("frmWelcome"));
    // Each answer by keyboard alone: a number, Esc for "Not now", Enter on the choice that has
    // the keyboard.
    const std::function<void(FeelingChoices*)> answers[] = {
        [](FeelingChoices* choices) { QTest::keyClick(choices, Qt::Key_2); },
        [](FeelingChoices* choices) { QTest::keyClick(choices, Qt::Key_Escape); },
        [](FeelingChoices* choices) {
            auto* choice = choices->findChild<QWidget*>(QStringLiteral("cmdFeeling4"));
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Return);
        },
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(&answer - answers);
        preparePlaylist();
        player().PlayAsana();
        listen(10, 30);
        FakeMediaPlayer& playing = media();
        QTest::keyClick(player().window(), Qt::Key_Escape);
        EXPECT_FALSE(player().isLoaded());
        EXPECT_FALSE(playing.playing());
        EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmWelcome")).isVisible());
        FeelingChoices* after = afterWindow();
        ASSERT_NE(after, nullptr);
        answer(after);
        processEvents();
        EXPECT_EQ(afterWindow(), nullptr);
    }
    QList<int> felt;
    for (const JournalEntry& entry : journal()) {
        if (entry.kind == Kind::Program) {
            EXPECT_EQ(entry.outcome, Outcome::Stopped);
            felt << entry.feelAfter;
        }
    }
    EXPECT_EQ(felt, (QList<int>{2, 0, 4}));
}

TEST_F(PlayerJournalTest, NobodyIsAskedWhoTurnedItOffOrForASingleTechniqueOrAMissingSession)
{
    rig.forms.show(QStringLiteral("frmWelcome"));
    player().PlayAsana1(
        QStringLiteral("\\Courses\\Course7\\item1.avi"), QStringLiteral("Tadasana"));
    listen(5, 30);
    EXPECT_FALSE(feelingShown());
    player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    player().playCourse(45, QStringLiteral("h"));
    EXPECT_FALSE(feelingShown());
    player().unload();
    rig.users.accounts.setPreference(
        QStringLiteral("ASHA"), feeling::kAskPreference, QStringLiteral("False"));
    player().playCourse(10, QStringLiteral("h"));
    EXPECT_FALSE(feelingShown());
    listen(600, 600);
    media().finish();
    EXPECT_FALSE(feelingShown());
    player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    EXPECT_EQ(afterWindow(), nullptr);
    ASSERT_EQ(journal().size(), 2);
    EXPECT_EQ(journal()[0].item, "Tadasana");
    EXPECT_EQ(journal()[1].item, "RH-10");
}

TEST_F(PlayerJournalTest, NoUserOrAUserTooYoungRecordsNothing)
{
    rig.session.CurrentUserName.clear();
    player().playCourse(10, QStringLiteral("h"));
    listen(5, 600);
    player().unload();
    rig.session.CurrentUserName = QStringLiteral("ASHA");
    rig.session.TooYoungUser = true;
    player().playCourse(10, QStringLiteral("h"));
    listen(5, 600);
    player().unload();
    EXPECT_TRUE(rig.users.journalEntries.isEmpty());
    EXPECT_TRUE(rig.dialogs.questions.isEmpty());
}

TEST_F(PlayerJournalTest, ASkippedTechniqueIsStoppedWithWhatWasHeardAndRepeatKeepsItsEntry)
{
    player().PlayAsana();
    listen(10, 120);
    player().control<QAbstractButton>(QStringLiteral("cmdNext"))->click();
    listen(10, 30);
    player().control<QAbstractButton>(QStringLiteral("cmdRepeat"))->click();
    listen(30, 30);
    media().finish();
    listen(5, 60);
    // Next on the last technique: the program is over, though that technique was not played to
    // its end.
    player().control<QAbstractButton>(QStringLiteral("cmdNext"))->click();

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].kind, Kind::Program);
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 55);
    expectTechniques(entries,
        {{"Omkar Chanting", Outcome::Stopped, 10}, {"Tadasana", Outcome::Ended, 40},
            {"Shavasana", Outcome::Stopped, 5}});
    EXPECT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmAsanaVideo")));
}

// Next through every item to the closing message: the sound stops as the message shows, and the
// program, over, is not offered to go on with at the next Play.
TEST_F(PlayerJournalTest, AProgramSteppedToItsEndIsOverSilentlyAndNotOfferedToGoOn)
{
    rig.clock.set(QDate::currentDate()); // the journal is dated by the real clock
    const auto playlist = rig.session.PlaylistFiles;
    const auto captions = rig.session.PlaylistCaptions;
    player().PlayAsana();
    for (int item = 1; item <= 3; ++item) {
        listen(5, 60);
        if (item == 3) {
            rig.dialogs.whenShown = [this](const Dialogs::Message& message) {
                EXPECT_EQ(message.text, "Now your pesonal program is over.");
                EXPECT_FALSE(media().playing());
                EXPECT_EQ(journal()[0].seconds, 15);
            };
        }
        player().control<QAbstractButton>(QStringLiteral("cmdNext"))->click();
    }
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    rig.dialogs.whenShown = nullptr;
    ASSERT_EQ(journal().size(), 4);
    EXPECT_EQ(journal()[0].outcome, Outcome::Ended);
    EXPECT_EQ(journal()[3].outcome, Outcome::Stopped);

    rig.session.PlaylistFiles = playlist;
    rig.session.PlaylistCaptions = captions;
    player().PlayAsana();
    EXPECT_TRUE(rig.dialogs.questions.isEmpty());
    EXPECT_EQ(player().walk().currentItem(), 1);
}

// A clip that cannot be played is passed over: what its reports said was heard counts, but it
// did not end.
TEST_F(PlayerJournalTest, AClipThatCannotBePlayedIsNotCountedAsPlayedToItsEnd)
{
    player().PlayAsana();
    listen(120, 120);
    media().finish();
    listen(10, 30);
    media().finish(MediaPlayer::kUnplayable);
    media().finish(MediaPlayer::kUnplayable);

    const QList<JournalEntry> entries = journal();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].outcome, Outcome::Ended);
    EXPECT_EQ(entries[0].seconds, 130);
    expectTechniques(entries,
        {{"Omkar Chanting", Outcome::Ended, 120}, {"Tadasana", Outcome::Stopped, 10},
            {"Shavasana", Outcome::Stopped, 0}});
}

// The program stopped in Tadasana, the second item: the next Play offers to go on from there.
TEST_F(PlayerJournalTest, AProgramStoppedPartWayGoesOnWhereItStoppedWhenTheUserChooses)
{
    // The journal is dated by the real clock.
    rig.clock.set(QDate::currentDate());
    rig.users.accounts.setPreference(
        QStringLiteral("ASHA"), feeling::kAskPreference, QStringLiteral("False"));
    const QStringList playlist = {
        rig.session.PlaylistFiles[1], rig.session.PlaylistFiles[2], rig.session.PlaylistFiles[3]};
    const QStringList captions = {"Omkar Chanting", "Tadasana", "Shavasana"};
    // Exit empties the playlist; the program screen fills it again before each Play.
    const auto play = [&] {
        for (int i = 1; i <= 3; ++i) {
            rig.session.PlaylistFiles[i] = playlist[i - 1];
            rig.session.PlaylistCaptions[i] = captions[i - 1];
        }
        player().PlayAsana();
    };
    const auto exit = [this] {
        player().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    };
    play();
    media().finish();
    listen(5, 30);
    exit();

    const struct {
        int answer; // 1 go on, 2 from the beginning, 0 Esc
        const char* caption;
    } answers[] = {{2, "Omkar Chanting"}, {0, "Omkar Chanting"}, {1, "Tadasana"}};
    for (const auto& [answer, caption] : answers) {
        rig.dialogs.choices = {answer};
        rig.dialogs.questions.clear();
        play();
        ASSERT_EQ(rig.dialogs.questions.size(), 1);
        EXPECT_TRUE(rig.dialogs.questions[0].startsWith(
            QStringLiteral("Your last program stopped at Tadasana.")));
        EXPECT_EQ(player().walk().currentItem(), answer == 1 ? 2 : 1);
        EXPECT_EQ(journal().last().item, caption);
        if (answer != 1) {
            // Going on through the first item to stop in Tadasana again.
            media().finish();
        }
        exit();
    }
    // The walk goes on from Tadasana as ever, to the program's end message.
    rig.dialogs.choices = {1};
    play();
    media().finish();
    media().finish();
    EXPECT_EQ(rig.dialogs.shown.last().text, QStringLiteral("Now your pesonal program is over."));
    const QList<JournalEntry> entries = journal();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[entries.size() - 3].kind, Kind::Program);
    EXPECT_EQ(entries[entries.size() - 3].outcome, Outcome::Ended);
    EXPECT_EQ(entries[entries.size() - 2].item, "Tadasana");
    EXPECT_EQ(entries.last().item, "Shavasana");

    // A program played to its end, one stopped in its first item, or two days ago: no question.
    rig.dialogs.questions.clear();
    play();
    exit();
    play();
    media().finish();
    exit();
    rig.clock.set(QDate::currentDate().addDays(2));
    play();
    exit();
    EXPECT_TRUE(rig.dialogs.questions.isEmpty());
}

} // namespace
