/*
 * Tests the screen registry and the screen life cycle with three screens. Probe has a text box and
 * a button that unloads its own screen; Other is the same under another name; Watcher counts the
 * destroyed signals of its window and text box. The tests follow a screen from first use, which
 * creates it unloaded, through show, hide, unload and modal show. They then cover Enter and F1,
 * ending the program, the run ending when nothing shows, and lookups through EntryForm and
 * Counter, which share the probe's name though the probe is only an EntryForm.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/Doubles.h"

namespace {

// What another subsystem asks of the probe, as the program's screens ask things of each other.
class EntryForm {
public:
    // The same name as Probe, so a lookup of this kind with no name given reaches frmProbe.
    static constexpr const char* kName = "frmProbe";
    virtual void setEntry(const QString& text) = 0;

protected:
    // Protected and non-virtual, so a screen can never be deleted through this interface.
    ~EntryForm() = default;
};

// Something asked of the probe's name that the probe does not do.
class Counter {
public:
    // Shares frmProbe's name, so a lookup of this kind meets a registered screen that is not one.
    static constexpr const char* kName = "frmProbe";
    virtual void count() = 0;

protected:
    ~Counter() = default;
};

// A screen with one text box and a button that unloads the screen from its own handler.
class Probe : public Screen, public EntryForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmProbe";
    // The name parameter lets Other reuse all of Probe under frmOther.
    Probe(Forms& forms, Services&, const char* name = kName)
        : Screen(forms, QString::fromLatin1(name))
    {
    }

    // A public operation: like every public operation it works on a loaded screen.
    void setEntry(const QString& text) override
    {
        // Loads an unloaded screen without showing it, so txtEntry exists before it is written.
        load();
        control<QLineEdit>(QStringLiteral("txtEntry"))->setText(text);
    }
    QString entry() const
    {
        auto* edit = control<QLineEdit>(QStringLiteral("txtEntry"));
        // The control is null while the screen is unloaded, and the entry then reads as empty.
        return edit ? edit->text() : QString();
    }

    int loads = 0;
    int unloadHandlings = 0;
    int endings = 0; // told the program ends
    // A plain member of the screen object, which outlives unload, unlike the controls.
    int retained = 0; // a value the screen keeps between showings

protected:
    void createControls(QWidget* window) override
    {
        auto* edit = new QLineEdit(window);
        edit->setObjectName(QStringLiteral("txtEntry"));
        auto* close = new QPushButton(QStringLiteral("Close"), window);
        close->setObjectName(QStringLiteral("cmdClose"));
        // Unloads from inside the button's own clicked handler; the Enter test and the modal test
        // rely on that being allowed.
        QObject::connect(close, &QPushButton::clicked, this, [this] { unload(); });
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloadHandlings; }
    void programEnding() override { ++endings; }
};

class Other : public Probe {
public:
    static constexpr const char* kName = "frmOther";
    Other(Forms& forms, Services& services) : Probe(forms, services, kName) { }
};

// A screen that, like the screens with players and browsers, follows its window's end.
class Watcher : public Screen {
public:
    Watcher(Forms& forms, int& handled)
        : Screen(forms, QStringLiteral("frmWatcher")), handled_(handled)
    {
    }
    // The destructor sets -1000, so any destroyed handler that ran after it would change the value
    // the last test expects unchanged.
    ~Watcher() override { handled_ = -1000; } // a handler run after this reads a dead screen

protected:
    void createControls(QWidget* window) override
    {
        auto* edit = new QLineEdit(window);
        const auto handle = [this] { ++handled_; };
        // Both connections use the screen as context; each unload destroys the window and its text
        // box, which gives two calls.
        QObject::connect(window, &QObject::destroyed, this, handle);
        QObject::connect(edit, &QObject::destroyed, this, handle);
    }

private:
    int& handled_;
};

class FormsTest : public ::testing::Test {
protected:
    FormsTest() { rig.addScreen<Probe>(); }
    Probe& probe() { return rig.forms.get<Probe>(); }
    TestRig rig;
};

TEST_F(FormsTest, FirstUseCreatesTheScreenWithoutLoadingIt)
{
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(probe().loads, 0);
    EXPECT_EQ(&probe(), &rig.forms.get<Probe>());
}

TEST_F(FormsTest, HideKeepsTheContentsAndShowDoesNotLoadAgain)
{
    probe().show();
    probe().setEntry(QStringLiteral("kept"));
    probe().hide();
    EXPECT_TRUE(probe().isLoaded());
    EXPECT_FALSE(probe().isVisible());
    probe().show();
    EXPECT_EQ(probe().entry(), QStringLiteral("kept"));
    // A show after hide reuses the window: still one load, and the text is kept.
    EXPECT_EQ(probe().loads, 1);
}

TEST_F(FormsTest, UnloadDiscardsTheControlsAndTheNextShowLoadsAgain)
{
    probe().show();
    probe().setEntry(QStringLiteral("gone"));
    probe().retained = 7;
    probe().unload();
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(probe().unloadHandlings, 1);
    probe().show();
    EXPECT_EQ(probe().loads, 2);
    EXPECT_EQ(probe().entry(), QString());
    // The text box went with the window, but the member on the screen object survives.
    EXPECT_EQ(probe().retained, 7);
}

TEST_F(FormsTest, EnterPressesTheButtonThatHasTheKeyboardAndOnlyThat)
{
    probe().show();
    auto* entry = probe().control<QLineEdit>(QStringLiteral("txtEntry"));
    entry->setFocus();
    // Return in the text box presses nothing, since the focus is not on a button.
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_TRUE(probe().isLoaded());
    auto* close = probe().control<QPushButton>(QStringLiteral("cmdClose"));
    close->setFocus();
    close->setEnabled(false);
    // The disabled button still has the keyboard focus, yet Return on the window does not press
    // it.
    QTest::keyClick(probe().window(), Qt::Key_Return);
    EXPECT_TRUE(probe().isLoaded()) << "a button that cannot be used is not pressed";
    close->setEnabled(true);
    close->setFocus();
    // The button unloads the screen from its handler, inside the key's own handling.
    QTest::keyClick(close, Qt::Key_Enter);
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(probe().unloadHandlings, 1);
    // Runs the posted deletion of the window unloaded during the key's handling.
    processEvents();
}

TEST_F(FormsTest, F1AsksTheRunsHelpForTheScreenInFrontOfIt)
{
    rig.session.AppPath = QStringLiteral("/opt/pravanta");
    probe().show();
    // In the active window, from a text box, which takes every key's press for itself.
    ASSERT_TRUE(QTest::qWaitForWindowActive(probe().window()));
    QTest::keyClick(probe().control(QStringLiteral("txtEntry")), Qt::Key_F1);
    ASSERT_EQ(rig.help.requests.size(), 1);
    // The help file is AppPath joined with a backslash, whatever the platform's separator.
    EXPECT_EQ(rig.help.requests[0].file, QStringLiteral("/opt/pravanta\\help.chm"));
    EXPECT_EQ(rig.help.requests[0].topic, QString()) << "a screen with no page of its own";
    EXPECT_EQ(rig.help.requests[0].owner, probe().window());
    // A run that shows no help asks nothing.
    rig.forms.setHelp({});
    QTest::keyClick(probe().window(), Qt::Key_F1);
    EXPECT_EQ(rig.help.requests.size(), 1);
}

TEST_F(FormsTest, APublicOperationLoadsAnUnloadedScreenFirst)
{
    probe().setEntry(QStringLiteral("x"));
    EXPECT_TRUE(probe().isLoaded());
    EXPECT_FALSE(probe().isVisible());
    EXPECT_EQ(probe().loads, 1);
}

TEST_F(FormsTest, ModalShowWaitsUntilTheScreenIsHidden)
{
    bool hiddenBeforeReturn = false;
    // Runs inside showModal's wait, which returns only after this hides the screen; hiding leaves
    // it loaded.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(probe().isVisible());
        probe().hide();
        hiddenBeforeReturn = true;
    });
    probe().showModal();
    EXPECT_TRUE(hiddenBeforeReturn);
    EXPECT_TRUE(probe().isLoaded());
}

TEST_F(FormsTest, ModalShowEndsWhenTheScreenUnloadsItself)
{
    QTimer::singleShot(
        0, [&] { probe().control<QPushButton>(QStringLiteral("cmdClose"))->click(); });
    probe().showModal();
    EXPECT_FALSE(probe().isLoaded());
    processEvents();
    // The self-unload ran its close handling exactly once.
    EXPECT_EQ(probe().unloadHandlings, 1);
}

TEST_F(FormsTest, ClosingTheWindowUnloadsWithCloseHandling)
{
    probe().show();
    probe().window()->close();
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(probe().unloadHandlings, 1);
}

TEST_F(FormsTest, EndingTheProgramClosesEveryScreenWithoutCloseHandling)
{
    rig.addScreen<Other>();
    auto& other = rig.forms.get<Other>();
    probe().show();
    // A screen that is loaded but hidden is also told the program ends.
    other.load(); // loaded but hidden
    rig.forms.endProgram();
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_FALSE(other.isLoaded());
    EXPECT_EQ(probe().unloadHandlings, 0);
    EXPECT_EQ(other.unloadHandlings, 0);
    // Each loaded screen is told first, so that it can keep what it must.
    EXPECT_EQ(probe().endings, 1);
    EXPECT_EQ(other.endings, 1);
    EXPECT_EQ(rig.programEnds, 1);

    // A second end does nothing more, and after the end a show no longer loads a screen.
    rig.forms.endProgram();
    probe().show();
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(probe().isLoaded());
}

TEST_F(FormsTest, ModalShowReturnsWhenTheProgramEnds)
{
    QTimer::singleShot(0, [&] { rig.forms.endProgram(); });
    probe().showModal();
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(FormsTest, TheRunEndsOnceNoScreenShows)
{
    probe().show();
    probe().unload();
    // The end of the run is noticed only once events are processed, not inside unload itself.
    processEvents();
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(FormsTest, ClosingOneScreenAndShowingTheNextKeepsTheRunGoing)
{
    rig.addScreen<Other>();
    probe().show();
    probe().unload();
    // Another screen shows before the events run, so the run does not end.
    rig.forms.get<Other>().show();
    processEvents();
    EXPECT_EQ(rig.programEnds, 0);
}

TEST_F(FormsTest, UnloadIfLoadedLeavesAScreenNeverUsedAlone)
{
    rig.addScreen<Other>();
    // A registered screen that was never used stays unloaded.
    rig.forms.unloadIfLoaded(QString::fromLatin1(Other::kName));
    EXPECT_FALSE(rig.forms.isLoaded(QString::fromLatin1(Other::kName)));
    probe().show();
    rig.forms.unloadIfLoaded(QString::fromLatin1(Probe::kName));
    EXPECT_EQ(probe().unloadHandlings, 1);
}

TEST_F(FormsTest, AScreenDestroyedWhileLoadedRunsNoHandlerOfItsWindow)
{
    int handled = 0;
    auto watcher = std::make_unique<Watcher>(rig.forms, handled);
    watcher->load();
    watcher->unload();
    // Deletes the unloaded window now; its destroyed signal and its text box's each add one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(handled, 2); // an unloaded window's end is handled
    watcher->load();
    // Destroying a screen while it is loaded runs none of its window's handlers, so handled keeps
    // the destructor's -1000.
    watcher.reset();
    EXPECT_EQ(handled, -1000);
}

} // namespace

TEST_F(FormsTest, ScreensOfOtherSubsystemsAreFoundByWhatTheyDo)
{
    // Found without being loaded; the call through the interface then loads it but leaves it
    // hidden.
    EntryForm* form = rig.forms.find<EntryForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, static_cast<EntryForm*>(&probe()));
    EXPECT_FALSE(probe().isLoaded());
    form->setEntry(QStringLiteral("typed"));
    EXPECT_EQ(probe().entry(), QStringLiteral("typed"));
    EXPECT_FALSE(probe().isVisible());
    EXPECT_TRUE(rig.forms.show(QStringLiteral("frmProbe")));
    EXPECT_TRUE(probe().isVisible());

    // By its own name, a screen that is one of several of a kind.
    rig.addScreen<Other>();
    EXPECT_EQ(rig.forms.find<EntryForm>(QString::fromLatin1(Other::kName)),
        static_cast<EntryForm*>(&rig.forms.get<Other>()));
}

TEST_F(FormsTest, ScreensOfAKindAreTheOnesMadeSoFarInTheOrderOfTheirNames)
{
    rig.addScreen<Other>();
    // Other is registered but not yet made, so nothing of this kind is listed.
    EXPECT_TRUE(rig.forms.made<EntryForm>().empty());
    EntryForm* other = &rig.forms.get<Other>();
    EXPECT_EQ(rig.forms.made<EntryForm>(), std::vector<EntryForm*>{other});
    EntryForm* probed = &probe();
    // frmOther sorts before frmProbe, so Other stays first although both are now made.
    EXPECT_EQ(rig.forms.made<EntryForm>(), (std::vector<EntryForm*>{other, probed}));
    EXPECT_TRUE(rig.forms.made<Counter>().empty());
}

TEST_F(FormsTest, AMissingScreenOrAScreenOfAnotherKindIsPassedOver)
{
    EXPECT_FALSE(rig.forms.has(QStringLiteral("frmNowhere")));
    EXPECT_FALSE(rig.forms.show(QStringLiteral("frmNowhere")));
    EXPECT_EQ(rig.forms.find<EntryForm>(QStringLiteral("frmNowhere")), nullptr);
    // frmProbe is registered, but is no Counter.
    EXPECT_EQ(rig.forms.find<Counter>(), nullptr);
    EXPECT_FALSE(probe().isLoaded());
}

#include "FormsTest.moc"
