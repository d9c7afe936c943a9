#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

// The program itself, alone in a folder: no Courses folder, no help file, no plugins beside it,
// a user who never ran it (fresh home and data folders), on a real X server. It must show its
// login window and keep running until it is told to stop.
namespace {

// Starts Xvfb on a free display and stops it at the end.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // -displayfd: the server picks a free display and writes its number when it is ready.
        server_.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
        const QDeadlineTimer deadline(10000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() &&
            server_.state() != QProcess::NotRunning) {
            server_.waitForReadyRead(100);
            out += server_.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok) {
            name_ = QStringLiteral(":%1").arg(number);
        }
    }
    ~VirtualDisplay()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// The visible windows on `display` whose title is exactly `title`.
QStringList windowsNamed(const QString& display, const QString& title)
{
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    if (!search.waitForFinished(5000)) {
        return {};
    }
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(ProgramWithoutCourses, ShowsItsLoginAndKeepsRunning)
{
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
        }
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The program and its window library, without course, help or plugins. A copy, not a link:
    // the program finds its folder through links.
    const QString folder = root.filePath(QStringLiteral("program"));
    const QString program = folder + QStringLiteral("/pravanta");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRAVANTA_PROGRAM), program));
    const QString windowLibrary = QFileInfo(QStringLiteral(PRAVANTA_WINDOW_LIBRARY)).fileName();
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(PRAVANTA_WINDOW_LIBRARY), folder + QLatin1Char('/') + windowLibrary));
    ASSERT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";

    // What the desktop session this test runs in gives a program (its bus among them), and the
    // sanitizers' settings of the build under test.
    QProcessEnvironment environment;
    for (const char* kept : {"PATH", "LANG", "DBUS_SESSION_BUS_ADDRESS", "ASAN_OPTIONS",
             "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString value = qEnvironmentVariable(kept);
        if (!value.isEmpty()) {
            environment.insert(QString::fromLatin1(kept), value);
        }
    }
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted(5000));

    const QString login = QStringLiteral("Pravanta(Login)");
    QStringList shown;
    const QDeadlineTimer deadline(20000);
    while (shown.isEmpty() && !deadline.hasExpired() && run.state() == QProcess::Running) {
        QThread::msleep(100);
        shown = windowsNamed(display.name(), login);
    }
    ASSERT_FALSE(shown.isEmpty()) << "no login window; the program said:\n"
                                  << run.readAll().toStdString();

    // Still there a few seconds on, with its login.
    run.waitForFinished(3000);
    ASSERT_EQ(run.state(), QProcess::Running) << run.readAll().toStdString();
    EXPECT_EQ(windowsNamed(display.name(), login), shown);

    // The program only reads its folder: it made no Courses folder nor anything else there.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({windowLibrary, QStringLiteral("pravanta")}));

    // The desktop's logout (SIGTERM) ends it as its own Exit would, well.
    run.terminate();
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
}

} // namespace
