/*
 * Checks how answers turn into prescription data. AnswerRecorder writes a question's column into
 * the Session, along with each technique's level for that column taken from the rule table.
 * AllQuestionsAnswered reports the first unanswered question through a Dialogs object, and
 * minimumLevels takes the smallest recorded value for each technique. fillPrescriptionRows then
 * copies those levels and the answer columns into two output rows. The Recording fixture loads a
 * rule table whose cell (c, t) holds 100 * c + t, so every recorded value shows the cell it came
 * from.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "medical/Prescription.h"
#include "medical/RuleFixture.h"
#include "support/Doubles.h"

namespace {

class Recording : public ::testing::Test {
protected:
    // Every technique's recorded value for `question`.
    std::vector<int> valuesOf(int question) const
    {
        std::vector<int> values;
        for (int k = 1; k <= kTechniqueCount; ++k) {
            values.push_back(session.TechniqueAnswerValues[k][question]);
        }
        return values;
    }
    // fixtureLevel takes technique indexes from 0, so technique k's expected level is
    // fixtureLevel(column, k - 1).
    static std::vector<int> columnLevels(int column)
    {
        std::vector<int> values;
        for (int t = 0; t < kTechniqueCount; ++t) {
            values.push_back(fixtureLevel(column, t));
        }
        return values;
    }

    Session session;
    RuleTable table = ruleTable();
    // Declared after session and table, so both exist before the recorder is built over them;
    // tests that change table afterwards expect the recorder to see the change.
    AnswerRecorder answers{session, table};
};

TEST_F(Recording, AnOptionRecordsItsColumnItsMarkerAndTheLevelsOfItsColumn)
{
    // Tag "9" for question 3 sets the tag, the current question, the column, the answered marker
    // (the question's own number) and every technique's level from column 9; question 2 stays at
    // 0.
    answers.recordOption(QStringLiteral("9"), 3);
    EXPECT_EQ(answers.AnswerTag, 9);
    EXPECT_EQ(answers.CurrentQuestion, 3);
    EXPECT_EQ(session.AnswerColumn[3], 9);
    EXPECT_EQ(session.QuestionAnswered[3], 3);
    EXPECT_EQ(valuesOf(3), columnLevels(9));
    EXPECT_EQ(valuesOf(2), std::vector<int>(kTechniqueCount, 0));
    EXPECT_EQ(session.QuestionAnswered[2], 0);
}

TEST_F(Recording, TheLastAnswerToAQuestionWins)
{
    answers.recordOption(QStringLiteral("9"), 3);
    // The second answer overwrites the column and every level for question 3.
    answers.recordOption(QStringLiteral("8"), 3);
    EXPECT_EQ(session.AnswerColumn[3], 8);
    EXPECT_EQ(valuesOf(3), columnLevels(8));
}

TEST_F(Recording, EachTechniqueStandsAlone)
{
    // Column 5: technique 4 holds letters, technique 8 an empty line, technique 12 a number
    // beyond 16 bits; the others read as usual.
    table = ruleTable([](int c, int t) {
        if (c == 5 && t == 3) {
            return QStringLiteral("abc");
        }
        if (c == 5 && t == 7) {
            return QString();
        }
        if (c == 5 && t == 11) {
            return QStringLiteral("40000");
        }
        return defaultCell(c, t);
    });
    // Prefilled with -7 so that a cell giving no value is seen to keep the old value: letters, an
    // empty line and 40000 (beyond qint16) all do, while the other techniques get their column-5
    // levels.
    for (int k = 1; k <= kTechniqueCount; ++k) {
        session.TechniqueAnswerValues[k][2] = -7;
    }
    answers.recordOption(QStringLiteral("5"), 2);
    std::vector<int> expected = columnLevels(5);
    expected[3] = expected[7] = expected[11] = -7;
    EXPECT_EQ(valuesOf(2), expected);
}

TEST_F(Recording, AMissingRuleTableRecordsZeros)
{
    // A cleared table reads 0 for every cell in range, so even the prefilled 300 is overwritten
    // with 0.
    table.clear();
    session.TechniqueAnswerValues[1][4] = 300;
    answers.recordOption(QStringLiteral("11"), 4);
    EXPECT_EQ(valuesOf(4), std::vector<int>(kTechniqueCount, 0));
}

TEST_F(Recording, ADetailFormsAnswerLeavesTheMarkerTagAndCurrentQuestionAlone)
{
    answers.recordOption(QStringLiteral("9"), 3);
    // AddToArray_special records the column and levels as an option would, but leaves the answered
    // marker at 0 and does not move AnswerTag or CurrentQuestion.
    answers.AddToArray_special(34, 11);
    EXPECT_EQ(session.AnswerColumn[11], 34);
    EXPECT_EQ(valuesOf(11), columnLevels(34));
    EXPECT_EQ(session.QuestionAnswered[11], 0);
    EXPECT_EQ(answers.AnswerTag, 9);
    EXPECT_EQ(answers.CurrentQuestion, 3);
}

TEST_F(Recording, AnOptionAndADetailFormReplaceEachOther)
{
    // Both routes write the same slots, so whichever ran last decides.
    answers.recordOption(QStringLiteral("32"), 11);
    answers.AddToArray_special(34, 11);
    EXPECT_EQ(session.AnswerColumn[11], 34);
    EXPECT_EQ(valuesOf(11), columnLevels(34));
    answers.recordOption(QStringLiteral("32"), 11);
    EXPECT_EQ(session.AnswerColumn[11], 32);
    EXPECT_EQ(valuesOf(11), columnLevels(32));
}

TEST_F(Recording, ADetailFormsAnswerOutsideTheTableChangesOnlyWhatItMay)
{
    struct Case {
        int column;
        int question;
        bool columnKept; // AnswerColumn[question] is set
        bool valuesSet;
    };
    // Columns 0 and 49 lie inside the table and set levels; 50 and -1 set only the column.
    // Questions 17..19 have a column slot but no level lists, and 0 and 20 change nothing.
    const Case cases[] = {
        {0, 9, true, true}, // column 0: a form whose inputs set no column
        {49, 16, true, true},
        {34, 17, true, false}, // AnswerColumn has slots 17..19, the lists only 1..16
        {34, 19, true, false},
        {34, 20, false, false},
        {34, 0, false, false},
        {50, 11, true, false},
        {-1, 11, true, false},
    };
    for (const Case& c : cases) {
        Session fresh;
        AnswerRecorder recorder(fresh, table);
        // Every level starts at -5 so any stray write shows.
        for (int k = 1; k <= kTechniqueCount; ++k) {
            for (int q = 1; q <= kQuestionCount; ++q) {
                fresh.TechniqueAnswerValues[k][q] = -5;
            }
        }
        recorder.AddToArray_special(static_cast<qint16>(c.column), static_cast<qint16>(c.question));
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", question " << c.question);
        // AnswerColumn may have no slot for 0 or 20; where a slot exists it must hold the column,
        // or stay 0.
        if (fresh.AnswerColumn.contains(c.question)) {
            EXPECT_EQ(fresh.AnswerColumn[c.question], c.columnKept ? c.column : 0);
        }
        // ASSERT stops at the first stray value rather than reporting hundreds of them.
        for (int q = 1; q <= kQuestionCount; ++q) {
            for (int k = 1; k <= kTechniqueCount; ++k) {
                const int expected =
                    c.valuesSet && q == c.question ? fixtureLevel(c.column, k - 1) : -5;
                ASSERT_EQ(fresh.TechniqueAnswerValues[k][q], expected) << "technique " << k;
            }
        }
        // The detail route never marks a question answered.
        EXPECT_EQ(fresh.QuestionAnswered, Session().QuestionAnswered);
    }
}

TEST(AllQuestionsAnswered, ReportsTheFirstUnansweredQuestionOnly)
{
    struct Case {
        std::vector<int> answered;
        int reported; // 0: all answered
    };
    std::vector<int> allBut9;
    for (int q = 1; q <= kQuestionCount; ++q) {
        if (q != 9) {
            allBut9.push_back(q);
        }
    }
    std::vector<int> all = allBut9;
    all.push_back(9);
    // Questions are scanned from 1 upward; the first with a 0 marker is reported in one Ok dialog
    // and the call returns false, while a fully answered session shows nothing and returns true.
    const Case cases[] = {
        {{}, 1},
        {allBut9, 9},
        {{1, 2, 3}, 4},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16},
        {all, 0},
    };
    for (const Case& c : cases) {
        Session session;
        ScriptedDialogs dialogs;
        for (int q : c.answered) {
            // The marker is the question's own number, as recordOption writes it.
            session.QuestionAnswered[q] = static_cast<qint16>(q);
        }
        EXPECT_EQ(AllQuestionsAnswered(session, dialogs), c.reported == 0);
        if (c.reported == 0) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].text,
            QStringLiteral("please enter the option for your question no ") +
                QString::number(c.reported));
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Pravanta"));
        EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::None);
    }
}

TEST(MinimumLevels, TakesTheSmallestOfTheSixteenAsSignedNumbers)
{
    Session session;
    for (int k = 1; k <= kTechniqueCount; ++k) {
        for (int q = 1; q <= kQuestionCount; ++q) {
            session.TechniqueAnswerValues[k][q] = 200;
        }
    }
    // Levels compare as signed 16-bit numbers, so -1 and -32768 win over 0, and 32767 or 300 never
    // raise the minimum above 200.
    session.TechniqueAnswerValues[1][16] = 100; // one barring answer bars the technique
    session.TechniqueAnswerValues[2][1] = 0;
    session.TechniqueAnswerValues[3][7] = -1; // a negative code is below 0
    session.TechniqueAnswerValues[3][8] = 0;
    session.TechniqueAnswerValues[4][5] = -32768;
    session.TechniqueAnswerValues[4][6] = 32767;
    session.TechniqueAnswerValues[5][9] = 300; // larger values never raise the level
    const TechniqueLevels levels = minimumLevels(session);
    EXPECT_EQ(levels[1], 100);
    EXPECT_EQ(levels[2], 0);
    EXPECT_EQ(levels[3], -1);
    EXPECT_EQ(levels[4], -32768);
    EXPECT_EQ(levels[5], 200);
    EXPECT_EQ(levels[19], 200);
    EXPECT_EQ(session.TechniqueAnswerValues[1][16], 100) << "the recorded values stay";
}

TEST(FillPrescriptionRows, WritesBothRowsAndLeavesTheirLastSlotsAlone)
{
    Session session;
    // Slot 1 and slot 0 hold text first, to show that they are overwritten with 0; slots 22 and 17
    // lie past what is written and keep their text.
    session.UserAsanaRow[1] = QStringLiteral("asha");
    session.UserAsanaRow[22] = QStringLiteral("kept");
    session.QuestionIndexRow[0] = QStringLiteral("asha");
    session.QuestionIndexRow[17] = QStringLiteral("kept too");
    for (int q = 1; q <= kQuestionCount; ++q) {
        session.AnswerColumn[q] = static_cast<qint16>(3 * q - 1);
    }
    TechniqueLevels levels;
    for (int k = 1; k <= kTechniqueCount; ++k) {
        // Odd techniques get 100 and even ones 300, so a shifted slot would show.
        levels[k] = static_cast<qint16>(k % 2 ? 100 : 300);
    }
    // UserAsanaRow receives 0, 0, the date, then each technique's level as qint16 from slot 3;
    // QuestionIndexRow receives 0, then each question's column as qint16.
    fillPrescriptionRows(session, levels, QDate(2026, 3, 4));

    EXPECT_EQ(session.UserAsanaRow[0], QVariant(0));
    EXPECT_EQ(session.UserAsanaRow[1], QVariant(0));
    EXPECT_EQ(session.UserAsanaRow[2], QVariant(QDate(2026, 3, 4)));
    for (int k = 1; k <= kTechniqueCount; ++k) {
        const QVariant slot = session.UserAsanaRow[2 + k];
        EXPECT_EQ(slot.metaType(), QMetaType::fromType<qint16>()) << k;
        EXPECT_EQ(slot.toInt(), k % 2 ? 100 : 300) << k;
    }
    EXPECT_EQ(session.UserAsanaRow[22], QVariant(QStringLiteral("kept")));
    EXPECT_EQ(session.QuestionIndexRow[0], QVariant(0));
    for (int q = 1; q <= kQuestionCount; ++q) {
        EXPECT_EQ(session.QuestionIndexRow[q].metaType(), QMetaType::fromType<qint16>());
        EXPECT_EQ(session.QuestionIndexRow[q].toInt(), 3 * q - 1);
    }
    EXPECT_EQ(session.QuestionIndexRow[17], QVariant(QStringLiteral("kept too")));
}

} // namespace
