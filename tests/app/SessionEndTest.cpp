/*
 * Checks, for each of three places a session can end, that confirmSessionEnd asks that place's own
 * OK/Cancel question, returns false and ends nothing on Cancel, and returns true with one program
 * end on OK. The scripted dialogs give one queued answer per question and record every message
 * shown, so both calls' messages are compared once the answers are used up.
 */
#include <gtest/gtest.h>

#include "app/SessionEnd.h"
#include "support/Doubles.h"

namespace {

// One place's expected question; only the disclaimer row uses the critical icon and default button
// 2, and the login row expects an empty text.
struct EndCase {
    SessionEnd where;
    const char* text;
    const char* title;
    Dialogs::Icon icon;
    int defaultButton;
};

class SessionEndTest : public ::testing::TestWithParam<EndCase> { };

TEST_P(SessionEndTest, AsksItsOwnQuestionAndEndsOnlyOnOk)
{
    const EndCase& c = GetParam();
    TestRig rig;

    // Cancel comes first, so the single program end counted after OK can only come from the OK
    // call.
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    EXPECT_FALSE(confirmSessionEnd(c.where, rig.dialogs, rig.forms));
    EXPECT_EQ(rig.programEnds, 0);
    EXPECT_FALSE(rig.forms.ended());

    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    EXPECT_TRUE(confirmSessionEnd(c.where, rig.dialogs, rig.forms));
    EXPECT_EQ(rig.programEnds, 1);

    // Two messages, one per call, and the loop requires both to be the same question.
    ASSERT_EQ(rig.dialogs.shown.size(), 2);
    for (const auto& message : rig.dialogs.shown) {
        EXPECT_EQ(message.text, QString::fromLatin1(c.text));
        EXPECT_EQ(message.title, QString::fromLatin1(c.title));
        EXPECT_EQ(message.buttons, Dialogs::Buttons::OkCancel);
        EXPECT_EQ(message.icon, c.icon);
        EXPECT_EQ(message.defaultButton, c.defaultButton);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SessionEndTest,
    ::testing::Values(
        EndCase{SessionEnd::LoginEscape, "", "End Pravanta Session?", Dialogs::Icon::None, 1},
        EndCase{SessionEnd::HomeEscape, "This will end the Pravanta Session.",
            "End Pravanta Session?", Dialogs::Icon::None, 1},
        EndCase{SessionEnd::DisclaimerRefused, "This will close the Pravanta Application.",
            "Close Pravanta?", Dialogs::Icon::Critical, 2}));

} // namespace
