/*
 * Tests CourseFiles::resolve, which takes a course path and gives the path of an existing file or
 * folder under the program folder, or nullopt. The course path may be written with backslashes or
 * slashes and in any letter case. It may be absolute under the program folder or relative to it.
 * Each test gets a fresh temporary folder with an "app" program folder, a file outside it and
 * links of three kinds: one leading out to a folder, one leading out to a file and one leading
 * back inside. Resolution follows links only while they stay inside the program folder, and looks
 * at the disk anew at each call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/CourseFiles.h"

namespace {

// A program folder with a small course in mixed case, and a secret beside it that no course path
// may reach.
class CourseFilesTest : public ::testing::Test {
protected:
    // Any failed step here stops the test before it runs, so the cases never meet a half-built
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        app_ = temp_.filePath(QStringLiteral("app"));
        // Twins holds a.txt and A.txt, which only a case-sensitive file system can keep apart; the
        // write assertions fail where it cannot.
        for (const char* file : {"Courses/index.htm", "Courses/Course7/yogasana/Tadasana.AVI",
                 "Courses/WaveFiles/YogaBgMusic.wav", "Courses/Twins/a.txt",
                 "Courses/Twins/A.txt"}) {
            write(app_ + u'/' + QLatin1String(file));
        }
        write(temp_.filePath(QStringLiteral("outside/secret.txt")));
        // Out is a link from inside Courses to the outside folder, and leak.htm is a link to the
        // outside file.
        ASSERT_TRUE(QFile::link(
            temp_.filePath(QStringLiteral("outside")), app_ + QStringLiteral("/Courses/Out")));
        ASSERT_TRUE(QFile::link(temp_.filePath(QStringLiteral("outside/secret.txt")),
            app_ + QStringLiteral("/Courses/leak.htm")));
        // Alias points back inside, at Course7, and is expected to resolve.
        ASSERT_TRUE(QFile::link(
            app_ + QStringLiteral("/Courses/Course7"), app_ + QStringLiteral("/Courses/Alias")));
    }

    // Creates any missing parent folders first, so callers can name deep paths; the one-byte
    // content only makes the file exist.
    static void write(const QString& path)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir temp_;
    QString app_;
};

TEST_F(CourseFilesTest, FindsCoursePathsAsTheProgramFormsThem)
{
    const CourseFiles files(app_);
    struct Case {
        QString path;
        const char* expected; // under the program folder
    };
    // Doubled separators, "." segments and a trailing separator are dropped. Each name is matched
    // without regard to case, and the result uses the case found on disk. A path through Alias
    // keeps the link's name rather than Course7.
    const Case cases[] = {
        {app_ + QStringLiteral("\\Courses\\index.htm"), "Courses/index.htm"},
        {QStringLiteral("\\Courses\\index.htm"), "Courses/index.htm"},
        {QStringLiteral("Courses/index.htm"), "Courses/index.htm"},
        {app_ + QStringLiteral("/Courses/index.htm"), "Courses/index.htm"},
        {app_ + QStringLiteral("\\courses\\COURSE7\\YogaSana\\tadasana.avi"),
            "Courses/Course7/yogasana/Tadasana.AVI"},
        {QStringLiteral("\\Courses\\WaveFiles\\\\YogaBgMusic.wav"),
            "Courses/WaveFiles/YogaBgMusic.wav"},
        {QStringLiteral("\\Courses\\.\\index.htm"), "Courses/index.htm"},
        {QStringLiteral("\\Courses\\Course7"), "Courses/Course7"},
        {QStringLiteral("\\Courses\\WaveFiles\\"), "Courses/WaveFiles"},
        {QStringLiteral("\\Courses\\alias\\YOGASANA\\Tadasana.avi"),
            "Courses/Alias/yogasana/Tadasana.AVI"},
    };
    for (const Case& c : cases) {
        // Results always use forward slashes after the program folder, whatever separators the
        // input used.
        EXPECT_EQ(files.resolve(c.path), app_ + u'/' + QLatin1String(c.expected))
            << c.path.toStdString();
    }
}

TEST_F(CourseFilesTest, GivesNothingForMissingOrEscapingPaths)
{
    // Another drive and another machine's share, taken as relative paths, would name these.
    write(app_ + QStringLiteral("/C:/Courses/index.htm"));
    write(app_ + QStringLiteral("/server/Courses/index.htm"));
    const CourseFiles files(app_);
    // Refused: empty input, the root alone, a missing name, a path that continues past a file, and
    // any "..". That includes a ".." whose result would land back inside Courses. Links that lead
    // out are refused in any letter case, as are an absolute path outside the program folder, a
    // drive letter and a share.
    const QString paths[] = {
        QString(),
        QStringLiteral("\\"),
        QStringLiteral("\\Courses\\missing.htm"),
        QStringLiteral("\\Courses\\index.htm\\more"),
        QStringLiteral("\\Courses\\..\\..\\outside\\secret.txt"),
        QStringLiteral("\\Courses\\..\\Courses\\index.htm"),
        app_ + QStringLiteral("\\..\\outside\\secret.txt"),
        QStringLiteral("\\Courses\\Out\\secret.txt"),
        QStringLiteral("\\Courses\\out\\SECRET.txt"),
        QStringLiteral("\\Courses\\Out"),
        QStringLiteral("\\Courses\\leak.htm"),
        temp_.filePath(QStringLiteral("outside/secret.txt")),
        QStringLiteral("C:\\Courses\\index.htm"),
        QStringLiteral("\\\\server\\Courses\\index.htm"),
    };
    for (const QString& path : paths) {
        EXPECT_EQ(files.resolve(path), std::nullopt) << path.toStdString();
    }
}

TEST_F(CourseFilesTest, RefusesASiblingFolderWhoseNameBeginsWithTheProgramFolders)
{
    // Read as the program folder plus "2\Courses\index.htm", it would name this file.
    write(app_ + QStringLiteral("/2/Courses/index.htm"));
    // The input shares the program folder's text as a prefix but not its folder boundary, since
    // "app2" is a different folder.
    EXPECT_EQ(
        CourseFiles(app_).resolve(app_ + QStringLiteral("2\\Courses\\index.htm")), std::nullopt);
}

TEST_F(CourseFilesTest, LinksThatLeadNowhereGiveNothing)
{
    const QString courses = app_ + QStringLiteral("/Courses/");
    // Loop links to itself and Gone.wav links to a name that does not exist; neither may resolve,
    // with or without a trailing separator or a case change.
    ASSERT_TRUE(QFile::link(QStringLiteral("Loop"), courses + QStringLiteral("Loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral("missing.wav"), courses + QStringLiteral("Gone.wav")));
    const CourseFiles files(app_);
    for (const char* path :
        {"\\Courses\\Loop", "\\Courses\\loop\\", "\\Courses\\Gone.wav", "\\Courses\\GONE.WAV"}) {
        EXPECT_EQ(files.resolve(QLatin1String(path)), std::nullopt) << path;
    }
}

TEST_F(CourseFilesTest, NamesDifferingOnlyByCasePreferTheExactOneThenAFixedOne)
{
    const CourseFiles files(app_);
    const QString twins = app_ + QStringLiteral("/Courses/Twins/");
    // An exact name wins over its case twin, even when other segments of the path, such as
    // COURSES, differ in case.
    EXPECT_EQ(
        files.resolve(QStringLiteral("\\Courses\\Twins\\a.txt")), twins + QStringLiteral("a.txt"));
    EXPECT_EQ(
        files.resolve(QStringLiteral("\\COURSES\\Twins\\a.txt")), twins + QStringLiteral("a.txt"));
    EXPECT_EQ(
        files.resolve(QStringLiteral("\\Courses\\Twins\\A.txt")), twins + QStringLiteral("A.txt"));
    // With no exact match, the test pins A.txt as the one chosen.
    EXPECT_EQ(
        files.resolve(QStringLiteral("\\Courses\\Twins\\a.TXT")), twins + QStringLiteral("A.txt"));
}

// A rename and then a removal change the result of the same call, so no earlier lookup is reused.
TEST_F(CourseFilesTest, SeesTheFolderAsItIsAtEachCall)
{
    const CourseFiles files(app_);
    const QString courses = app_ + QStringLiteral("/Courses/");
    const QString path = QStringLiteral("\\Courses\\index.htm");
    ASSERT_EQ(files.resolve(path), courses + QStringLiteral("index.htm"));
    ASSERT_TRUE(QFile::rename(
        courses + QStringLiteral("index.htm"), courses + QStringLiteral("INDEX.HTM")));
    EXPECT_EQ(files.resolve(path), courses + QStringLiteral("INDEX.HTM"));
    ASSERT_TRUE(QFile::remove(courses + QStringLiteral("INDEX.HTM")));
    EXPECT_EQ(files.resolve(path), std::nullopt);
}

TEST_F(CourseFilesTest, MatchesNamesBeyondAsciiAndPathsLongerThanUsual)
{
    write(app_ + QStringLiteral("/Courses/Été/Søren.htm"));
    QString deep = QStringLiteral("Courses");
    for (int level = 0; level < 20; ++level) {
        // Twenty segments of 67 to 68 characters each give a path of about 1,380 characters.
        deep += QStringLiteral("/Level%1-%2").arg(level).arg(QString(60, u'x'));
    }
    write(app_ + u'/' + deep + QStringLiteral("/End.htm"));
    const CourseFiles files(app_);
    const struct {
        QString path;
        QString expected; // under the program folder
    } cases[] = {
        {QStringLiteral("\\Courses\\Été\\Søren.htm"), QStringLiteral("Courses/Été/Søren.htm")},
        {QStringLiteral("\\courses\\éTÉ\\SØREN.HTM"), QStringLiteral("Courses/Été/Søren.htm")},
        {deep + QStringLiteral("/End.htm"), deep + QStringLiteral("/End.htm")},
        {deep.toUpper() + QStringLiteral("\\end.htm"), deep + QStringLiteral("/End.htm")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.resolve(c.path), app_ + u'/' + c.expected) << c.path.toStdString();
    }
}

TEST_F(CourseFilesTest, APathWithANulCharacterGivesNothing)
{
    const CourseFiles files(app_);
    // A NUL character anywhere in the path, even at its very end, gives nothing.
    for (const QString& path : {QStringLiteral("\\Courses\\index.htm") + QChar(0),
             QStringLiteral("\\Courses\\index.htm") + QChar(0) + QStringLiteral("x"),
             QStringLiteral("\\Courses") + QChar(0) + QStringLiteral("\\index.htm"),
             QStringLiteral("\\COURSES\\INDEX.HTM") + QChar(0)}) {
        EXPECT_EQ(files.resolve(path), std::nullopt);
    }
}

TEST_F(CourseFilesTest, TheRootOrARelativeFolderCanBeTheProgramFolder)
{
    const QString index = app_ + QStringLiteral("/Courses/index.htm");
    // With an empty program folder, an absolute path is still matched without regard to case.
    EXPECT_EQ(CourseFiles(QString()).resolve(app_ + QStringLiteral("/courses/INDEX.htm")), index);

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp_.path()));
    // A relative program folder is taken against the working folder at the time of each call, not
    // at construction.
    const CourseFiles relative(QStringLiteral("app"));
    const std::optional<QString> found = relative.resolve(QStringLiteral("\\Courses\\INDEX.htm"));
    // Another working folder, where "app" is not the program folder.
    ASSERT_TRUE(QDir::setCurrent(app_ + QStringLiteral("/Courses")));
    const std::optional<QString> elsewhere =
        relative.resolve(QStringLiteral("\\Courses\\INDEX.htm"));
    // The working folder is put back before the checks, so later tests start from where they
    // expect.
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(found, index);
    EXPECT_EQ(elsewhere, std::nullopt);
}

} // namespace
