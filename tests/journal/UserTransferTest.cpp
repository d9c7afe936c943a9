/*
 * Tests of saving one user to a file with exportUser and adding a file back with importUser, each
 * run against fake stores and a ScriptedDialogs that records every message and question. Each call
 * takes the next queued path, choice, typed text or answer, and a call that finds no path queued
 * is cancelled. Each test queues those answers before the call they feed, then checks the returned
 * name or success, the last message shown, and what the stores and the file system hold
 * afterwards. The fixture gives every test a temporary folder and ASHA with one relief practice.
 * FailedSaveTest adds real write faults of the file system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>

#include "journal/UserFile.h"
#include "journal/UserTransfer.h"
#include "journal/WriteFaults.h"
#include "support/Doubles.h"
#include "support/FakeReminderDesktop.h"
#include "users/RegistrationRules.h"

namespace {

// Put into ASHA's password field by SetUp, so a saved file carries it; tests that add a file back
// over ASHA first set that field here to a typed password.
const QString kHash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                                     "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ");

// Each test gets its own folder, stores and dialogs; messages pile up in dialogs.shown across the
// calls of one test.
class UserTransferTest : public ::testing::Test {
protected:
    // ASHA gets a default program and one finished relief practice of 600 seconds, so every saved
    // file has a journal to carry.
    void SetUp() override
    {
        // A fatal assertion in SetUp stops the test before anything is written to a folder that is
        // not there.
        ASSERT_TRUE(temp.isValid());
        UserRecord asha;
        asha.userName = QStringLiteral("ASHA");
        asha.firstName = QStringLiteral("ASHA");
        asha.lastName = QStringLiteral("RAO");
        store.entries["ASHA"] = FakeUserData::Entry{asha, kHash, StoredProgram{}};
        JournalEntry entry;
        entry.kind = JournalEntry::Kind::Relief;
        entry.item = QStringLiteral("RH-10");
        entry.startedAt = QDateTime(QDate(2026, 12, 12), QTime(7, 0));
        store.journal.completeEntry(
            store.journal.beginEntry("ASHA", entry), 600, JournalEntry::Outcome::Ended);
    }
    // Joins a Latin-1 name onto the temporary folder, so every path a test writes goes away with
    // the fixture.
    QString file(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }
    // ASHA's journal grown to 3001 practices, saved as asha.json: long enough to show progress.
    void saveLongJournal()
    {
        // 3000 copies of the practice SetUp made, plus that one, make the 3001 the progress dialog
        // is expected to count up to; each copy is given 60 seconds.
        for (int n = 0; n < 3000; ++n) {
            store.journal.completeEntry(
                store.journal.beginEntry("ASHA", store.journalEntries[0].second), 60,
                JournalEntry::Outcome::Ended);
        }
        dialogs.files << file("asha.json");
        // A fatal failure here returns only from this helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    }
    // An empty array when the file cannot be opened, so a comparison with expected bytes fails
    // instead of reading nothing unnoticed.
    QByteArray contents(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture ends.
    QTemporaryDir temp;
    // The stores of this machine, where ASHA is registered; other tests make fresh ones to stand
    // for another machine.
    FakeUserStores store;
    // One set of scripted answers for the whole test: each call takes what it needs from the front
    // of its queues.
    ScriptedDialogs dialogs;
};

// The round trip: what is read back into empty stores equals the archive ASHA had, journal and
// password field included.
TEST_F(UserTransferTest, SavedAndAddedBackTheUserIsWhole)
{
    dialogs.files << file("asha.json");
    ASSERT_TRUE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    // The last message is the one exportUser showed on success, naming the path it wrote.
    EXPECT_EQ(dialogs.shown.last().text, "Your data has been saved in " + file("asha.json") + ".");
    // It holds health answers and the password's hash: its owner's alone.
    EXPECT_EQ(QFile::permissions(file("asha.json")) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Taken before the import, so the comparison below is with what was saved, not with what was
    // added.
    const std::optional<UserArchive> saved = store.userFiles.archive("ASHA");

    // Empty stores, so the name ASHA is free and no replace-or-rename question is asked.
    FakeUserStores fresh;
    dialogs.files << file("asha.json");
    // The name added is returned; an empty string means nothing was added.
    EXPECT_EQ(userTransfer::importUser(fresh.accounts, fresh.reminderSettings, fresh.userFiles,
                  dialogs, nullptr, namesRefused),
        "ASHA");
    EXPECT_EQ(dialogs.shown.last().text, "ASHA has been added. Log in with the password of ASHA.");
    // The added user's archive equals the saved one field for field, so nothing was lost or
    // changed on the way through the file.
    EXPECT_EQ(fresh.userFiles.archive("ASHA"), saved);
}

// Adding a file over a user of the same name asks Replace or a new name, and replacing needs the
// password registered here.
TEST_F(UserTransferTest, AUserOfTheSameNameIsReplacedOnlyWithHerPassword)
{
    dialogs.files << file("asha.json");
    ASSERT_TRUE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    // Changed after saving: the file keeps the stored hash and RAO, while the user here checks
    // against "Om 1" and is called KEPT, so a replaced user shows as RAO.
    store.entries["ASHA"].password = "Om 1";
    store.entries["ASHA"].user.lastName = "KEPT";
    const QString notCorrect = "The Password is not correct. Please try again.";
    // One way through the question and the password prompt, with the message expected last and the
    // name expected back.
    struct Case {
        const char* what;
        int choice; // 0: Esc
        QStringList typed;
        QString told;
        QString added;
    };
    // Choice 0 gives up at the question; choice 1 goes on to the password prompt, where nothing
    // typed, the wrong case "om 1", and "Om 1" each end differently.
    const Case cases[] = {
        {"skipped", 0, {}, "", ""},
        {"no password given", 1, {}, "", ""},
        {"a wrong password", 1, {"om 1"}, notCorrect, ""},
        {"her password", 1, {"Om 1"}, "ASHA has been added. Log in with the password of ASHA.",
            "ASHA"},
    };
    // Every case starts from the same question, since nothing is added until the right password is
    // typed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case is checked only against what it asked and showed.
        dialogs.shown.clear();
        dialogs.questions.clear();
        dialogs.textQuestions.clear();
        // Each import takes one path from the queue, so one is queued for every case.
        dialogs.files << file("asha.json");
        dialogs.choices << c.choice;
        // Replaced, not appended, so text typed for an earlier case is never taken by a later one.
        dialogs.texts = c.typed;
        EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                      dialogs, nullptr, namesRefused),
            c.added);
        EXPECT_EQ(dialogs.questions,
            QStringList{"A user named ASHA is already registered here. Replace that user, with all "
                        "of their practice, by the one in the file, or add the one in the file "
                        "under another name?"});
        // The password is asked for only when Replace is chosen.
        EXPECT_EQ(dialogs.textQuestions.size(), c.choice == 1 ? 1 : 0);
        // An empty expectation means nothing was shown at all, as when the question is skipped or
        // no password is typed.
        EXPECT_EQ(dialogs.shown.isEmpty() ? QString() : dialogs.shown.last().text, c.told);
        // The last name tells which user is registered now: KEPT while the one here stays, RAO
        // once the file's user has replaced her.
        EXPECT_EQ(store.entries["ASHA"].user.lastName, c.added.isEmpty() ? "KEPT" : "RAO");
    }
    // Only the last case's questions remain after the clearing above; its prompt names the user
    // whose password is wanted.
    EXPECT_EQ(
        dialogs.textQuestions, QStringList{"The password of ASHA, as registered here: (secret)"});
}

// A user file holds no reminder: the question says that replacing ends the one set here, and the
// desktop stops starting reminders once nobody has any.
TEST_F(UserTransferTest, ReplacingAUserWithAReminderSaysSoAndTheDesktopFollows)
{
    // Saved first, so the file holds no reminder, while the user here is given one before the file
    // is added back.
    dialogs.files << file("asha.json");
    ASSERT_TRUE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    store.entries["ASHA"].password = "Om 1";
    // On, every day at 7:00.
    store.reminders["ASHA"] = ReminderSetting{true, ReminderSetting::kEveryDay, QTime(7, 0)};
    // Records each call the import makes to the desktop, so the test can see whether reminders
    // were told to stop.
    FakeReminderDesktop desktop;
    dialogs.files << file("asha.json");
    // Choice 1 is Replace, and "Om 1" is the password set here, so the replacing goes through.
    dialogs.choices << 1;
    dialogs.texts << "Om 1";
    // The desktop is passed after the name rule; without one, importUser is called as in the other
    // tests.
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused, &desktop),
        "ASHA");
    // The question gets a further sentence because ASHA has a reminder on here.
    EXPECT_EQ(dialogs.questions,
        QStringList{"A user named ASHA is already registered here. Replace that user, with all of "
                    "their practice, by the one in the file, or add the one in the file under "
                    "another name? Replacing also turns off the practice reminder ASHA has set."});
    // The replaced user has no reminder, since the file brought none.
    EXPECT_FALSE(store.reminderSettings.reminder("ASHA").on);
    // ASHA was the only user with a reminder, so once hers ends the desktop is told "off" once.
    EXPECT_EQ(desktop.calls, QStringList{"off"});
}

// A long journal shows how far its adding has come, over a window that keeps drawing.
TEST_F(UserTransferTest, AddingALongJournalShowsItsProgress)
{
    // The saved file holds 3001 practices.
    ASSERT_NO_FATAL_FAILURE(saveLongJournal());
    FakeUserStores fresh;
    // The highest value the dialog showed so far; each sighting must go past it.
    int last = 0;
    // At each entry added: the dialog (shown once the adding has taken a moment) says how far.
    fresh.restoring = [&] {
        // With no parent window given, the progress dialog is a top-level widget, so it is looked
        // for among them.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
                EXPECT_EQ(progress->labelText(), "Adding the practice journal of ASHA...");
                EXPECT_EQ(progress->maximum(), 3001);
                // Strictly greater: every entry added after the dialog appears moves it on, and it
                // never stands still or goes back.
                EXPECT_GT(progress->value(), last);
                last = progress->value();
            }
        }
    };
    dialogs.files << file("asha.json");
    EXPECT_EQ(userTransfer::importUser(fresh.accounts, fresh.reminderSettings, fresh.userFiles,
                  dialogs, nullptr, namesRefused),
        "ASHA");
    // The last value seen is the maximum, so the dialog was still showing when the final entry
    // went in.
    EXPECT_EQ(last, 3001);
    // The stores were told to stop reporting progress once the adding was over.
    EXPECT_FALSE(fresh.progress); // told no more once added
}

// The progress has gone when the user is told of the user added, and whoever shows the users
// has been told the name already.
TEST_F(UserTransferTest, TheProgressGoesAndTheUserIsKnownBeforeTheMessage)
{
    // As above, a journal long enough that the progress dialog comes up.
    ASSERT_NO_FATAL_FAILURE(saveLongJournal());
    // A parent window shown for the adding to run over.
    QWidget window;
    window.show();
    FakeUserStores fresh;
    // True while any progress dialog exists as a top-level widget.
    const auto progressMade = [] {
        const auto widgets = QApplication::topLevelWidgets();
        return std::ranges::any_of(
            widgets, [](QWidget* widget) { return qobject_cast<QProgressDialog*>(widget); });
    };
    bool made = false;
    // Records whether a progress dialog was seen at any time while entries were added, so the
    // check below is not passed by one that never came.
    fresh.restoring = [&] { made = made || progressMade(); };
    QString named;
    QStringList seenAtMessage;
    // Runs as each message is shown: it notes a progress dialog still standing, then the name the
    // user list has been told so far.
    dialogs.whenShown = [&](const Dialogs::Message&) {
        if (progressMade()) {
            seenAtMessage << "progress";
        }
        seenAtMessage << named;
    };
    dialogs.files << file("asha.json");
    // The last argument is told the name added; here it stands for whatever shows the list of
    // users.
    EXPECT_EQ(userTransfer::importUser(fresh.accounts, fresh.reminderSettings, fresh.userFiles,
                  dialogs, &window, namesRefused, nullptr,
                  [&named](const QString& added) { named = added; }),
        "ASHA");
    EXPECT_TRUE(made);
    EXPECT_EQ(dialogs.shown.last().text, "ASHA has been added. Log in with the password of ASHA.");
    // One message during the adding, no progress dialog left by then, and the name already passed
    // on before it appeared.
    EXPECT_EQ(seenAtMessage, QStringList{"ASHA"});
}

// The desktop's logout while a journal is being added closes the window the adding runs over:
// the adding stops, nothing of the file is kept, and nothing more is asked or said.
TEST_F(UserTransferTest, AddingStopsAndKeepsNothingWhenItsWindowGoes)
{
    ASSERT_NO_FATAL_FAILURE(saveLongJournal());
    // The messages shown so far, the one of the saving among them; the adding must show none more.
    const auto told = dialogs.shown.size();
    // Owned by a unique_ptr so the test can give it up to deleteLater part way through.
    auto window = std::make_unique<QWidget>();
    window->show();
    FakeUserStores fresh;
    int entries = 0;
    fresh.restoring = [&] {
        // At the thousandth entry the window goes the way a closing desktop takes it: hidden now,
        // deleted when events are next run.
        if (++entries == 1000) {
            // The program ends as a screen unloads: its window hides, and goes later.
            window->hide();
            // release() gives up ownership, so the window is not deleted here as well as by
            // deleteLater.
            window.release()->deleteLater();
        }
    };
    bool added = false;
    dialogs.files << file("asha.json");
    // An adding that stops returns an empty name.
    EXPECT_EQ(userTransfer::importUser(fresh.accounts, fresh.reminderSettings, fresh.userFiles,
                  dialogs, window.get(), namesRefused, nullptr,
                  [&added](const QString&) { added = true; }),
        QString());
    // The adding stopped before it reached the 3001st entry.
    EXPECT_LT(entries, 3001);
    EXPECT_FALSE(added);
    // No message at all, not even of the stopping.
    EXPECT_EQ(dialogs.shown.size(), told);
    // No user and none of the entries already added are left in the fresh stores.
    EXPECT_TRUE(fresh.accounts.userNames().isEmpty());
    EXPECT_TRUE(fresh.journalEntries.isEmpty());
    // Runs pending events, the window's deleteLater among them, before the fixture goes.
    processEvents();
}

// A path typed to a named pipe, a folder or a device is refused at once: the window never waits
// for a writer that may never come.
TEST_F(UserTransferTest, OnlyAPlainFileIsReadAndAPipeIsNeverWaitedFor)
{
    // A folder of its own, so the pipe is not cleaned up with the files of the fixture.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString pipe = elsewhere.filePath("asha.json");
    // A named pipe that nobody writes to: opening one to read waits for a writer to come.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe, a folder, and two character devices; /dev/zero never ends when read and /dev/null
    // ends at once.
    for (const QString& path :
        {pipe, elsewhere.path(), QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.files << path;
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                      dialogs, nullptr, namesRefused),
            QString());
        // Well under a second, so none of them was opened and waited on.
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_EQ(dialogs.shown.last().text,
            path +
                " is not a file that can hold a Pravanta user, so it has not been read. Nothing "
                "has been changed.");
    }
    // ASHA is still the only user after all four refusals.
    EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA"});
}

// Saving over a link writes the user's file in the link's place; what the link pointed to keeps
// its bytes and permissions.
TEST_F(UserTransferTest, SavingOverALinkWritesAFileInItsPlace)
{
    // A file standing for something the link points at and that must not be touched.
    const QString bashrc = file("bashrc");
    {
        QFile target(bashrc);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("export PATH\n");
    }
    // Read by others as well, so a save that passed its owner-only mode on to the target would
    // show here.
    const QFileDevice::Permissions shared = QFile::permissions(bashrc) | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(bashrc, shared));
    // asha.json is a link to bashrc, so a save that followed the link would write into bashrc.
    ASSERT_TRUE(QFile::link(bashrc, file("asha.json")));
    dialogs.files << file("asha.json");
    ASSERT_TRUE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    // The target keeps its bytes and permissions: the save replaced the link rather than writing
    // through it.
    EXPECT_EQ(contents(bashrc), "export PATH\n");
    EXPECT_EQ(QFile::permissions(bashrc), shared);
    // asha.json is now a file of its own, readable as a user file and with owner-only permissions.
    EXPECT_FALSE(QFileInfo(file("asha.json")).isSymLink());
    EXPECT_TRUE(std::holds_alternative<UserArchive>(userFile::read(contents(file("asha.json")))));
    EXPECT_EQ(QFile::permissions(file("asha.json")) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A link to nothing: asked about as a file is (the file dialog asks only about a file that
    // is there); No leaves it, Yes puts the file in its place and nothing where it pointed.
    ASSERT_TRUE(QFile::link(file("nowhere"), file("meera.json")));
    // No first, so the link is still there for Yes.
    for (const Dialogs::Answer answer : {Dialogs::Answer::No, Dialogs::Answer::Yes}) {
        dialogs.files << file("meera.json");
        // The answer the next Yes/No question gets.
        dialogs.answerNext(answer);
        // Saving succeeds only when replacing is allowed.
        EXPECT_EQ(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr),
            answer == Dialogs::Answer::Yes);
        // After Yes the message of the saving comes last and the question just before it; after No
        // the question is last.
        const Dialogs::Message& asked = dialogs.shown[dialogs.shown.size() - 1 -
            (answer == Dialogs::Answer::Yes ? 1 : 0)];
        EXPECT_EQ(asked.text, "meera.json already exists.\nDo you want to replace it?");
        EXPECT_EQ(asked.buttons, Dialogs::Buttons::YesNo);
        // The link stays only when replacing was refused.
        EXPECT_EQ(QFileInfo(file("meera.json")).isSymLink(), answer == Dialogs::Answer::No);
    }
    // Nothing was created where the link pointed, so the Yes replaced the link and did not follow
    // it.
    EXPECT_FALSE(QFileInfo::exists(file("nowhere")));
}

// A file that cannot be read, a path that does not exist, and a cancelled dialog each leave the
// stores as they were.
TEST_F(UserTransferTest, ABadFileOrACancelChangesNothing)
{
    QFile bad(file("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Marked as a user file, but with a version this program cannot read, as the message below
    // expects.
    bad.write("{\"format\": \"Pravanta user\", \"version\": 9}");
    bad.close();
    // How many users there were, to check after all the failures.
    const auto before = store.entries.size();

    // Two paths, taken one by one by the next two imports; the queue is empty after them.
    dialogs.files << file("bad.json") << file("missing.json");
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString());
    EXPECT_EQ(dialogs.shown.last().text,
        "This user file was saved by a newer version of Pravanta and cannot be read by this one. "
        "Nothing has been changed.");
    // A warning icon, not the one of a plain message.
    EXPECT_EQ(dialogs.shown.last().icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString());
    // The file that is not there gets its own message, naming the path.
    EXPECT_EQ(dialogs.shown.last().text, "The file " + file("missing.json") + " cannot be read.");

    // The messages so far, so a cancelled call is seen to show nothing.
    const auto shown = dialogs.shown.size();
    // No path is queued, so the file dialog is taken as cancelled.
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString()); // cancelled
    // The save is cancelled the same way, with no path to take.
    EXPECT_FALSE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    EXPECT_EQ(dialogs.shown.size(), shown);
    EXPECT_EQ(store.entries.size(), before);

    // A folder that cannot take the file: a message, and no file.
    dialogs.files << file("no folder/asha.json");
    // The folder does not exist, so the file cannot be created in it.
    EXPECT_FALSE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
    EXPECT_EQ(dialogs.shown.last().text,
        "Your data could not be saved in " + file("no folder/asha.json") + ".");
    // No file was left behind at the path that failed.
    EXPECT_FALSE(QFile::exists(file("no folder/asha.json")));
}

// Writes `archive` as a user file at `path`; the path, or empty when it cannot be written.
QString fileOf(const QString& path, const UserArchive& archive)
{
    // Opening for writing creates or empties the file, so each case starts from nothing; write
    // returns a negative number on failure.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(userFile::write(archive)) < 0) {
        return QString();
    }
    return path;
}

// A file whose user names break the rules of registration is refused whole, with the message the
// rules give.
TEST_F(UserTransferTest, NamesRegistrationWouldNotKeepAreRefusedAndNothingChanges)
{
    // Each case starts from a copy of ASHA's archive as the stores hold it.
    const UserArchive asha = *store.userFiles.archive("ASHA");
    struct Case {
        const char* what;
        std::function<void(UserRecord&)> change;
    };
    const Case cases[] = {
        {"a blank at the end", [](UserRecord& u) { u.userName = "MEERA "; }},
        {"a tab inside", [](UserRecord& u) { u.userName = "MEE\tRA"; }},
        {"a zero-width space",
            [](UserRecord& u) { u.userName = QString::fromUtf8("ME\u200bERA"); }},
        {"a direction override",
            [](UserRecord& u) { u.userName = QString::fromUtf8("\u202eAREEM"); }},
        {"lower case", [](UserRecord& u) { u.userName = "Meera"; }},
        {"a user name of 13", [](UserRecord& u) { u.userName = "MEERAKRISHNAN"; }},
        {"a last name of 25", [](UserRecord& u) { u.lastName = QString(25, u'R'); }},
        {"no first name", [](UserRecord& u) { u.firstName.clear(); }},
    };
    // Every case is tried on MEERA, a name not registered here, so a refusal comes from the rule,
    // not from a clash with ASHA.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserArchive archive = asha;
        // A name registration takes; each case then breaks one rule.
        archive.user.userName = "MEERA";
        c.change(archive.user);
        // The same file is overwritten for every case.
        dialogs.files << fileOf(file("meera.json"), archive);
        EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                      dialogs, nullptr, namesRefused),
            QString());
        // The message is the one the rule itself gives for this user, the same rule the import was
        // given.
        EXPECT_EQ(dialogs.shown.last().text, namesRefused(archive.user));
        // An empty rule message would make the comparison above pass with nothing said, so it must
        // say something.
        EXPECT_FALSE(dialogs.shown.last().text.isEmpty());
        // Nothing was added for any case.
        EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA"});
    }
    // The longest names registration takes come in.
    UserArchive longest = asha;
    // Twelve letters, one fewer than the thirteen refused above.
    longest.user.userName = QString(12, u'M');
    // 7 + 17 = 24 characters, with an accented letter and a blank inside.
    longest.user.firstName = QString::fromUtf8("ÉLODIE ") + QString(17, u'E');
    // Twenty-four, one fewer than the twenty-five refused above.
    longest.user.lastName = QString(24, u'R');
    dialogs.files << fileOf(file("longest.json"), longest);
    // The longest names come in, and the user name is returned as added.
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString(12, u'M'));
}

// A file is not read past the size of the largest user file, whatever size it claims.
TEST_F(UserTransferTest, AFileIsReadNoFurtherThanTheLargestUserFile)
{
    // A gigabyte of nothing, as a file with a hole claims; /proc/self/status claims no size and
    // ends.
    QFile large(file("large.json"));
    // 1 << 30 bytes, a gigabyte that is a hole and takes no room on the disk.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(qint64{1} << 30));
    large.close();
    // The file system reports no size for /proc/self/status, though reading it gives text.
    dialogs.files << large.fileName() << "/proc/self/status";
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString());
    // The large file is refused by its size before reading.
    EXPECT_EQ(dialogs.shown.last().text,
        "The file " + large.fileName() +
            " is far larger than a Pravanta user file, so it has not been read. Nothing has been "
            "changed.");
    EXPECT_EQ(userTransfer::importUser(store.accounts, store.reminderSettings, store.userFiles,
                  dialogs, nullptr, namesRefused),
        QString());
    // The proc file is read, and what it holds is not a user file.
    EXPECT_EQ(dialogs.shown.last().text, "This file is not a Pravanta user file.");
    // Neither file added anyone.
    EXPECT_EQ(store.accounts.userNames(), QStringList{"ASHA"});
}

// The most practices a person records in ten years: forty a day, every day, leap days too.
constexpr int kTenYearsOfPractice = 40 * 3653;

// ASHA with `count` practices, each written as long as the program writes one.
UserArchive practised(UserArchive archive, int count, const QString& item)
{
    // The journal of the archive passed in is dropped, so only these practices are saved.
    archive.journal.clear();
    archive.journal.reserve(count);
    const QDateTime first(QDate(2026, 1, 1), QTime(5, 0));
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.kind = JournalEntry::Kind::Prevention;
        entry.item = item;
        // 2160 seconds apart: 40 a day × 2160 = 86400 seconds, one day for each forty.
        entry.startedAt = first.addSecs(qint64(i) * 2160);
        // Each as long as a practice can be, so its length field is as wide as the program ever
        // writes.
        entry.seconds = userFile::kLongestPractice;
        entry.outcome = JournalEntry::Outcome::Stopped;
        entry.feelBefore = 5;
        entry.feelAfter = 5;
        archive.journal.append(entry);
    }
    return archive;
}

// 146120 practices, written and read back, still come to well under the largest user file.
TEST_F(UserTransferTest, TenYearsOfPracticeAreSavedAndAddedBackWhole)
{
    FakeUserStores here;
    const UserArchive archive =
        practised(*store.userFiles.archive("ASHA"), kTenYearsOfPractice, "JanusanchalanaIII");
    // The archive goes straight into these stores, as adding it from a file would.
    ASSERT_EQ(here.userFiles.restore(archive, false), SaveOutcome::Saved);
    dialogs.files << file("asha.json");
    ASSERT_TRUE(userTransfer::exportUser(here.userFiles, dialogs, "ASHA", nullptr));
    // kLargestFile / 3 is taken before × 2, so the bound is two thirds rounded down.
    EXPECT_LT(QFileInfo(file("asha.json")).size(), userFile::kLargestFile / 3 * 2);

    FakeUserStores there;
    dialogs.files << file("asha.json");
    EXPECT_EQ(userTransfer::importUser(there.accounts, there.reminderSettings, there.userFiles,
                  dialogs, nullptr, namesRefused),
        "ASHA");
    // Every practice came back as it was saved.
    EXPECT_EQ(there.userFiles.archive("ASHA"), here.userFiles.archive("ASHA"));
}

TEST_F(UserTransferTest, AJournalTooLargeToBeReadBackIsNotSaved)
{
    // Far more than ten years of practice, each with a long item, comes to more than the largest
    // user file.
    FakeUserStores here;
    // 60000 practices, each with an item of 1000 characters, make at least 60 million characters
    // of items alone.
    ASSERT_EQ(here.userFiles.restore(
                  practised(*store.userFiles.archive("ASHA"), 60'000, QString(1000, u'x')), false),
        SaveOutcome::Saved);
    dialogs.files << file("asha.json");
    // The save is refused before anything is written.
    EXPECT_FALSE(userTransfer::exportUser(here.userFiles, dialogs, "ASHA", nullptr));
    EXPECT_EQ(dialogs.shown.last().text,
        "Your data is larger than a user file can hold, so it has not been saved.");
    // No partial file is left behind.
    EXPECT_FALSE(QFile::exists(file("asha.json")));
}

// A save that cannot be written whole says so, and the file it was to replace stays as it was.
class FailedSaveTest : public UserTransferTest {
protected:
    // Saves over an old file under a fault and expects a failure message, with the old bytes still
    // in place.
    void expectOldFileKept(const QString& path)
    {
        dialogs.files << path;
        EXPECT_FALSE(userTransfer::exportUser(store.userFiles, dialogs, "ASHA", nullptr));
        EXPECT_EQ(dialogs.shown.last().text, "Your data could not be saved in " + path + ".");
        // The old file is read back byte for byte.
        EXPECT_EQ(contents(path), kOld);
    }
    // Writes the old file whole before any fault is set up; a short write stops the test.
    void writeOld(const QString& path)
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(kOld), kOld.size());
    }
    // 29 bytes, so it fits under the limits of both tests below.
    const QByteArray kOld = "the user file saved last week";
};

TEST_F(FailedSaveTest, OverAFileThatCannotGrowEnough)
{
    const QString path = file("asha.json");
    writeOld(path);
    {
        // No file may grow past 100 bytes while this limit is in scope; a user file is larger.
        FileSizeLimit limit(100);
        // Without the limit in place the save would succeed and the test would prove nothing.
        ASSERT_TRUE(limit.set());
        expectOldFileKept(path);
    }
    // Only the old file is in the folder: no half-written file is left beside it.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"asha.json"});
}

TEST_F(FailedSaveTest, OnAFullFileSystem)
{
    // Mounting needs privilege, so on most machines the test is skipped.
    SmallFileSystem small(file("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here (that needs root or CAP_SYS_ADMIN); "
                        "OverAFileThatCannotGrowEnough checks the same on any file system";
    }
    const QString path = file("small/asha.json");
    // The old file is written before the file system is filled, so it is there to be kept.
    writeOld(path);
    // Every free block is taken, so the save cannot write.
    ASSERT_TRUE(small.fill());
    expectOldFileKept(path);
    // The old file and the filler, and nothing the failed save made.
    EXPECT_EQ(QDir(file("small")).entryList(QDir::Files), (QStringList{"asha.json", "filler"}));
}

} // namespace
