/*
 * Checks the background-music helpers: how clipFile turns a clip name into a path, that every clip
 * of kClipTable names a file of the sample course, and how volumeAt and positionOf convert between
 * slider positions and volumes.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/CourseFiles.h"
#include "home/BackgroundMusic.h"

namespace {

TEST(BackgroundMusic, SpokenClipsAreCoursePathsAndMusicLiesInTheMusicFolder)
{
    const QString app = QStringLiteral("/opt/pravanta");
    EXPECT_EQ(music::clipFile(app, QStringLiteral("\\Courses\\Course6\\types\\stress3.wav")),
        QStringLiteral("/opt/pravanta\\Courses\\Course6\\types\\stress3.wav"));
    // A clip outside the Courses folder goes under Courses\WaveFiles with its own leading
    // backslash kept, hence the doubled separator.
    EXPECT_EQ(music::clipFile(app, QStringLiteral("\\MediBgMusic.wav")),
        QStringLiteral("/opt/pravanta\\Courses\\WaveFiles\\\\MediBgMusic.wav"));
    EXPECT_EQ(music::clipFile(app, QString()), QString());
}

// Every clip of the table names a file of the sample course, the doubled separator of the music
// paths and the lower-case folders on disk included.
TEST(BackgroundMusic, EveryClipIsAFileOfTheSampleCourse)
{
    const QString app = QStringLiteral(PRAVANTA_BINARY_DIR);
    const CourseFiles files(app);
    for (const music::ClipRow& row : music::kClipTable) {
        const QString file = music::clipFile(app, QString::fromLatin1(row.clip));
        EXPECT_TRUE(files.resolve(file).has_value()) << file.toStdString();
    }
}

TEST(BackgroundMusic, VolumePositions)
{
    const struct {
        int position;
        int volume;
    } cases[] = {{10, 0}, {9, -100}, {5, -500}, {1, -900}, {0, -10000}, {11, 0}, {-1, -10000}};
    for (const auto& c : cases) {
        EXPECT_EQ(music::volumeAt(c.position), c.volume) << c.position;
    }
    for (int position = 0; position <= 10; ++position) {
        EXPECT_EQ(music::positionOf(music::volumeAt(position)), position);
    }
    // Volumes between steps round to a position: -1000 and -5000 lie below position 1's -900 yet
    // give 1, and -430, between 5's -500 and 6's -400, gives 6.
    EXPECT_EQ(music::positionOf(-1000), 1);
    EXPECT_EQ(music::positionOf(-5000), 1);
    EXPECT_EQ(music::positionOf(-430), 6);
}

} // namespace
