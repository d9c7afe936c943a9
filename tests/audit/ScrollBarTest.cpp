/*
 * Checks that scroll bars on the program grid and in the login course list draw their thumb at
 * least 40 grey levels darker than the groove below it. Each test builds a TestRig, registers the
 * program screens, shows one screen and collects its scroll bars. expectThumbDarkerThanGroove
 * moves each bar to its minimum and asks the bar's style where the thumb and the add-page area
 * lie. It then grabs the bar as an image and compares the mean greys that greyOf measures in those
 * two rectangles.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "ProgramScreens.h"
#include "controls/InterfaceFont.h"
#include "support/Doubles.h"

// Scroll bars read as every desktop draws them: the thumb darker than the groove it runs in, so
// that a view at its top looks it.
namespace {

// The mean grey of a part of the picture, a pixel in from its edges.
int greyOf(const QImage& picture, QRect part)
{
    // Trimming two pixels from each side keeps borders and edge shading out of the mean, so a
    // 10x40 thumb is measured as 6x36. Clipping to the picture keeps every pixel read inside the
    // grabbed image.
    part = part.adjusted(2, 2, -2, -2).intersected(picture.rect());
    if (part.isEmpty()) {
        // -1 means the part was too small to measure, and callers assert that neither grey is
        // negative.
        return -1;
    }
    // A 64-bit sum cannot overflow here, since each pixel adds at most 255.
    qint64 sum = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            sum += qGray(picture.pixel(x, y));
        }
    }
    return static_cast<int>(sum / (qint64(part.width()) * part.height()));
}

// The bar at its top: its thumb, and the groove below the thumb.
void expectThumbDarkerThanGroove(QScrollBar* bar, const std::string& where)
{
    ASSERT_TRUE(bar->isVisible()) << where;
    // With the bar at its minimum, the add-page rectangle covers all the groove after the thumb,
    // so it measures the groove alone.
    bar->setValue(bar->minimum());
    processEvents();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    const QRect thumb = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    // Scaling the grab to the bar's logical size lets the style's rectangles index the image
    // directly when the grab's pixel size differs.
    const QImage picture = bar->grab().toImage().scaled(bar->size());
    const int thumbGrey = greyOf(picture, thumb);
    const int grooveGrey = greyOf(picture, groove);
    ASSERT_GE(thumbGrey, 0) << where;
    ASSERT_GE(grooveGrey, 0) << where;
    // The test fails unless the groove is more than 40 grey levels lighter than the thumb.
    EXPECT_LT(thumbGrey + 40, grooveGrey)
        << where << ": thumb grey " << thumbGrey << ", groove grey " << grooveGrey;
}

QList<QScrollBar*> shownBars(QWidget* window)
{
    QList<QScrollBar*> shown;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        // A bar whose maximum equals its minimum has no range to scroll, so it is skipped.
        if (bar->isVisible() && bar->maximum() > bar->minimum()) {
            shown << bar;
        }
    }
    return shown;
}

TEST(ScrollBars, TheProgramGridsThumbIsDarkerThanItsGroove)
{
    useInterfaceFont();
    TestRig rig;
    rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
    rig.session.CurrentUserName = QStringLiteral("ASHA");
    rig.users.entries[QStringLiteral("ASHA")].user.userName = QStringLiteral("ASHA");
    rig.session.FreshPrescription = true;
    // A beginner's program of every allowed technique: more rows than the grids show.
    for (int slot = 3; slot <= 21; ++slot) {
        rig.session.UserAsanaRow[slot] = 200;
    }
    addProgramScreens(rig.forms, rig.services);
    Screen& program = rig.forms.screen(QStringLiteral("frmPProgram"));
    program.show();
    processEvents();
    const QList<QScrollBar*> bars = shownBars(program.window());
    ASSERT_FALSE(bars.isEmpty());
    for (QScrollBar* bar : bars) {
        expectThumbDarkerThanGroove(
            bar, bar->parentWidget()->parentWidget()->objectName().toStdString());
    }
    rig.forms.endProgram();
    processEvents();
}

TEST(ScrollBars, TheLoginsCourseListThumbIsDarkerThanItsGroove)
{
    useInterfaceFont();
    TestRig rig;
    rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
    addProgramScreens(rig.forms, rig.services);
    Screen& login = rig.forms.screen(QStringLiteral("frmLogin"));
    login.show();
    processEvents();
    auto* courses = login.window()->findChild<QComboBox*>(QStringLiteral("cmbRegCourse"));
    ASSERT_NE(courses, nullptr);
    // The course list's scroll bar is only visible while the popup is open, so the popup is shown
    // before the check.
    courses->showPopup();
    processEvents();
    expectThumbDarkerThanGroove(courses->view()->verticalScrollBar(), "cmbRegCourse");
    courses->hidePopup();
    rig.forms.endProgram();
    processEvents();
}

} // namespace
