#include <random>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "engines/HelpLoader.h"
#include "home/frmWelcome.h"
#include "plugins/help/HelpArchive.h"
#include "support/Doubles.h"
#include "users/ScreenSteps.h"

// A help file beside the program that is not a help file, or a damaged one: the home screen's
// Help button shows nothing and says nothing, with the real help plugin and its reader. Among
// the damaged files are those that once crashed the program inside chmlib; the reader now
// takes the fall in its own process.
namespace {

const QString kCorpus = QStringLiteral(PRAVANTA_SOURCE_DIR "/tests/fuzz/corpus/help_file/");

QByteArray corpusFile(const char* name)
{
    QFile file(kCorpus + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray noise(unsigned seed, int size)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// A small good help file: two pages, "/a.htm" the default topic, titled "Seed".
QByteArray goodHelp()
{
    return corpusFile("two_pages.chm");
}

// Inputs that made chmlib divide by zero (in opening the file and in reading its reset table),
// allocate 4 GB or walk its directory for ever, found by the fuzz target help_file.
constexpr const char* kCrashers[] = {"divide_in_open.chm", "divide_in_open_2.chm",
    "divide_in_retrieve.chm", "huge_block.chm", "endless_directory.chm"};

struct BadHelp {
    std::string name;
    QByteArray bytes;
};

std::vector<BadHelp> badHelpFiles()
{
    const QByteArray good = goodHelp();
    std::vector<BadHelp> files = {
        {"empty", QByteArray()},
        {"text", QByteArray("Pravanta help\r\n\r\nOpen the course index and choose a page.\r\n")},
        {"truncated to its header", good.left(0x60)},
        {"truncated to half", good.left(good.size() / 2)},
        {"random bytes", noise(3, 16 * 1024)},
        {"random bytes behind a help file's signature", QByteArray("ITSF") + noise(5, 8 * 1024)},
    };
    for (const char* name : kCrashers) {
        files.push_back({name, corpusFile(name)});
    }
    return files;
}

QString reader()
{
    return QStringLiteral(PRAVANTA_HELP_READER);
}

class BadHelpTest : public ::testing::Test {
protected:
    BadHelpTest()
        : help(QStringLiteral(PRAVANTA_PLUGIN_DIR), CourseFiles(folder.path())),
          services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, rig.browsers,
              rig.media, rig.printing, rig.users.accounts, rig.users.journal,
              rig.users.reminderSettings, rig.users.userFiles, rig.users.workBreakSettings, help}
    {
        rig.session.AppPath = folder.path();
        rig.forms.add(QString::fromLatin1(frmWelcome::kName),
            [this](Forms& f) { return std::make_unique<frmWelcome>(f, services); });
    }
    ~BadHelpTest() override { processEvents(); }

    void writeHelp(const QByteArray& bytes)
    {
        QFile file(folder.filePath(QStringLiteral("help.chm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
    TestRig rig;
    HelpLoader help;
    Services services;
};

TEST_F(BadHelpTest, HelpOverAFileThatIsNoHelpFileShowsNothingAndSaysNothing)
{
    auto& home = rig.forms.get<frmWelcome>();
    home.show();
    for (const BadHelp& bad : badHelpFiles()) {
        SCOPED_TRACE(bad.name);
        writeHelp(bad.bytes);
        click(home, "imgHelpOvr");
        EXPECT_EQ(home.window()->findChild<QWidget*>(QStringLiteral("helpWindow")), nullptr);
        EXPECT_TRUE(rig.dialogs.shown.isEmpty());
        EXPECT_TRUE(home.isVisible());
        // And straight through the loader, which answers the caller.
        EXPECT_FALSE(help.showHelp(folder.path() + QStringLiteral("\\help.chm"), home.window()));
    }
    processEvents();
    EXPECT_EQ(rig.programEnds, 0);
}

// The fault stays where it happens: chmlib still falls over on these files, in the reader's
// process, and the plugin's side sees only a reader that gave nothing.
TEST(HelpReader, AFileThatTripsChmlibCostsOnlyTheReader)
{
    int crashed = 0;
    for (const char* name : kCrashers) {
        SCOPED_TRACE(name);
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(reader(), {kCorpus + QString::fromLatin1(name)});
        // Left alone, the reader ends on its own three seconds of processor time, which a
        // busy machine may spread over many more seconds of the clock.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_TRUE(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
        crashed += process.exitStatus() == QProcess::CrashExit;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(HelpArchive::open(kCorpus + QString::fromLatin1(name), reader()), nullptr);
        EXPECT_LT(clock.elapsed(), HelpArchive::kReaderTimeoutMs + 1000);
    }
    RecordProperty("reader_crashes", crashed);
    std::printf("the help reader fell over on %d of %d damaged files\n", crashed,
        int(std::size(kCrashers)));
}

TEST(HelpReader, AGoodHelpFileComesThroughWhole)
{
    const std::unique_ptr<HelpArchive> archive =
        HelpArchive::open(kCorpus + QStringLiteral("two_pages.chm"), reader());
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->title(), QStringLiteral("Seed"));
    EXPECT_EQ(archive->defaultTopic(), QStringLiteral("/a.htm"));
    const std::optional<QByteArray> page = archive->read(QStringLiteral("/A.HTM"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->contains("<a href=\"b.htm\">b</a>"));
    EXPECT_TRUE(archive->contains(QStringLiteral("/b.htm")));
    EXPECT_FALSE(archive->contains(QStringLiteral("/c.htm")));
    EXPECT_FALSE(archive->read(QStringLiteral("/b.htm/")).has_value());
}

TEST(HelpReader, AMissingReaderOrFileGivesNothing)
{
    const QString good = kCorpus + QStringLiteral("two_pages.chm");
    EXPECT_EQ(
        HelpArchive::open(good, QStringLiteral("/nonexistent/pravanta_help_reader")), nullptr);
    EXPECT_EQ(HelpArchive::open(kCorpus + QStringLiteral("missing.chm"), reader()), nullptr);
}

// What the reader writes is checked before it is believed: a stream cut anywhere, or one that
// claims more than it holds, gives nothing.
TEST(HelpReader, OnlyAWholeStreamIsBelieved)
{
    QProcess process;
    process.start(reader(), {kCorpus + QStringLiteral("two_pages.chm")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QByteArray stream = process.readAllStandardOutput();
    ASSERT_NE(HelpArchive::fromStream(stream), nullptr);
    for (qsizetype cut = 0; cut < stream.size(); cut += std::max<qsizetype>(1, cut / 7)) {
        EXPECT_EQ(HelpArchive::fromStream(QByteArrayView(stream).first(cut)), nullptr) << cut;
    }
    QByteArray oversized = stream;
    // The first object's content length, made about 2 GB.
    const quint32 nameLength = qFromLittleEndian<quint32>(stream.constData());
    ASSERT_LT(nameLength, 600u);
    oversized[4 + nameLength + 3] = '\x7f';
    EXPECT_EQ(HelpArchive::fromStream(oversized), nullptr);
    EXPECT_EQ(HelpArchive::fromStream(stream + QByteArray(1, '\0')), nullptr);
}

} // namespace
