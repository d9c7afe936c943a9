#pragma once

// A questionnaire form that keeps its answer from one opening to the next, so that the answer
// must be forgotten when the next person comes. Several screens are such forms; the visit's end
// finds them with Forms::made<AnswerForm>().
class AnswerForm {
public:
    virtual void forgetAnswer() = 0;

protected:
    ~AnswerForm() = default;
};
