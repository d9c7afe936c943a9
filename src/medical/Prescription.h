#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "app/IndexedArray.h"
#include "medical/AsanaNames.h"

class Dialogs;
class QWidget;
class RuleTable;
struct Session;

// The questions of the medical questionnaire, numbered 1..16.
inline constexpr int kQuestionCount = 16;

// Records the answers of the medical questionnaire into the session's answer state: the column of
// each question's latest answer and the level every technique gets from the rule table for it.
// The answer state belongs to the run; this only writes it.
class AnswerRecorder {
public:
    AnswerRecorder(Session& session, const RuleTable& table) : session_(session), table_(table) { }

    // An option was clicked: its Tag (the column, as decimal text) answers `question`. A Tag
    // that is no number leaves AnswerTag as it was.
    void recordOption(const QString& tag, int question);

    // Entry CurrentQuestion of every technique's list becomes the rule table's value at column
    // AnswerTag. Each technique stands alone: a cell that gives no value, or a column or question
    // outside the table, leaves that one entry as it was.
    void FillTechniqueValues();

    // A detail form's graded answer: the column of `question` and the level of every technique
    // for it, each technique standing alone as above. QuestionAnswered, AnswerTag and
    // CurrentQuestion stay as they are (the form marks its question itself).
    void AddToArray_special(qint16 column, qint16 question);

    qint16 AnswerTag = 0; // column of the option just clicked
    qint16 CurrentQuestion = 0; // its question

private:
    void fillTechniqueValues(int column, int question);

    Session& session_;
    const RuleTable& table_;
};

// True when every question is answered; otherwise tells the user the first unanswered question
// ("please enter the option for your question no 9") and returns false.
bool AllQuestionsAnswered(const Session& session, Dialogs& dialogs, QWidget* owner = nullptr);

// The level of every technique: the smallest of its sixteen recorded values, as signed numbers.
using TechniqueLevels = OneBased<qint16, kTechniqueCount>;
TechniqueLevels minimumLevels(const Session& session);

// The prescription row (dated `today`, the levels in catalogue order) and the answers row of
// the current user. Slot 22 of UserAsanaRow and slot 17 of QuestionIndexRow are left alone.
void fillPrescriptionRows(Session& session, const TechniqueLevels& levels, const QDate& today);
