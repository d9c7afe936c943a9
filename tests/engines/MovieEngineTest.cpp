/*
 * Checks the movie engine on course movie files. A movie must start playing at once, change its
 * picture over time and play a sound track through a QMediaPlayer under its widget. It must stop
 * at its end and treat missing or broken files as not playing. The colours helper tells a blank
 * black widget from a painted frame by counting distinct pixel values. Each test gets a 320 x 240
 * movie widget made by a MediaLoader under a plain screen widget.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QWidget>

#include "EngineFixture.h"
#include "core/CourseFiles.h"
#include "engines/MediaLoader.h"

namespace {

using namespace engines;

// How many distinct colours a grab of the widget shows: the black of an empty control is one.
int colours(QWidget* widget)
{
    // Samples every fourth pixel in each direction, which is enough to tell a picture from a plain
    // fill.
    const QImage image = widget->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            seen.insert(image.pixel(x, y));
        }
    }
    return int(seen.size());
}

class MovieEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        movie_ = loader_.createMovie(&screen_);
        ASSERT_NE(movie_, nullptr);
        // A fixed size, so grabs have pixels to compare.
        movie_->widget()->resize(320, 240);
    }

    MediaLoader loader_{pluginFolder(), CourseFiles(programFolder())};
    QWidget screen_;
    Movie* movie_ = nullptr;
};

TEST_F(MovieEngineTest, PlaysPicturesAndSoundToTheEnd)
{
    QElapsedTimer clock;
    clock.start();
    // The upper-cased name must still find the course file, and isPlaying is true as soon as
    // setMovie returns.
    movie_->setMovie(coursePath(QStringLiteral("TOUR.SWF")));
    ASSERT_TRUE(movie_->isPlaying());
    auto* sound = movie_->widget()->findChild<QMediaPlayer*>();
    ASSERT_NE(sound, nullptr);
    bool soundEnded = false;
    // The flag stays true once EndOfMedia is seen, whatever status follows.
    QObject::connect(
        sound, &QMediaPlayer::mediaStatusChanged, [&](QMediaPlayer::MediaStatus status) {
            soundEnded = soundEnded || status == QMediaPlayer::EndOfMedia;
        });
    const QImage first = movie_->widget()->grab().toImage();
    // More than four colours means a real frame, not the single black of an empty control.
    EXPECT_GT(colours(movie_->widget()), 4);

    runFor(600);
    EXPECT_TRUE(movie_->isPlaying());
    // After 600 ms the picture must have moved on from the first grab.
    EXPECT_NE(movie_->widget()->grab().toImage(), first);

    // The sound track is about two seconds long.
    EXPECT_NEAR(sound->duration(), 2000, 100);

    ASSERT_TRUE(waitFor([&] { return !movie_->isPlaying(); }, 15000));
    // The movie ends no sooner than 1900 ms, near the sound's length, and its sound has reached
    // its end.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_TRUE(soundEnded);
}

TEST_F(MovieEngineTest, MissingOrUnplayableFileIsNotPlaying)
{
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Courses")));
    QFile garbage(program.filePath(QStringLiteral("Courses/PV001.swf")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 28 bytes of text and then 4096 filler bytes: a file that exists but is no playable movie.
    garbage.write(QByteArray("FWS\x09 this is no movie at all", 28) + QByteArray(4096, '\x55'));
    garbage.close();
    QFile empty(program.filePath(QStringLiteral("Courses/empty.swf")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    MediaLoader loader(pluginFolder(), CourseFiles(program.path()));
    Movie* movie = loader.createMovie(&screen_);
    ASSERT_NE(movie, nullptr);
    // Backslash paths built on the program folder, as the course walk gives them; the last case is
    // an empty path.
    for (const QString& path : {program.path() + QStringLiteral("\\Courses\\PV001.swf"),
             program.path() + QStringLiteral("\\Courses\\empty.swf"),
             program.path() + QStringLiteral("\\Courses\\missing.swf"), QString()}) {
        movie->setMovie(path);
        EXPECT_FALSE(movie->isPlaying()) << path.toStdString();
    }
}

TEST_F(MovieEngineTest, ANewMovieReplacesThePlayingOneAndAMissingOneStopsIt)
{
    // Opening the same movie again after 1200 ms replaces it, and the new one is still playing
    // 1200 ms later.
    movie_->setMovie(coursePath(QStringLiteral("tour.swf")));
    runFor(1200);
    movie_->setMovie(coursePath(QStringLiteral("tour.swf")));
    runFor(1200);
    EXPECT_TRUE(movie_->isPlaying());

    movie_->setMovie(coursePath(QStringLiteral("missing.swf")));
    EXPECT_FALSE(movie_->isPlaying());
    // A missing movie blanks the widget to one colour.
    EXPECT_EQ(colours(movie_->widget()), 1);
}

TEST_F(MovieEngineTest, DestroyedWhilePlaying)
{
    movie_->setMovie(coursePath(QStringLiteral("tour.swf")));
    runFor(300);
    // Deleting the widget while the movie plays must leave the loader able to make a new movie
    // that plays.
    delete movie_->widget();
    runFor(300);
    Movie* again = loader_.createMovie(&screen_);
    ASSERT_NE(again, nullptr);
    again->setMovie(coursePath(QStringLiteral("tour.swf")));
    EXPECT_TRUE(again->isPlaying());
}

} // namespace
