// The course build script: the course beside the program is what the sources make now, a
// missing tool, a missing voice or a broken source stops the build with a message that says what
// to do, and a second build tree takes the first one's course where it is up to date.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kSourceDir = QStringLiteral(PRAVANTA_SOURCE_DIR "/course");
const QString kBinaryDir = QStringLiteral(PRAVANTA_BINARY_DIR);
const QString kScript = kSourceDir + QStringLiteral("/build_course.py");

struct ScriptRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The interpreter itself rather than a launcher on PATH, so that PATH can be taken away.
QString python()
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (launcher.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(
        launcher, {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

ScriptRun runScript(const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    ScriptRun run;
    const QString interpreter = python();
    if (interpreter.isEmpty()) {
        ADD_FAILURE() << "python3 is not on PATH; the course build needs it too";
        return run;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(interpreter, QStringList{kScript} + arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "build_course.py did not finish";
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CourseBuild, CourseBesideTheProgramIsUpToDate)
{
    // The build keeps the script's stamps in its course folder's work folder.
    const ScriptRun run = runScript({QStringLiteral("--check"), QStringLiteral("--work"),
        kBinaryDir + QStringLiteral("/course/work"), kSourceDir, kBinaryDir});
    EXPECT_EQ(run.exitCode, 0) << "out of date:\n"
                               << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
}

TEST(CourseBuild, MissingToolsStopTheBuildBeforeAnythingIsWritten)
{
    QTemporaryDir build;
    QTemporaryDir emptyPath;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), emptyPath.path());

    const ScriptRun run = runScript({kSourceDir, build.path()}, environment);
    EXPECT_EQ(run.exitCode, 1);
    for (const char* named : {"festival (Debian package festival)", "sox (Debian package sox)",
             "ffmpeg (Debian package ffmpeg)", "chmcmd (Debian package fp-utils)"}) {
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(named))) << run.err.toStdString();
    }
    EXPECT_TRUE(QDir(build.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Festival as it is on a machine without the course's voice: it finds no voice at all. The build
// names the voice's package and writes nothing; it never speaks with another voice.
TEST(CourseBuild, AMissingVoiceStopsTheBuildBeforeAnythingIsWritten)
{
    QTemporaryDir build;
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("voices")));
    QFile settings(home.filePath(QStringLiteral(".festivalvarsrc")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("(set! voice-path (list \"%1/\"))\n")
                       .arg(home.filePath(QStringLiteral("voices")))
                       .toUtf8());
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());

    const ScriptRun run =
        runScript({QStringLiteral("--painter"), kBinaryDir + QStringLiteral("/course/draw_figure"),
                      kSourceDir, build.path()},
            environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no voice cmu_us_slt_arctic_hts (Debian package "
                                                "festvox-us-slt-hts)")))
        << run.err.toStdString();
    EXPECT_TRUE(QDir(build.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The sanitizer build takes the plain build's course: what is up to date there is copied, without
// a tool; what is out of date there too is made, never copied.
TEST(CourseBuild, ASecondBuildTakesTheFirstOnesUpToDateFilesOnly)
{
    QTemporaryDir copy;
    for (const char* folder : {"pages", "media", "help"}) {
        ASSERT_TRUE(QDir().mkpath(copy.filePath(QString::fromUtf8(folder))));
    }
    const QDir help(kSourceDir + QStringLiteral("/help"));
    for (const QString& name : help.entryList(QDir::Files)) {
        ASSERT_TRUE(
            QFile::copy(help.filePath(name), copy.filePath(QStringLiteral("help/") + name)));
    }
    writeFile(copy.filePath(QStringLiteral("media/media.txt")), "# no clips\n");
    const QString page = copy.filePath(QStringLiteral("pages/index.htm"));
    writeFile(page, "title: Index\n<p>first</p>\n");
    const QString first = copy.filePath(QStringLiteral("first"));
    const QString second = copy.filePath(QStringLiteral("second"));
    ASSERT_EQ(runScript({copy.path(), first}).exitCode, 0);

    QTemporaryDir emptyPath;
    QProcessEnvironment noTools = QProcessEnvironment::systemEnvironment();
    noTools.insert(QStringLiteral("PATH"), emptyPath.path());
    const QStringList reuse{
        QStringLiteral("--reuse"), first, first + QStringLiteral("/.course-work")};
    ScriptRun run = runScript(reuse + QStringList{copy.path(), second}, noTools);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("took 2 files from ") + first))
        << run.out.toStdString();
    for (const char* made : {"/Courses/index.htm", "/help.chm"}) {
        const QString name = QString::fromUtf8(made);
        EXPECT_FALSE(fileBytes(second + name).isEmpty()) << made;
        EXPECT_EQ(fileBytes(second + name), fileBytes(first + name)) << made;
    }
    EXPECT_EQ(runScript({QStringLiteral("--check"), copy.path(), second}).exitCode, 0);

    writeFile(page, "title: Index\n<p>second</p>\n");
    run = runScript(reuse + QStringList{copy.path(), second}, noTools);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("took"))) << run.out.toStdString();
    EXPECT_TRUE(fileBytes(second + QStringLiteral("/Courses/index.htm")).contains("second"));
    EXPECT_TRUE(fileBytes(first + QStringLiteral("/Courses/index.htm")).contains("first"));
}

