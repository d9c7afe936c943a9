/*
 * Turns the questionnaire's answers into a prescription. AnswerRecorder writes each answer's
 * column, and every technique's rule-table level for it, into the session. AllQuestionsAnswered
 * checks that every question is marked. minimumLevels takes each technique's smallest level.
 * fillPrescriptionRows puts the levels and the answer columns into the user's rows.
 */
#include "medical/Prescription.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/Session.h"
#include "controls/Dialogs.h"
#include "medical/RuleTable.h"

void AnswerRecorder::recordOption(const QString& tag, int question)
{
    // A Tag that is no number leaves the previous click's column in AnswerTag, and that column is
    // recorded.
    if (const std::optional<qint16> column = ParseLevelCode(tag)) {
        AnswerTag = *column;
    }
    // The contains checks keep a question outside the arrays from being written.
    if (session_.AnswerColumn.contains(question)) {
        session_.AnswerColumn[question] = AnswerTag;
    }
    if (session_.QuestionAnswered.contains(question)) {
        session_.QuestionAnswered[question] = static_cast<qint16>(question);
    }
    // Set before FillTechniqueValues, which reads it.
    CurrentQuestion = static_cast<qint16>(question);
    FillTechniqueValues();
}

void AnswerRecorder::FillTechniqueValues()
{
    fillTechniqueValues(AnswerTag, CurrentQuestion);
}

void AnswerRecorder::AddToArray_special(qint16 column, qint16 question)
{
    if (session_.AnswerColumn.contains(question)) {
        session_.AnswerColumn[question] = column;
    }
    fillTechniqueValues(column, question);
}

void AnswerRecorder::fillTechniqueValues(int column, int question)
{
    if (!session_.QuestionAnswered.contains(question)) {
        return;
    }
    // Techniques are filled one by one, so a cell with no value leaves only that technique's entry
    // unchanged.
    for (int k = 1; k <= kTechniqueCount; ++k) {
        // value() gives nothing for a column outside the table as for a cell that is no number.
        if (const std::optional<qint16> level = table_.value(column, k - 1)) {
            // The table counts techniques from 0, hence k - 1.
            session_.TechniqueAnswerValues[k][question] = *level;
        }
    }
}

bool AllQuestionsAnswered(const Session& session, Dialogs& dialogs, QWidget* owner)
{
    for (int q = 1; q <= kQuestionCount; ++q) {
        // Answered questions hold their own number, so 0 means unanswered; the first such question
        // is named.
        if (session.QuestionAnswered[q] == 0) {
            dialogs.tell(QCoreApplication::translate(
                             "Prescription", "please enter the option for your question no %1")
                             .arg(q),
                owner);
            return false;
        }
    }
    return true;
}

TechniqueLevels minimumLevels(const Session& session)
{
    TechniqueLevels levels;
    for (int k = 1; k <= kTechniqueCount; ++k) {
        const auto& values = session.TechniqueAnswerValues[k];
        // The smallest value wins: values 400, 200 and 300 give 200, and a single 100 bars the
        // technique.
        qint16 smallest = values[1];
        for (int q = 2; q <= kQuestionCount; ++q) {
            smallest = std::min(smallest, values[q]);
        }
        levels[k] = smallest;
    }
    return levels;
}

void fillPrescriptionRows(Session& session, const TechniqueLevels& levels, const QDate& today)
{
    // Slots 0 and 1 are zeroed, slot 2 holds the date, and slots 3 to 21 hold techniques 1 to 19.
    session.UserAsanaRow[0] = 0;
    session.UserAsanaRow[1] = 0;
    session.UserAsanaRow[2] = today;
    for (int k = 1; k <= kTechniqueCount; ++k) {
        session.UserAsanaRow[userAsanaSlot(k)] = QVariant::fromValue(levels[k]);
    }
    // Slot q of QuestionIndexRow holds question q's column.
    session.QuestionIndexRow[0] = 0;
    for (int q = 1; q <= kQuestionCount; ++q) {
        session.QuestionIndexRow[q] = QVariant::fromValue(session.AnswerColumn[q]);
    }
}
