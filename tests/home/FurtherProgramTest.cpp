/*
 * Checks furtherProgram, which turns the level codes in the session's UserAsanaRow into one row
 * per technique, and the frmFurtherProgram screen that lists those rows for the user logged in.
 * The screen tests build it in a TestRig, set the session, and read the list and label back by
 * control name.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "app/Session.h"
#include "home/FurtherProgram.h"
#include "home/frmFurtherProgram.h"
#include "support/Doubles.h"

namespace {

TEST(FurtherProgram, EveryTechniqueWithWhatItsLevelAllows)
{
    Session session;
    const struct {
        int technique;
        QVariant code;
        const char* name;
        const char* practice;
    } cases[] = {
        {1, 0, "Relaxation", "Allowed."},
        {5, 300, "Pranayama", "Allowed."},
        {6, 100, "Meditation", "Not Allowed."},
        {7, 200, "Tadasana", "1 Repetition."},
        {8, 500, "Tiryak Tadasana", "Allowed."},
        {9, 300, "Katichakrasana", "3 Repetitions."},
        {10, 400, "Hastapadasana", "2 Repetitions."},
        {11, 200, "Trikonasana", "15 Seconds."},
        {12, 300, "Veerasana", "60 Seconds."},
        {13, QStringLiteral("400"), "Janusanchalana - I", "2 Repetitions."},
        {19, 100, "Vajrasana (chain)", "Not Allowed."},
        {18, QVariant(), "Chakrasana - III", ""},
    };
    // Each technique's code sits at index 2 plus its number. The same code means different things
    // for different techniques: 200 gives one repetition for Tadasana but 15 seconds for
    // Trikonasana. A string code counts like a number, and a null code gives an empty practice.
    for (const auto& c : cases) {
        session.UserAsanaRow[2 + c.technique] = c.code;
    }
    const QList<FurtherProgramRow> rows = furtherProgram(session);
    ASSERT_EQ(rows.size(), 19);
    for (const auto& c : cases) {
        // Rows come in technique order, so technique n is row n - 1.
        const FurtherProgramRow& row = rows[c.technique - 1];
        EXPECT_EQ(row.technique, QString::fromLatin1(c.name)) << c.technique;
        EXPECT_EQ(row.practice, QString::fromLatin1(c.practice)) << c.technique;
    }
}

TEST(FurtherProgram, TheScreenListsTheProgramAndCloses)
{
    TestRig rig;
    rig.addScreen<frmFurtherProgram>();
    rig.session.CurrentUserName = QStringLiteral("asha");
    // Index 9 holds technique 7, Tadasana, which is list row 6; code 200 makes it one repetition.
    rig.session.UserAsanaRow[9] = 200;
    auto& screen = rig.forms.get<frmFurtherProgram>();
    screen.show();
    auto* list = screen.control<QTreeWidget>(QStringLiteral("lstProgram"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 19);
    EXPECT_EQ(list->topLevelItem(6)->text(0), QStringLiteral("Tadasana"));
    EXPECT_EQ(list->topLevelItem(6)->text(1), QStringLiteral("1 Repetition."));
    // Closing unloads the screen, and showing it again rebuilds the list with all 19 rows.
    screen.control<QAbstractButton>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(screen.isLoaded());
    screen.show();
    EXPECT_EQ(screen.control<QTreeWidget>(QStringLiteral("lstProgram"))->topLevelItemCount(), 19);
}

TEST(FurtherProgram, EveryShowingShowsTheUserNowLoggedIn)
{
    TestRig rig;
    rig.addScreen<frmFurtherProgram>();
    rig.session.CurrentUserName = QStringLiteral("ASHA");
    rig.session.UserAsanaRow[9] = 200;
    auto& screen = rig.forms.get<frmFurtherProgram>();
    screen.show();

    // The screen is shown again without closing, after the user and Tadasana's code change, and
    // must refresh both its label and its list.
    rig.session.CurrentUserName = QStringLiteral("BOB");
    rig.session.UserAsanaRow[9] = 100;
    screen.show();
    EXPECT_EQ(screen.control<QLabel>(QStringLiteral("lblUser"))->text(),
        QStringLiteral("The whole program of BOB"));
    auto* list = screen.control<QTreeWidget>(QStringLiteral("lstProgram"));
    ASSERT_EQ(list->topLevelItemCount(), 19);
    EXPECT_EQ(list->topLevelItem(6)->text(1), QStringLiteral("Not Allowed."));
}

} // namespace
