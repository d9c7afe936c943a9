/*
 * Loads the browser plugin built for the tests, from a folder given at build time, through
 * BrowserLoader, against a temporary course folder holding an empty Courses/index.htm. One test
 * checks that create places the widget in the screen and that the before-navigate callback runs
 * before each navigation is shown: the label still holds the previous address when called. Others
 * check that create gives null when the folder has no plugin or the file is no library. The last
 * checks pageAddress, which maps course paths in any case, with or without the folder, to files
 * and turns backslashes in web addresses into slashes. Anything else gives an empty URL.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include "engines/Browser.h"
#include "engines/BrowserLoader.h"

namespace {

// The stand-in plugin is a label that shows the address it was given to load.
const QFileInfo kTestPlugin(QStringLiteral(PRAVANTA_TEST_BROWSER_PLUGIN));

class BrowserLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(course_.isValid());
        ASSERT_TRUE(QDir(course_.path()).mkpath(QStringLiteral("Courses")));
        QFile page(course_.filePath(QStringLiteral("Courses/index.htm")));
        // An empty file is enough, since only the page's existence is checked.
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    CourseFiles files() const { return CourseFiles(course_.path()); }

    QTemporaryDir course_;
    QWidget screen_;
};

TEST_F(BrowserLoaderTest, LoadsThePluginWhoseBrowserAnnouncesThenShowsTheCoursePage)
{
    BrowserLoader loader(kTestPlugin.absolutePath(), files());
    Browser* browser = loader.create(&screen_);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->widget()->parentWidget(), &screen_);

    QStringList announced;
    QStringList shownWhenAnnounced;
    // The cast fails, stopping the test, if a different plugin was loaded.
    auto* label = qobject_cast<QLabel*>(browser->widget());
    ASSERT_NE(label, nullptr);
    browser->setBeforeNavigate([&](const QString& address) {
        announced << address;
        shownWhenAnnounced << label->text();
    });

    // The name's case differs from index.htm on disk and still resolves.
    const QString target = course_.path() + QStringLiteral("\\Courses\\INDEX.htm");
    browser->navigate(target);
    browser->navigate(QStringLiteral("https://example.org\\Courses\\credits.htm"));

    EXPECT_EQ(announced,
        QStringList({target, QStringLiteral("https://example.org\\Courses\\credits.htm")}));
    const QString page =
        QUrl::fromLocalFile(course_.filePath(QStringLiteral("Courses/index.htm"))).toString();
    // At the first announcement the label is still empty, and at the second it shows the course
    // page's URL, so each announcement comes before its load.
    EXPECT_EQ(shownWhenAnnounced, QStringList({QString(), page}));
    // The web target's backslashes became slashes.
    EXPECT_EQ(label->text(), QStringLiteral("https://example.org/Courses/credits.htm"));
}

TEST_F(BrowserLoaderTest, GivesNoBrowserWhenThePluginIsMissing)
{
    QTemporaryDir empty;
    BrowserLoader loader(empty.path(), files());
    EXPECT_EQ(loader.create(&screen_), nullptr);
    // A second call also fails, so the failure is not limited to the first attempt.
    EXPECT_EQ(loader.create(&screen_), nullptr);
}

TEST_F(BrowserLoaderTest, GivesNoBrowserWhenTheFileIsNoPlugin)
{
    QTemporaryDir folder;
    QFile garbage(folder.filePath(kTestPlugin.fileName()));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes under the plugin's file name, which cannot load as a library.
    garbage.write(QByteArray(4096, '\x7f'));
    garbage.close();

    BrowserLoader loader(folder.path(), files());
    EXPECT_EQ(loader.create(&screen_), nullptr);
}

TEST_F(BrowserLoaderTest, PageAddressesAreWebAddressesOrCourseFilesOnly)
{
    const QString page = course_.filePath(QStringLiteral("Courses/index.htm"));
    struct Case {
        QString target;
        QUrl expected;
    };
    // A path from the root, "\Courses\...", resolves in the course folder, and a missing file
    // gives an empty URL. An upper-case scheme is lowered. file: URLs, plain absolute paths,
    // script addresses and an empty target all give an empty URL.
    const Case cases[] = {
        {course_.path() + QStringLiteral("\\courses\\index.htm"), QUrl::fromLocalFile(page)},
        {QStringLiteral("\\Courses\\index.htm"), QUrl::fromLocalFile(page)},
        {QStringLiteral("\\Courses\\missing.htm"), QUrl()},
        {QStringLiteral("http://example.org/"), QUrl(QStringLiteral("http://example.org/"))},
        {QStringLiteral("HTTPS://example.org\\Courses\\credits.htm"),
            QUrl(QStringLiteral("https://example.org/Courses/credits.htm"))},
        {QStringLiteral("file:///etc/passwd"), QUrl()},
        {QStringLiteral("/etc/passwd"), QUrl()},
        {QStringLiteral("javascript:alert(1)"), QUrl()},
        {QString(), QUrl()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrowserLoader::pageAddress(files(), c.target), c.expected)
            << c.target.toStdString();
    }
}

} // namespace
