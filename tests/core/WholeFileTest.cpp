#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/WholeFile.h"

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    QString file(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file's permissions for its owner, group and others.
    static QFileDevice::Permissions permissions(const QString& path)
    {
        return QFile::permissions(path) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir temp;
};

// A link in the file's place was not made by the program: the file written takes the link's
// place, and what the link points to (a shell's start-up file, say) keeps its bytes and
// permissions. A link to nothing is replaced as well, and nothing is made where it pointed.
TEST_F(WholeFileTest, AWriteReplacesALinkAndLeavesWhatItPointsTo)
{
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    put(file("bashrc"), "export PATH\n");
    ASSERT_TRUE(QFile::setPermissions(file("bashrc"), shared));
    const QFileDevice::Permissions mine = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        const char* what;
        const char* target;
    } cases[] = {{"a link to a file", "bashrc"}, {"a link to nothing", "nowhere"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file("entry"));
        ASSERT_TRUE(QFile::link(file(c.target), file("entry")));
        ASSERT_TRUE(wholeFile::write(file("entry"), "written", mine));
        EXPECT_FALSE(QFileInfo(file("entry")).isSymLink());
        EXPECT_EQ(contents(file("entry")), "written");
        EXPECT_EQ(permissions(file("entry")), mine);
    }
    EXPECT_EQ(contents(file("bashrc")), "export PATH\n");
    EXPECT_EQ(permissions(file("bashrc")), shared);
    EXPECT_FALSE(QFileInfo::exists(file("nowhere")));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList{"bashrc", "entry"}));
}

// Without permissions given, a file written again keeps its own, and a new one gets a new
// file's.
TEST_F(WholeFileTest, AFileWrittenAgainKeepsItsPermissions)
{
    const QFileDevice::Permissions kept =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    put(file("kept"), "old");
    ASSERT_TRUE(QFile::setPermissions(file("kept"), kept));
    ASSERT_TRUE(wholeFile::write(file("kept"), "new"));
    EXPECT_EQ(contents(file("kept")), "new");
    EXPECT_EQ(permissions(file("kept")), kept);

    const mode_t mask = ::umask(022);
    ASSERT_TRUE(wholeFile::write(file("new"), "new"));
    ::umask(mask);
    EXPECT_EQ(permissions(file("new")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
            QFileDevice::ReadOther);
}

// Only a plain file is read, and at once: a named pipe no program writes to, a folder or a
// device is refused without waiting.
TEST_F(WholeFileTest, OnlyAPlainFileIsReadAndNothingElseIsWaitedFor)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600), 0);
    put(file("plain"), "bytes");
    const struct {
        QString path;
        wholeFile::Read::Outcome outcome;
    } cases[] = {
        {file("pipe"), wholeFile::Read::Outcome::NotAFile},
        {temp.path(), wholeFile::Read::Outcome::NotAFile},
        {"/dev/null", wholeFile::Read::Outcome::NotAFile},
        {file("missing"), wholeFile::Read::Outcome::Unreadable},
        {file("plain"), wholeFile::Read::Outcome::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QElapsedTimer took;
        took.start();
        const wholeFile::Read read = wholeFile::read(c.path, 100);
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_EQ(read.outcome, c.outcome);
    }
    EXPECT_EQ(wholeFile::read(file("plain"), 5).bytes, "bytes");
    EXPECT_EQ(wholeFile::read(file("plain"), 4).outcome, wholeFile::Read::Outcome::TooLarge);
}

} // namespace
