/*
 * Checks MakersPages. read takes the web site, credits and about-program pages from the
 * MakersPages group of a settings file and falls back to pages in the course folder; target turns
 * a page into the address to open.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "engines/BrowserLoader.h"
#include "home/MakersPages.h"

namespace {

TEST(MakersPages, DefaultsAreTheCourseFoldersOwnPages)
{
    QTemporaryDir folder;
    QSettings empty(folder.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
    const MakersPages pages = MakersPages::read(empty);
    EXPECT_EQ(pages.webSite, QStringLiteral("\\Courses\\index.htm"));
    EXPECT_EQ(pages.credits, QStringLiteral("\\Courses\\credits.htm"));
    EXPECT_EQ(pages.aboutProgram, QStringLiteral("\\Courses\\softwarecreated.htm"));
}

TEST(MakersPages, TheSettingReplacesWhatItNames)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Pravanta.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(
            QStringLiteral("MakersPages/WebSite"), QStringLiteral("https://example.org/"));
        // A value made only of spaces counts as unset, so credits keeps its default below.
        settings.setValue(QStringLiteral("MakersPages/Credits"), QStringLiteral("  "));
    }
    QSettings settings(file, QSettings::IniFormat);
    const MakersPages pages = MakersPages::read(settings);
    EXPECT_EQ(pages.webSite, QStringLiteral("https://example.org/"));
    EXPECT_EQ(pages.credits, QStringLiteral("\\Courses\\credits.htm"));
    EXPECT_EQ(pages.aboutProgram, QStringLiteral("\\Courses\\softwarecreated.htm"));
}

TEST(MakersPages, WebAddressesStandCoursePathsFollowTheProgramFolder)
{
    const QString app = QStringLiteral("/opt/pravanta");
    // A web address is kept as it is, whatever the case of its scheme, while a course path gets
    // the program folder in front.
    EXPECT_EQ(MakersPages::target(app, QStringLiteral("HTTPS://example.org/a")),
        QStringLiteral("HTTPS://example.org/a"));
    EXPECT_EQ(MakersPages::target(app, QStringLiteral("http://example.org")),
        QStringLiteral("http://example.org"));
    EXPECT_EQ(MakersPages::target(app, QStringLiteral("\\Courses\\credits.htm")),
        QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    // Anything else is taken as a path under the program folder, where it names nothing the
    // browser would show.
    const QString other = MakersPages::target(app, QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(other.startsWith(app));
    // Given to pageAddress over a course folder at the file-system root, the joined path gives an
    // empty address.
    EXPECT_TRUE(BrowserLoader::pageAddress(CourseFiles(QStringLiteral("/")), other).isEmpty());
}

} // namespace
