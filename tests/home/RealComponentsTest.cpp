/*
 * Runs the home screen and the help window against the real BrowserLoader and HelpLoader over the
 * build's program folder. The fixture wires these two into Services alongside the rig's doubles,
 * so the session and media player used by the home screen are the rig's and can be inspected.
 * Pages load asynchronously, so each test acts through real key and mouse clicks and then polls
 * with waitFor, failing when a condition is not met within its time limit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "engines/BrowserLoader.h"
#include "engines/HelpLoader.h"
#include "home/frmWelcome.h"
#include "support/Doubles.h"
#include "support/PageMenu.h"
#include "support/RealEvents.h"

// The home screen with the real browser and the real help window, from the build's program
// folder with the sample course and its help file.
namespace {

class RealComponentsTest : public ::testing::Test {
protected:
    // Members are built in declaration order: program comes before the loaders that take it, and
    // rig and both loaders come before services, which holds them.
    const QString program = QStringLiteral(PRAVANTA_BINARY_DIR);
    TestRig rig;
    BrowserLoader browsers{program, CourseFiles(program)};
    HelpLoader help{program, CourseFiles(program)};
    Services services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, browsers,
        rig.media, rig.printing, rig.users.accounts, rig.users.journal, rig.users.reminderSettings,
        rig.users.userFiles, rig.users.workBreakSettings, help};
};

TEST_F(RealComponentsTest, AFollowedLinkOfTheCourseIndexPicksItsClip)
{
    // frmWelcome is registered with the fixture's services, so it uses the real browser.
    rig.forms.add(QString::fromLatin1(frmWelcome::kName),
        [this](Forms& f) { return std::make_unique<frmWelcome>(f, services); });
    rig.session.AppPath = program;
    rig.session.BgMusicOn = true;
    // Background music is on with a clip already set, so the test can see the followed link
    // replace it.
    rig.session.CurrentBgMusicClip = QStringLiteral("\\YoganidraBgMusic.wav");
    auto& home = rig.forms.get<frmWelcome>();
    home.show();
    // The browser comes once the screen has been drawn.
    ASSERT_TRUE(waitFor([&] { return home.webshow() != nullptr; }, 5000));
    QWidget* view = home.control(QStringLiteral("webshow"));
    ASSERT_TRUE(waitFor(
        [&] {
            return view->property("title").toString() == QStringLiteral("Pravanta course contents");
        },
        20000));

    // The index's first link leads to the meaning of stress, with its spoken clip.
    QApplication::setActiveWindow(home.window());
    view->setFocus();
    // Key events go to the view's focus proxy when it has one, since that child takes the input.
    // Tab reaches the first link and Return follows it.
    QWidget* input = view->focusProxy() ? view->focusProxy() : view;
    QTest::keyClick(input, Qt::Key_Tab);
    QTest::keyClick(input, Qt::Key_Return);
    // The rig's background player records each file it opens; waiting for one shows the link's
    // clip was taken up.
    ASSERT_TRUE(waitFor([&] { return !rig.media.backgroundPlayer()->opened.isEmpty(); }, 20000));
    EXPECT_EQ(
        rig.session.CurrentBgMusicClip, QStringLiteral("\\Courses\\Course6\\meaning\\stress2.wav"));
    const QString opened = rig.media.backgroundPlayer()->opened.last();
    // The opened path is the program folder joined to the clip with its backslashes kept, and
    // CourseFiles still resolves it to a file.
    EXPECT_EQ(opened, program + QStringLiteral("\\Courses\\Course6\\meaning\\stress2.wav"));
    EXPECT_TRUE(CourseFiles(program).resolve(opened).has_value());
}

TEST_F(RealComponentsTest, HelpOpensTheSampleHelpFileAtItsDefaultTopic)
{
    QWidget owner;
    owner.show();
    // The name is in capitals with a backslash, while the file read elsewhere in this document is
    // help.chm, and showHelp still opens it.
    ASSERT_TRUE(help.showHelp(program + QStringLiteral("\\HELP.CHM"), &owner));
    auto* window = owner.findChild<QWidget*>(QStringLiteral("helpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window title and the page it opens both come from the help file's own records.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pravanta Help"));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("helpPage"));
    ASSERT_NE(page, nullptr);
    // The page comes from inside the help file: its title is the page's own.
    const QUrl topic(QStringLiteral("chm:/getting_started.htm"));
    ASSERT_TRUE(waitFor(
        [&] {
            return page->property("url").toUrl() == topic &&
                page->property("title").toString() == QStringLiteral("Getting started");
        },
        20000));

    // Its first link, followed inside the help file.
    QApplication::setActiveWindow(window);
    page->setFocus();
    QWidget* input = page->focusProxy() ? page->focusProxy() : page;
    QTest::keyClick(input, Qt::Key_Tab);
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(waitFor(
        [&] {
            return page->property("url").toUrl() == QUrl(QStringLiteral("chm:/questionnaire.htm"));
        },
        20000));

    // Asked again, the same window goes back to the default topic.
    ASSERT_TRUE(help.showHelp(program + QStringLiteral("\\help.chm"), &owner));
    // Only one helpWindow child exists after the second call, so the window is reused, and its
    // page goes from questionnaire.htm back to the default topic.
    EXPECT_EQ(owner.findChildren<QWidget*>(QStringLiteral("helpWindow")).size(), 1);
    EXPECT_TRUE(waitFor([&] { return page->property("url").toUrl() == topic; }, 20000));
}

TEST_F(RealComponentsTest, HelpOpensAtATopicWithItsTopicsListBackAndForward)
{
    QWidget owner;
    owner.show();
    // showTopic opens straight at a named topic, so there is no history yet and both Back and
    // Forward start disabled.
    ASSERT_TRUE(help.showTopic(
        program + QStringLiteral("\\help.chm"), QStringLiteral("questionnaire.htm"), &owner));
    auto* window = owner.findChild<QWidget*>(QStringLiteral("helpWindow"));
    ASSERT_NE(window, nullptr);
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("helpPage"));
    auto* topics = window->findChild<QTreeWidget*>(QStringLiteral("helpTopics"));
    auto* back = window->findChild<QToolButton*>(QStringLiteral("helpBack"));
    auto* forward = window->findChild<QToolButton*>(QStringLiteral("helpForward"));
    ASSERT_TRUE(page && topics && back && forward);
    const auto url = [page] { return page->property("url").toUrl(); };
    const auto shows = [&](const char* topic) {
        const QUrl address(QStringLiteral("chm:/") + QLatin1String(topic));
        return waitFor([&] { return url() == address; }, 20000);
    };
    ASSERT_TRUE(shows("questionnaire.htm"));

    // The topics of the help file's contents, in its order, the one shown marked.
    QStringList names;
    for (int i = 0; i < topics->topLevelItemCount(); ++i) {
        names << topics->topLevelItem(i)->text(0);
    }
    EXPECT_EQ(names,
        QStringList({"Getting started", "The medical questionnaire", "Your personal program",
            "The player", "Practice sessions", "Course pages and music", "My Progress",
            "How do you feel?", "Reminders", "Saving your data"}));
    EXPECT_TRUE(topics->isVisible());
    ASSERT_NE(topics->currentItem(), nullptr);
    EXPECT_EQ(topics->currentItem()->text(0), QStringLiteral("The medical questionnaire"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // A topic clicked in the list, then Back and Forward.
    QTreeWidgetItem* programTopic = topics->topLevelItem(2);
    QTest::mouseClick(
        topics->viewport(), Qt::LeftButton, {}, topics->visualItemRect(programTopic).center());
    ASSERT_TRUE(shows("program.htm"));
    EXPECT_EQ(topics->currentItem(), programTopic);
    ASSERT_TRUE(waitFor([&] { return back->isEnabled(); }, 5000));
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(shows("questionnaire.htm"));
    ASSERT_TRUE(waitFor([&] { return forward->isEnabled(); }, 5000));
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_TRUE(shows("program.htm"));

    // The page's context menu offers nothing that would do nothing.
    const std::optional<QStringList> entries = pageMenuEntries(page, QPoint(300, 300));
    ASSERT_TRUE(entries.has_value()) << "no context menu";
    EXPECT_TRUE(entries->contains(QStringLiteral("Back"))) << entries->join(u'|').toStdString();
    for (const char* idle : {"Save page", "View page source", "Inspect"}) {
        EXPECT_FALSE(entries->contains(QString::fromLatin1(idle))) << idle;
    }

    // A topic the file does not hold gives its default topic.
    ASSERT_TRUE(help.showTopic(
        program + QStringLiteral("\\help.chm"), QStringLiteral("missing.htm"), &owner));
    EXPECT_TRUE(shows("getting_started.htm"));
}

// Each copy is written into a temporary folder, and the loader below resolves paths there, so
// every name fails: missing.chm is never written, and the others are cut short, noise, empty, or
// name a default topic they do not hold.
TEST_F(RealComponentsTest, AMissingOrDamagedHelpFileShowsNothing)
{
    QTemporaryDir folder;
    QFile original(program + QStringLiteral("/help.chm"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("half.chm", whole.left(whole.size() / 2));
    write("header.chm", whole.left(200));
    write("noise.chm", QByteArray(4096, '\x5a'));
    write("empty.chm", QByteArray());
    // The default topic names a page the file no longer holds.
    QByteArray lostTopic = whole;
    const qsizetype topic = lostTopic.indexOf("getting_started.htm");
    ASSERT_GT(topic, 0);
    // The replacement has the same 19 characters, so every offset in the file stays as it was and
    // only the topic name changes.
    lostTopic.replace(topic, 19, "missing_started.htm");
    write("lost_topic.chm", lostTopic);

    HelpLoader damaged{program, CourseFiles(folder.path())};
    QWidget owner;
    for (const char* name :
        {"missing.chm", "half.chm", "header.chm", "noise.chm", "empty.chm", "lost_topic.chm"}) {
        EXPECT_FALSE(damaged.showHelp(
            folder.path() + QStringLiteral("\\") + QString::fromLatin1(name), &owner))
            << name;
    }
    // Nor does a good help file without the help plugin.
    HelpLoader withoutPlugin{folder.path(), CourseFiles(program)};
    // Given the temporary folder as its program folder, this loader finds no help plugin, even
    // though the file itself is good.
    EXPECT_FALSE(withoutPlugin.showHelp(program + QStringLiteral("\\help.chm"), &owner));
    // None of the failed calls left a help window behind.
    EXPECT_EQ(owner.findChild<QWidget*>(QStringLiteral("helpWindow")), nullptr);
}

} // namespace
