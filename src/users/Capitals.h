#pragma once

#include <QValidator>

// Names as the program keeps them: every letter a capital (by Unicode's upper-case mapping, so
// "é" becomes "É"), control characters such as line breaks dropped. Two names that differ only
// in case are the same name.
QString capitalsOf(const QString& text);

// Keeps a name box in capitals however the text arrives: typed, composed through a dead key or
// an input method, pasted or dropped. The box's maximum length still applies.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