TEST(CourseBuild, AClipWithoutItsNarrationIsRefusedByName)
{
    QTemporaryDir copy;
    const QString media = copy.filePath(QStringLiteral("media"));
    ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/narration")));
    ASSERT_TRUE(QDir().mkpath(copy.filePath(QStringLiteral("pages"))));
    ASSERT_TRUE(QDir().mkpath(copy.filePath(QStringLiteral("help"))));
    QFile manifest(media + QStringLiteral("/media.txt"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write("wav  Course7/relaxation/relax_5min.wav  say:relax_session\n");
    manifest.close();

    const ScriptRun run =
        runScript({QStringLiteral("--list"), copy.path(), copy.filePath("build")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("narration/relax_session.txt")))
        << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
}

// A posture video lasts the time its table's steps add up to; a table that does not add up to the
// length its heading promises, or that moves to a pose it never gave, is refused by name.
TEST(CourseBuild, ABrokenPostureTableIsRefusedByName)
{
    const struct {
        const char* steps;
        const char* named;
    } cases[] = {
        {"rest 10 stand: Stand.\nhold 9 stand: Hold.\n",
            "the steps last 19 s, the heading says 20 s"},
        {"rest 10 stand: Stand.\nmove 10 bend: Bend.\n", "no pose called 'bend'"},
    };
    for (const auto& c : cases) {
        QTemporaryDir copy;
        ASSERT_TRUE(QDir().mkpath(copy.filePath(QStringLiteral("media/postures"))));
        ASSERT_TRUE(QDir().mkpath(copy.filePath(QStringLiteral("pages"))));
        ASSERT_TRUE(QDir().mkpath(copy.filePath(QStringLiteral("help"))));
        QFile manifest(copy.filePath(QStringLiteral("media/media.txt")));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write("drone yoga 110\navi  Course7/yogasana/tadasana.avi  posture:tadasana\n");
        manifest.close();
        QFile table(copy.filePath(QStringLiteral("media/postures/tadasana.txt")));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("title: Tadasana\nlength: 20\ndrone: yoga\n"
                    "pose stand 0 180 180 8 4 -8 -4 3 0 -3 0\n");
        table.write(c.steps);
        table.close();

        const ScriptRun run =
            runScript({QStringLiteral("--list"), copy.path(), copy.filePath("build")});
        EXPECT_EQ(run.exitCode, 1) << c.named;
        EXPECT_TRUE(run.err.contains(QStringLiteral("postures/tadasana.txt")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

} // namespace
