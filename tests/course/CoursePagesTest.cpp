// The built course pages: every link leads somewhere, the index reaches every page, and the
// pages lie where the home screen's music finds its keyword in their address.

#include <cstring>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "PageLinks.h"
#include "core/CourseFiles.h"

namespace {

const QString kAppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
const QString kCourse = kAppPath + QStringLiteral("/Courses");

QStringList coursePages()
{
    QStringList pages;
    QDirIterator it(kCourse, {QStringLiteral("*.htm"), QStringLiteral("*.css")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pages.append(QFileInfo(it.next()).canonicalFilePath());
    }
    return pages;
}

TEST(CoursePages, EveryRelativeLinkNamesAFileInTheCourse)
{
    const QStringList pages = coursePages();
    ASSERT_GE(pages.size(), 20) << "build the target 'course'";
    // Exact spelling: a browser does not forgive a link that differs from the file in case.
    const QStringList broken = brokenLinks(pages, kCourse);
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
}

TEST(CoursePages, TheIndexLeadsToEveryPage)
{
    QSet<QString> all;
    for (const QString& page : coursePages()) {
        if (page.endsWith(QStringLiteral(".htm"))) {
            all.insert(page);
        }
    }
    const std::optional<QString> index =
        CourseFiles(kAppPath).resolve(QStringLiteral(R"(\Courses\index.htm)"));
    ASSERT_TRUE(index.has_value());

    QSet<QString> reached{QFileInfo(*index).canonicalFilePath()};
    QStringList queue(reached.values());
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        for (const QString& target : relativeLinks(file.readAll())) {
            const QString next = QFileInfo(QFileInfo(page).dir(), target).canonicalFilePath();
            if (next.endsWith(QStringLiteral(".htm")) && !reached.contains(next)) {
                reached.insert(next);
                queue.append(next);
            }
        }
    }
    const QSet<QString> unreached = all - reached;
    EXPECT_TRUE(unreached.isEmpty()) << QStringList(unreached.values()).join(u'\n').toStdString();
}

// The home screen chooses its music by looking for these keywords, case and all, in the address
// the browser reports; the pages must lie in folders spelled so that exactly their own keyword
// is found.
const QStringList kKeywords = {"importance", "meaning", "reasons", "types", "symptoms", "mechanism",
    "relaxation", "shavasana", "yoganidra", "om_chanting", "pranayama", "meditation", "yogasana"};

struct PageKeyword {
    const char* page; // as the program or the index names it
    const char* keyword; // empty: a page without music of its own
};

void PrintTo(const PageKeyword& page, std::ostream* os)
{
    *os << page.page;
}

// The case for "\Courses\course7\yogasana\ses2_ind.htm" is named course7_yogasana_ses2_ind_htm.
std::string caseName(const testing::TestParamInfo<PageKeyword>& info)
{
    QString name = QString::fromUtf8(info.param.page).mid(int(std::strlen(R"(\Courses\)")));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return name.toStdString();
}

class PageAddress : public testing::TestWithParam<PageKeyword> { };

TEST_P(PageAddress, CarriesExactlyItsOwnMusicKeyword)
{
    const std::optional<QString> found =
        CourseFiles(kAppPath).resolve(kAppPath + QString::fromUtf8(GetParam().page));
    ASSERT_TRUE(found.has_value()) << GetParam().page;
    const QString address =
        QFileInfo(*found).canonicalFilePath().mid(QFileInfo(kAppPath).canonicalFilePath().size());
    QStringList contained;
    for (const QString& keyword : kKeywords) {
        if (address.contains(keyword)) {
            contained.append(keyword);
        }
    }
    const QString expected = QString::fromUtf8(GetParam().keyword);
    EXPECT_EQ(contained, expected.isEmpty() ? QStringList() : QStringList{expected})
        << address.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Course, PageAddress,
    testing::Values(PageKeyword{R"(\Courses\Course6\importance\index.htm)", "importance"},
        PageKeyword{R"(\Courses\Course6\meaning\index.htm)", "meaning"},
        PageKeyword{R"(\Courses\Course6\reasons\index.htm)", "reasons"},
        PageKeyword{R"(\Courses\Course6\types\index.htm)", "types"},
        PageKeyword{R"(\Courses\Course6\symptoms\index.htm)", "symptoms"},
        PageKeyword{R"(\Courses\Course6\mechanism\index.htm)", "mechanism"},
        PageKeyword{R"(\Courses\course7\Relaxation\index.htm)", "relaxation"},
        PageKeyword{R"(\Courses\course7\Shavasana\index.htm)", "shavasana"},
        PageKeyword{R"(\Courses\course7\yoganidra\index.htm)", "yoganidra"},
        PageKeyword{R"(\Courses\course7\om_chanting\index.htm)", "om_chanting"},
        PageKeyword{R"(\Courses\course7\Pranayama\index.htm)", "pranayama"},
        PageKeyword{R"(\Courses\course7\Meditation\index.htm)", "meditation"},
        PageKeyword{R"(\Courses\course7\yogasana\ses2_ind.htm)", "yogasana"},
        PageKeyword{R"(\Courses\course7\yogasana\ses4_2.htm)", "yogasana"},
        PageKeyword{R"(\Courses\index.htm)", ""}, PageKeyword{R"(\Courses\credits.htm)", ""},
        PageKeyword{R"(\Courses\softwarecreated.htm)", ""}),
    caseName);

} // namespace
