#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "home/frmWelcome.h"
#include "medical/AsanaNames.h"
#include "program/frmPProgram.h"
#include "support/QuestionnaireRig.h"
#include "users/ScreenSteps.h"
#include "users/frmGeneralDetails.h"

// The medical questionnaire saved over a rule table file gone wrong, with the real reader, the
// real screens after it (home, registration's prescription save, the personal program) and no
// message anywhere: whatever cell cannot be read counts as 0 at its answer.
namespace {

// The levels a table file gives these answers, worked out plainly: split the text at its line
// ends (CR LF and CR in a file that holds a CR, else LF), line 19c + t is cell (c, t), a cell
// counts when it is a blank-padded decimal number in 16-bit range and as 0 otherwise; a
// technique's level is the smallest over the answers.
std::vector<int> expectedLevels(const QByteArray& file)
{
    static const QRegularExpression crEnd(QStringLiteral("\r\n|\r"));
    static const QRegularExpression lfEnd(QStringLiteral("\n"));
    static const QRegularExpression number(QStringLiteral("^[ \t]*([+-]?[0-9]+)[ \t]*\\z"));
    const QStringList lines = QString::fromLatin1(file).split(file.contains('\r') ? crEnd : lfEnd);
    std::vector<int> levels;
    for (int t = 0; t < kTechniqueCount; ++t) {
        int level = 32767;
        for (const FirstAnswer& answer : kFirstAnswers) {
            const int line = 19 * answer.column + t;
            int value = 0;
            if (line < lines.size()) {
                const QRegularExpressionMatch match = number.match(lines[line]);
                bool ok = false;
                const long long read = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
                if (ok && read >= -32768 && read <= 32767) {
                    value = static_cast<int>(read);
                }
            }
            level = std::min(level, value);
        }
        levels.push_back(level);
    }
    return levels;
}

QByteArray noise(unsigned seed, int size, const QByteArray& alphabet = {})
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        const unsigned pick = random();
        b = alphabet.isEmpty() ? static_cast<char>(pick & 0xFF)
                               : alphabet[static_cast<qsizetype>(pick % alphabet.size())];
    }
    return bytes;
}

class RuleTableSaveTest : public ::testing::Test {
protected:
    RuleTableSaveTest()
    {
        rig.session.CurrentUserName = QStringLiteral("asha");
        rig.addScreen<frmWelcome>();
        rig.addScreen<frmGeneralDetails>();
        rig.addScreen<frmPProgram>();
        addPlaceholder(rig.forms, "frmLogin");
    }

    // Opens the questionnaire, answers every question and saves; returns the milliseconds from
    // the opening to the program screen.
    qint64 answerAndSave()
    {
        QElapsedTimer clock;
        clock.start();
        auto& questionnaire = fixture.questionnaire();
        questionnaire.show();
        fixture.answerEveryQuestion();
        auto* save = questionnaire.control<QAbstractButton>(QStringLiteral("imgSave"));
        EXPECT_NE(save, nullptr);
        if (save) {
            QTest::mouseClick(save, Qt::LeftButton);
        }
        return clock.elapsed();
    }

    void expectSavedSilently(const std::vector<int>& levels)
    {
        EXPECT_TRUE(rig.dialogs.shown.isEmpty()) << rig.dialogs.shown[0].text.toStdString();
        EXPECT_TRUE(rig.session.MedicalDetailsSaved);
        EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmMedicalDetails")));
        EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmWelcome")).isVisible());
        EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmPProgram")).isVisible());
        for (int k = 1; k <= kTechniqueCount; ++k) {
            EXPECT_EQ(rig.session.UserAsanaRow[userAsanaSlot(k)].toInt(), levels[k - 1])
                << asanaName(k).toStdString();
        }
        for (int q = 1; q <= 16; ++q) {
            EXPECT_EQ(rig.session.QuestionIndexRow[q].toInt(), kFirstAnswers[q - 1].column) << q;
        }
        // The program screen built its playlist: the opening Omkar is never barred.
        EXPECT_EQ(rig.session.PlaylistFiles[1],
            QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_Learn.wma"));
        processEvents();
        EXPECT_EQ(rig.programEnds, 0);
    }

    QuestionnaireRig fixture;
    TestRig& rig = fixture.rig;
};

TEST_F(RuleTableSaveTest, WithoutACourseFolderEveryLevelIsZero)
{
    ASSERT_FALSE(QDir(fixture.folder.filePath(QStringLiteral("Courses"))).exists());
    answerAndSave();
    expectSavedSilently(std::vector<int>(kTechniqueCount, 0));
}

// The answer state lives for the whole run, so each table gets a run of its own.
TEST_F(RuleTableSaveTest, ATableOfRandomBytesSavesWhatItsReadableCellsSay)
{
    const QByteArray bytes = noise(7, 64 * 1024);
    fixture.writeRuleTable(bytes);
    answerAndSave();
    expectSavedSilently(expectedLevels(bytes));
}

TEST_F(RuleTableSaveTest, ATableOfNearNumbersSavesWhatItsReadableCellsSay)
{
    // Mostly short lines of digits, signs and blanks, some of them numbers, some too large,
    // with stray bytes of other kinds among them (a lone LF too, part of its line in a file
    // whose lines CR ends).
    const QByteArray bytes =
        noise(11, 16 * 1024, QByteArray("0123456789-+ \t\r\r\r\r\n\x00\xff\x80x", 23));
    const std::vector<int> levels = expectedLevels(bytes);
    ASSERT_TRUE(std::any_of(levels.begin(), levels.end(), [](int l) { return l != 0; }));
    fixture.writeRuleTable(bytes);
    answerAndSave();
    expectSavedSilently(levels);
}

TEST_F(RuleTableSaveTest, ATwoGigabyteTableIsReadOnlyAsFarAsItsFirstLineAndSavesAtOnce)
{
    fixture.writeRuleTable({});
    {
        QFile file(fixture.ruleTablePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{2} << 30)) << "cannot make a sparse 2 GB file here";
    }
    const qint64 ms = answerAndSave();
    RecordProperty("open_answer_save_ms", static_cast<int>(ms));
    EXPECT_LT(ms, 3000);
    // One line of NUL bytes, no level code; nothing else reached: every level is 0.
    expectSavedSilently(std::vector<int>(kTechniqueCount, 0));
}

} // namespace
