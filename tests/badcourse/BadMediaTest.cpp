#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "engines/MediaLoader.h"
#include "home/frmWelcome.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"
#include "support/ToneWav.h"
#include "users/ScreenSteps.h"
#include "users/frmPTour1.h"

// Media files of the course that are empty or hold text under a media name, played by the real
// media plugin: the technique player, the home screen's background music and the quick tour's
// movie. The music stays silent and the tour says its movie is missing; the technique player
// passes over the file and says so. Each keeps its screen working and plays a good file
// afterwards.
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct BadFile {
    const char* kind;
    QByteArray bytes;
};

const BadFile kBadFiles[] = {
    {"empty", QByteArray()},
    {"text",
        QByteArray("This file holds the notes of the course, not its media.\r\n").repeated(40)},
};

class BadMediaTest : public ::testing::Test {
protected:
    BadMediaTest()
        : loader(QStringLiteral(PRAVANTA_PLUGIN_DIR), CourseFiles(folder.path())),
          services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock, rig.browsers,
              loader, rig.printing, rig.users.accounts, rig.users.journal,
              rig.users.reminderSettings, rig.users.userFiles, rig.users.workBreakSettings, rig.help}
    {
        rig.session.AppPath = folder.path();
        add<frmAsanaVideo>();
        add<frmWelcome>();
        add<frmPTour1>();
        for (const char* other : {"frmLogin", "frmDisclaimer", "frmGeneralDetails", "frmPProgram",
                 "frmPracticeSession"}) {
            addPlaceholder(rig.forms, other);
        }
        writeFile(folder.filePath(QStringLiteral("Courses/good.wav")), toneWav(500));
    }
    ~BadMediaTest() override { processEvents(); }

    template <typename T> void add()
    {
        rig.forms.add(QString::fromLatin1(T::kName),
            [this](Forms& f) { return std::make_unique<T>(f, services); });
    }
    QString course(const QString& name) const
    {
        return folder.path() + QStringLiteral("\\Courses\\") + name;
    }

    QTemporaryDir folder;
    TestRig rig;
    MediaLoader loader;
    Services services;
};

// The technique player cannot play a bad file: it passes over it, names it beneath the picture
// while the walk goes on to the good one, and the program comes to its end.
TEST_F(BadMediaTest, TheTechniquePlayerPassesOverABadFileNamesItAndWalksOn)
{
    // The home screen stands under the player, as when the program plays.
    rig.forms.show(QStringLiteral("frmWelcome"));
    auto& player = rig.forms.get<frmAsanaVideo>();
    for (const BadFile& bad : kBadFiles) {
        for (const char* extension : {"wav", "avi", "mp3", "wma"}) {
            const QString name =
                QStringLiteral("%1.%2").arg(QLatin1String(bad.kind), QLatin1String(extension));
            SCOPED_TRACE(name.toStdString());
            writeFile(folder.filePath(QStringLiteral("Courses/") + name), bad.bytes);
            rig.session.PlaylistFiles[1] = QStringLiteral("\\Courses\\") + name;
            rig.session.PlaylistCaptions[1] = QStringLiteral("Bad");
            rig.session.PlaylistFiles[2] = QStringLiteral("\\Courses\\good.wav");
            rig.session.PlaylistCaptions[2] = QStringLiteral("Good");
            rig.dialogs.shown.clear();
            QString said;
            rig.dialogs.whenShown = [&](const Dialogs::Message&) {
                said = player.control<QLabel>(QStringLiteral("lblPassedOver"))->text();
            };
            player.PlayAsana();
            player.show();
            ASSERT_NE(player.control(QStringLiteral("MediaPlayer1")), nullptr)
                << "the media plugin is not built beside the program";
            ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isLoaded(); }, 25000));
            ASSERT_EQ(rig.dialogs.shown.size(), 1);
            EXPECT_EQ(
                rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
            EXPECT_EQ(said,
                QStringLiteral("Bad was passed over: \\Courses\\%1 is missing or damaged.")
                    .arg(name));
        }
    }
    rig.dialogs.whenShown = nullptr;
    // A new playback still plays a good file.
    player.PlayAsana1(QStringLiteral("\\Courses\\good.wav"), QStringLiteral("Good"));
    auto* media = dynamic_cast<MediaPlayer*>(player.control(QStringLiteral("MediaPlayer1")));
    ASSERT_NE(media, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return media->position() > 0; }, 5000));
    EXPECT_EQ(rig.programEnds, 0);
}

