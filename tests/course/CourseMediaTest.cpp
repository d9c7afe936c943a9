// Every file the program names in the course resolves, through the program's own course-path
// lookup and spelled as the program forms it, to a complete file of the right kind in the course
// the build wrote beside the program.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "MediaHeaders.h"
#include "core/CourseFiles.h"

namespace {

const QString kAppPath = QStringLiteral(PRAVANTA_BINARY_DIR);

// One case of CourseFile: a path as the program spells it and the kind its headers must show.
struct NamedFile {
    const char* path; // after AppPath, exactly as the program forms it
    FileKind kind;
};

// gtest prints a parameter through this, so a failing case shows just its path.
void PrintTo(const NamedFile& file, std::ostream* os)
{
    *os << file.path;
}

// The case for "\Courses\Course7\yogasana\tadasana.avi" is named Course7_yogasana_tadasana_avi.
std::string caseName(const testing::TestParamInfo<NamedFile>& info)
{
    QString name = QString::fromUtf8(info.param.path);
    // The leading folder is stripped in either case, so "\courses\" and "\Courses\" give names in
    // the same style.
    name.remove(QRegularExpression(
        QStringLiteral(R"(^\\courses\\)"), QRegularExpression::CaseInsensitiveOption));
    // Each run of other characters becomes one underscore: "\Courses\WaveFiles\\OmBgMusic.wav"
    // gives WaveFiles_OmBgMusic_wav and "vajrasana(chain).avi" ends in vajrasana_chain_avi; gtest
    // requires the names to be distinct within one instantiation.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return name.toStdString();
}

// Holds no state; each case works only from GetParam.
class CourseFile : public testing::TestWithParam<NamedFile> { };

TEST_P(CourseFile, ResolvesToACompleteFileOfItsKind)
{
    // Every path starts with a backslash, so it joins the prefix as the program joins it.
    const QString path = kAppPath + QString::fromUtf8(GetParam().path);
    const std::optional<QString> found = CourseFiles(kAppPath).resolve(path);
    // No result means resolve found nothing for this spelling.
    ASSERT_TRUE(found.has_value()) << "not found: build the target 'course'";
    // A folder with the name fails here before its headers are read.
    ASSERT_TRUE(QFileInfo(*found).isFile()) << found->toStdString();
    // An empty problem string passes; otherwise the text and the resolved path are printed.
    EXPECT_EQ(headerProblem(*found, GetParam().kind).toStdString(), "") << found->toStdString();
}

// The personal program's media: Omkar opens and closes it, Shavasana closes every group.
const NamedFile kProgramMedia[] = {
    {R"(\Courses\Course7\om_chanting\OM_Learn.wma)", FileKind::Wma},
    {R"(\Courses\Course7\yogasana\tadasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\tiryaktadasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\katichakrasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\Hastapadasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\janusanchalanaI.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\janusanchalanaII.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\janusanchalanaIII.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\chakrasanaI.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\chakrasanaII.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\chakrasanaIII.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\veerasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\trikonasana.avi)", FileKind::Video},
    {R"(\Courses\Course7\yogasana\vajrasana(chain).avi)", FileKind::Video},
    {R"(\Courses\Course7\shavasana\Shavasana.avi)", FileKind::Video},
};
// The first argument prefixes each case name, so a case reads as
// ProgramMedia/CourseFile.ResolvesToACompleteFileOfItsKind/Course7_yogasana_tadasana_avi.
INSTANTIATE_TEST_SUITE_P(ProgramMedia, CourseFile, testing::ValuesIn(kProgramMedia), caseName);

// Session files are named relative to AppPath & "\courses".
const NamedFile kSessionFiles[] = {
    {R"(\courses\course7\relaxation\relax_5min.wav)", FileKind::Wave},
    {R"(\courses\course7\om_chanting\OM_5min.wav)", FileKind::Wave},
    {R"(\courses\course7\pranayama\Deep_breathing.wav)", FileKind::Wave},
    {R"(\courses\course7\shavasana\shavasana_5min.wav)", FileKind::Wave},
    {R"(\courses\course7\pranayama\Quiet_breathing.wav)", FileKind::Wave},
    {R"(\courses\course7\meditation\Prana_Dharana.wav)", FileKind::Wave},
    {R"(\courses\course7\yoganidra\Yoga-Nidra.wav)", FileKind::Wave},
    {R"(\courses\course7\meditation\Om_Dharana1.wav)", FileKind::Wave},
    {R"(\courses\course7\meditation\Om_Dharana2.wav)", FileKind::Wave},
};
// These are spelled in lower case as the program forms them, and must still resolve.
INSTANTIATE_TEST_SUITE_P(SessionFiles, CourseFile, testing::ValuesIn(kSessionFiles), caseName);

// The home screen's clips: spoken stress clips, and music joined to its folder with a doubled
// separator.
const NamedFile kClips[] = {
    {R"(\Courses\Course6\importance\stress4.wav)", FileKind::Wave},
    {R"(\Courses\Course6\meaning\stress2.wav)", FileKind::Wave},
    {R"(\Courses\Course6\reasons\stress1.wav)", FileKind::Wave},
    {R"(\Courses\Course6\types\stress3.wav)", FileKind::Wave},
    {R"(\Courses\Course6\symptoms\stress5.wav)", FileKind::Wave},
    {R"(\Courses\Course6\mechanism\stress6.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\RelaxationBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\ShavasanaBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\YoganidraBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\OmBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\PranaBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\MediBgMusic.wav)", FileKind::Wave},
    {R"(\Courses\WaveFiles\\YogaBgMusic.wav)", FileKind::Wave},
};
// The doubled backslash is kept in the path under test; caseName folds it into a single
// underscore.
INSTANTIATE_TEST_SUITE_P(HomeClips, CourseFile, testing::ValuesIn(kClips), caseName);

// Instruction pages of the learning schedule and the practice screen, and the home screen's pages.
const NamedFile kPages[] = {
    {R"(\Courses\course7\yogasana\ses2_ind.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses3_ind.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses4_ind.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_1.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_2.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_3.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_4.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_5.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses2_6.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses3_1.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses4_1.htm)", FileKind::Page},
    {R"(\Courses\course7\yogasana\ses4_2.htm)", FileKind::Page},
    {R"(\Courses\course7\Relaxation\index.htm)", FileKind::Page},
    {R"(\Courses\course7\Shavasana\index.htm)", FileKind::Page},
    {R"(\Courses\course7\yoganidra\index.htm)", FileKind::Page},
    {R"(\Courses\course7\om_chanting\index.htm)", FileKind::Page},
    {R"(\Courses\course7\Pranayama\index.htm)", FileKind::Page},
    {R"(\Courses\course7\Meditation\index.htm)", FileKind::Page},
    {R"(\Courses\index.htm)", FileKind::Page},
    {R"(\Courses\credits.htm)", FileKind::Page},
    {R"(\Courses\softwarecreated.htm)", FileKind::Page},
};
// Each page must pass pageProblem: a whole HTML document with a title that is not empty.
INSTANTIATE_TEST_SUITE_P(Pages, CourseFile, testing::ValuesIn(kPages), caseName);

const NamedFile kTourAndHelp[] = {
    {R"(\Courses\PV001.swf)", FileKind::Movie},
    {R"(\help.chm)", FileKind::Help},
};
// "\help.chm" lies outside the course folder, so nothing is stripped and its case is named
// _help_chm, while "\Courses\PV001.swf" gives PV001_swf.
INSTANTIATE_TEST_SUITE_P(TourAndHelp, CourseFile, testing::ValuesIn(kTourAndHelp), caseName);

// Half an hour of video and two hours of guided sound, installed.
TEST(CourseFolder, StaysUnderTwoHundredAndFiftyMegabytes)
{
    // Summed in 64 bits so a large course cannot overflow the total.
    qint64 bytes = 0;
    // This path is not passed through resolve, so the folder must be spelled "Courses" exactly
    // where case matters; a missing folder yields no files and fails the check below.
    QDirIterator it(
        kAppPath + QStringLiteral("/Courses"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        bytes += it.nextFileInfo().size();
    }
    // A total of 0 means the course was not built or the folder was not found.
    EXPECT_GT(bytes, 0);
    // The limit is 262,144,000 bytes, which still fits in an int.
    EXPECT_LT(bytes, 250 * 1024 * 1024);
}

} // namespace
