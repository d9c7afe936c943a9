#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "controls/Artwork.h"
#include "controls/Palette.h"
#include "controls/Picture.h"
#include "support/Doubles.h"
#include "users/frmLogin.h"
#include "users/frmQTRequest.h"

namespace {

// The desktops a first visit meets: the design's, a small display, large fonts on a small and a
// large display, and a high-resolution one. A desktop with larger fonts scales the whole program:
// the program sees a 96-dpi display of fewer, larger pixels.
struct Desktop {
    const char* name;
    int width; // device pixels
    int height;
    int dpi;
};
constexpr Desktop kDesktops[] = {
    {"1024x768_96dpi", 1024, 768, 96},
    {"640x480_96dpi", 640, 480, 96},
    {"800x600_120dpi", 800, 600, 120},
    {"1280x1024_120dpi", 1280, 1024, 120},
    {"1920x1080_144dpi", 1920, 1080, 144},
};

FixedMetrics metricsOf(const Desktop& desktop)
{
    return FixedMetrics(desktop.width * 1440 / desktop.dpi, desktop.height * 1440 / desktop.dpi, 96,
        desktop.dpi / 96.0);
}

// Where a control of the screen stands, in the backdrop's coordinates.
QRect placeIn(const Picture& backdrop, const QWidget* control)
{
    return {backdrop.mapFrom(backdrop.window(), control->mapTo(control->window(), QPoint())),
        control->size()};
}

// The lettering's words are drawn in full in their place, over no control of the screen, and the
// picture shows them there: the deep teal of the lettering stands where they are.
void expectLegible(Picture& backdrop, const Picture::Lettering& words)
{
    SCOPED_TRACE(words.words.toStdString());
    EXPECT_TRUE(backdrop.rect().contains(words.place)) << "outside the picture";
    const QRect needed =
        QFontMetrics(words.font)
            .boundingRect(QRect(QPoint(), words.place.size()), words.flags, words.words);
    EXPECT_LE(needed.width(), words.place.width());
    EXPECT_LE(needed.height(), words.place.height());
    for (const QWidget* control : backdrop.window()->findChildren<QWidget*>()) {
        if (control != &backdrop && control->isVisibleTo(backdrop.window()) &&
            !control->isWindow() && control->parentWidget() == backdrop.parentWidget()) {
            EXPECT_FALSE(placeIn(backdrop, control).intersects(words.place))
                << "under " << control->objectName().toStdString();
        }
    }
    const QImage drawn = backdrop.grab(words.place).toImage();
    int lettered = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            lettered += drawn.pixelColor(x, y) == palette::kDeepTeal ? 1 : 0;
        }
    }
    EXPECT_GT(lettered, 0) << "nothing drawn";
}

Picture& backdropOf(Screen& screen)
{
    auto* backdrop = screen.control<Picture>(QStringLiteral("Image1"));
    EXPECT_NE(backdrop, nullptr);
    return *backdrop;
}

TEST(Lettering, TheLoginSaysBesideEachBoxWhatItIsFor)
{
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(desktop.name);
        TestRig rig(metricsOf(desktop));
        rig.addScreen<frmLogin>();
        frmLogin& login = rig.forms.get<frmLogin>();
        login.show();
        Picture& backdrop = backdropOf(login);
        const QList<Picture::Lettering> lettering = backdrop.lettering();
        ASSERT_EQ(lettering.size(), 2);
        const std::pair<const char*, const char*> boxes[] = {
            {"User Name", "UserName"}, {"Password", "txtPassWord1"}};
        for (int i = 0; i < 2; ++i) {
            const Picture::Lettering& words = lettering[i];
            EXPECT_EQ(words.words, QString::fromLatin1(boxes[i].first));
            expectLegible(backdrop, words);
            const QRect box =
                placeIn(backdrop, login.control(QString::fromLatin1(boxes[i].second)));
            // Beside its box, on the quiet field right of the product artwork.
            EXPECT_LT(words.place.right(), box.left());
            EXPECT_GT(words.place.right(), box.left() - box.height());
            EXPECT_EQ(words.place.center().y(), box.center().y());
            EXPECT_GE(words.place.left(), artwork::loginPanel(backdrop.rect()).right());
        }
        // The boxes keep their own names for a screen reader.
        EXPECT_EQ(login.control(QStringLiteral("txtPassWord1"))->accessibleName(), "Password");
    }
}

TEST(Lettering, TheTourRequestAsksItsQuestionAboveItsAnswers)
{
    const QString question =
        QStringLiteral("Would you like to watch the Quick Tour of Pravanta before you register?");
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(desktop.name);
        TestRig rig(metricsOf(desktop));
        rig.addScreen<frmQTRequest>();
        frmQTRequest& request = rig.forms.get<frmQTRequest>();
        request.show();
        Picture& backdrop = backdropOf(request);
        const QList<Picture::Lettering> lettering = backdrop.lettering();
        ASSERT_EQ(lettering.size(), 1);
        EXPECT_EQ(lettering[0].words, question);
        expectLegible(backdrop, lettering[0]);
        for (const char* answer : {"imgQTour", "imgNewUserReg"}) {
            EXPECT_LT(lettering[0].place.bottom(),
                placeIn(backdrop, request.control(QString::fromLatin1(answer))).top());
        }
        // A screen reader reads the question as the window's description.
        EXPECT_EQ(request.window()->accessibleDescription(), question);
    }
}

} // namespace
