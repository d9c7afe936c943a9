#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "medical/frmBackache.h"
#include "medical/frmHeadache.h"
#include "medical/frmHeart.h"
#include "medical/frmHypertension.h"
#include "medical/frmMedicalDetails.h"
#include "medical/frmSleep.h"
#include "support/Doubles.h"

// The first option of each question of the medical questionnaire, and the rule-table column it
// reports.
struct FirstAnswer {
    const char* option;
    int column;
};
inline constexpr FirstAnswer kFirstAnswers[] = {{"OptAngry1", 2}, {"OptFear1", 5}, {"OptShout1", 8},
    {"OptBlame1", 11}, {"OptTired1", 14}, {"OptUneasy1", 17}, {"OptConcentrate1", 20},
    {"OptMemory1", 23}, {"OptSleep3", 28}, {"OptDream1", 29}, {"OptBackache1", 32},
    {"OptHeadache1", 35}, {"OptHypertension1", 38}, {"OptSurgery1", 41}, {"OptHeart1", 44},
    {"OptSchedule1", 47}};

// The medical questionnaire and its five detail forms in a rig whose program folder is the
// test's own: it holds no Courses folder until the test writes the rule table into it.
struct QuestionnaireRig {
    QuestionnaireRig()
    {
        rig.session.AppPath = folder.path();
        rig.addScreen<frmMedicalDetails>();
        rig.addScreen<frmSleep>();
        rig.addScreen<frmBackache>();
        rig.addScreen<frmHeadache>();
        rig.addScreen<frmHypertension>();
        rig.addScreen<frmHeart>();
    }
    ~QuestionnaireRig() { processEvents(); }
    QuestionnaireRig(const QuestionnaireRig&) = delete;
    QuestionnaireRig& operator=(const QuestionnaireRig&) = delete;

    QString ruleTablePath() const
    {
        return folder.filePath(QStringLiteral("Courses/WinSys007.dll"));
    }
    // Writes the rule table, Courses/WinSys007.dll, in place of any before.
    void writeRuleTable(const QByteArray& bytes) const
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Courses")));
        QFile file(ruleTablePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    frmMedicalDetails& questionnaire() { return rig.forms.get<frmMedicalDetails>(); }
    // Clicks the first option of every question on the questionnaire.
    void answerEveryQuestion()
    {
        for (const FirstAnswer& answer : kFirstAnswers) {
            auto* option =
                questionnaire().control<QAbstractButton>(QString::fromLatin1(answer.option));
            ASSERT_NE(option, nullptr) << answer.option;
            QTest::mouseClick(option, Qt::LeftButton);
        }
    }

    QTemporaryDir folder;
    TestRig rig;
};