TEST_F(BadMediaTest, BackgroundMusicOnABadClipIsSilentAndTheSwitchStillWorks)
{
    rig.session.CurrentUserName = QStringLiteral("asha");
    rig.session.BgMusicOn = true;
    auto& home = rig.forms.get<frmWelcome>();
    home.show();
    // The browser comes once the screen has been drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home.webshow() != nullptr; }, 5000));
    MediaPlayer* music = loader.background();
    ASSERT_NE(music, nullptr) << "the media plugin is not built beside the program";
    const struct {
        const char* page;
        const char* clip;
        const char* file;
    } pages[] = {
        {"meditation.htm", "\\MediBgMusic.wav", "Courses/WaveFiles/MediBgMusic.wav"},
        {"Course6/meaning/meaning.htm", "\\Courses\\Course6\\meaning\\stress2.wav",
            "Courses/Course6/meaning/stress2.wav"},
    };
    for (const BadFile& bad : kBadFiles) {
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(bad.kind) + " " + page.file);
            writeFile(folder.filePath(QString::fromLatin1(page.file)), bad.bytes);
            rig.session.CurrentBgMusicClip.clear();
            home.webshow()->navigate(course(QString::fromLatin1(page.page)));
            EXPECT_EQ(rig.session.CurrentBgMusicClip, QString::fromLatin1(page.clip));
            QTest::qWait(500);
            EXPECT_EQ(music->position(), 0);
            EXPECT_EQ(music->duration(), 0);
        }
        // Off and on again over the bad clip: nothing plays, nothing is said.
        QTest::mouseClick(
            home.control<QAbstractButton>(QStringLiteral("imgMusicOn")), Qt::LeftButton);
        EXPECT_FALSE(rig.session.BgMusicOn);
        QTest::mouseClick(
            home.control<QAbstractButton>(QStringLiteral("imgMusicOff")), Qt::LeftButton);
        EXPECT_TRUE(rig.session.BgMusicOn);
        QTest::qWait(300);
        EXPECT_EQ(music->position(), 0);
    }
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(home.isVisible());

    // A good clip afterwards plays.
    writeFile(folder.filePath(QStringLiteral("Courses/WaveFiles/MediBgMusic.wav")), toneWav(2000));
    rig.session.CurrentBgMusicClip.clear();
    home.webshow()->navigate(course(QStringLiteral("meditation.htm")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return music->position() > 0; }, 5000));
}

TEST_F(BadMediaTest, TheTourOverABadMovieSaysItIsMissingAndStillLeadsHome)
{
    Steps steps(rig);
    rig.forms.screen(QStringLiteral("frmPProgram")).show(); // keeps the run going between tours
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.kind);
        rig.dialogs.shown.clear();
        writeFile(folder.filePath(QStringLiteral("Courses/PV001.swf")), bad.bytes);
        auto& tour = rig.forms.get<frmPTour1>();
        tour.show();
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        EXPECT_EQ(rig.dialogs.shown[0].text,
            QStringLiteral("The Quick Tour file is missing, please reinstall the course."));
        EXPECT_TRUE(tour.control(QStringLiteral("imgHome"))->isVisible());
        EXPECT_TRUE(tour.control(QStringLiteral("imgNewUser"))->isEnabled());
        QTest::qWait(300);
        EXPECT_TRUE(tour.isVisible());

        bool loginShown = false;
        steps.then([&] {
            loginShown = rig.forms.screen(QStringLiteral("frmLogin")).isVisible();
            rig.forms.screen(QStringLiteral("frmLogin")).unload();
        });
        click(tour, "imgHomeOvr");
        EXPECT_TRUE(loginShown);
        EXPECT_FALSE(tour.isLoaded());
        EXPECT_EQ(rig.dialogs.shown.size(), 1);
    }
    EXPECT_EQ(rig.programEnds, 0);
}

} // namespace
