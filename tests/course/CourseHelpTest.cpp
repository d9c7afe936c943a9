// The built help file opens at a default topic that it holds, and its pages link only to each
// other. It is unpacked with chmlib's extract_chmLib, the same library family a viewer reads it
// with.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "MediaHeaders.h"
#include "PageLinks.h"
#include "core/CourseFiles.h"

namespace {

// Prefix that every tested path is formed from, taken from a compile-time definition.
const QString kAppPath = QStringLiteral(PRAVANTA_BINARY_DIR);

// #SYSTEM: a 4-byte version, then records {uint16 code; uint16 length; data}, little-endian.
QMap<int, QByteArray> systemRecords(const QByteArray& system)
{
    QMap<int, QByteArray> records;
    // Scanning starts past the 4-byte version; fewer than 4 bytes left cannot hold a record header
    // and end the loop.
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const int code = qFromLittleEndian<quint16>(system.constData() + at);
        const qsizetype length = qFromLittleEndian<quint16>(system.constData() + at + 2);
        // A record whose length runs past the end stops the scan, keeping the records read so far.
        if (at + 4 + length > system.size()) {
            break;
        }
        // A code seen twice keeps its later data, since QMap::insert replaces.
        records.insert(code, system.mid(at + 4, length));
        // Example: a record at offset 4 with length 11 puts the next header at 4 + 4 + 11 = 19.
        at += 4 + length;
    }
    return records;
}

class CourseHelp : public testing::Test {
protected:
    // Each test unpacks its own copy: resolve the built help file, find the extractor on the PATH,
    // then run it into a fresh temporary folder; a failed ASSERT here skips the test body.
    void SetUp() override
    {
        const std::optional<QString> help =
            CourseFiles(kAppPath).resolve(kAppPath + QStringLiteral(R"(\help.chm)"));
        ASSERT_TRUE(help.has_value()) << "help.chm is missing: build the target 'course'";
        const QString extract = QStandardPaths::findExecutable(QStringLiteral("extract_chmLib"));
        ASSERT_FALSE(extract.isEmpty()) << "extract_chmLib is missing (Debian package libchm-bin)";
        ASSERT_TRUE(unpacked.isValid());
        QProcess process;
        // The extractor takes the help file, then the folder to write into.
        process.start(extract, {*help, unpacked.path()});
        // Allows 30 s; a nonzero exit fails with the tool's error output.
        ASSERT_TRUE(process.waitForFinished(30'000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // Gives an empty array for a file that cannot be opened, so a missing #SYSTEM yields no
    // records and the test fails on the check for code 2.
    QByteArray unpackedFile(const QString& name) const
    {
        QFile file(unpacked.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir unpacked;
};

TEST_F(CourseHelp, OpensAtADefaultTopicItHolds)
{
    const QMap<int, QByteArray> records = systemRecords(unpackedFile(QStringLiteral("#SYSTEM")));
    ASSERT_TRUE(records.contains(2)) << "no default topic";
    // The record's text ends at its first NUL, so only the part before it is compared.
    const QString topic = QString::fromUtf8(records.value(2)).section(u'\0', 0, 0);
    EXPECT_EQ(topic, QStringLiteral("getting_started.htm"));
    // Compared as std::string so a failure prints the problem text.
    EXPECT_EQ(headerProblem(unpacked.filePath(topic), FileKind::Page).toStdString(), "");
    // A missing record 3 gives an empty value and fails the comparison.
    EXPECT_EQ(
        QString::fromUtf8(records.value(3)).section(u'\0', 0, 0), QStringLiteral("Pravanta Help"));
}

TEST_F(CourseHelp, ContentsListTheTopicsInReadingOrder)
{
    // Links come back in page order, duplicates included, so this checks the order too.
    EXPECT_EQ(relativeLinks(unpackedFile(QStringLiteral("toc.hhc"))),
        QStringList({"getting_started.htm", "questionnaire.htm", "program.htm", "player.htm",
            "sessions.htm", "music.htm", "progress.htm", "feeling.htm", "reminders.htm",
            "userfiles.htm"}));
}

TEST_F(CourseHelp, PagesAndContentsLinkOnlyToPagesInside)
{
    QStringList pages;
    // Without the subdirectory flag, only files at the top of the unpacked folder are checked.
    QDirIterator it(
        unpacked.path(), {QStringLiteral("*.htm"), QStringLiteral("*.hhc")}, QDir::Files);
    while (it.hasNext()) {
        pages.append(it.next());
    }
    // Guards against an empty list, which would pass the link check with nothing tested.
    ASSERT_FALSE(pages.isEmpty());
    const QStringList broken = brokenLinks(pages, unpacked.path());
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
}

TEST_F(CourseHelp, ThePlayerTopicListsEveryKeyOfThePlayer)
{
    const QString page = QString::fromUtf8(unpackedFile(QStringLiteral("player.htm")));
    for (const char* key : {"Space", "P", "R", "N", "Left", "Right"}) {
        // Each key must appear in bold spelled exactly so; the key is printed when it is missing.
        EXPECT_TRUE(page.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(key)))) << key;
    }
}

} // namespace
