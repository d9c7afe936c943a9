/*
 * Checks how plugin loading reports its failures. A message handler installed for each test
 * gathers Qt warnings, and the tests check their count and wording when a plugin is missing or is
 * the wrong kind.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "engines/BrowserLoader.h"
#include "engines/PluginLibrary.h"
#include "engines/PrintLoader.h"
#include "engines/PrintPlugin.h"

namespace {

// A global, because the handler is a plain function and cannot capture; the fixture clears it
// after each test.
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only warnings are kept; other messages are dropped rather than passed on.
    if (type == QtWarningMsg) {
        warnings << message;
    }
}

class PluginLibraryTest : public ::testing::Test {
protected:
    // The handler is installed for the fixture's lifetime, and the previous one is put back
    // afterwards.
    PluginLibraryTest() { previous_ = qInstallMessageHandler(collect); }
    ~PluginLibraryTest() override
    {
        qInstallMessageHandler(previous_);
        warnings.clear();
    }

    QtMessageHandler previous_;
};

TEST_F(PluginLibraryTest, AMissingPluginIsReportedOnceWithTheLoadersReason)
{
    QTemporaryDir emptyFolder;
    BrowserLoader loader(emptyFolder.path(), CourseFiles(emptyFolder.path()));
    // Creating twice from the same loader must warn only once.
    EXPECT_EQ(loader.create(nullptr), nullptr);
    EXPECT_EQ(loader.create(nullptr), nullptr);

    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_EQ(warnings[0],
        QStringLiteral("Pravanta: the plugin pravanta_browser in %1 cannot be used: "
                       "The shared library was not found.")
            .arg(emptyFolder.path()));
}

TEST_F(PluginLibraryTest, ALibraryThatIsNotThePluginAskedForIsReported)
{
    const QFileInfo browserPlugin(QStringLiteral(PRAVANTA_TEST_BROWSER_PLUGIN));
    QPluginLoader library;
    // Asks for a PrintPlugin under the browser plugin's name in its folder: the library loads, but
    // it is the wrong plugin.
    EXPECT_EQ(loadPlugin<PrintPlugin>(library, browserPlugin.absolutePath(), "pravanta_browser"),
        nullptr);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("is not the plugin this program expects"))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(browserPlugin.fileName())) << warnings[0].toStdString();
}

} // namespace
