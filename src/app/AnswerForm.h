#pragma once

// A questionnaire form that keeps its answer from one opening to the next, so that the answer
// must be forgotten when the next person comes. Several screens are such forms; each is found by
// its own name with Forms::find<AnswerForm>(name).
class AnswerForm {
public:
    virtual void ForgetAnswer() = 0;

protected:
    ~AnswerForm() = default;
};
