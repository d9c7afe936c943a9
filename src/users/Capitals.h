#pragma once

#include <QValidator>

// Names as the program keeps them: every letter a capital (by Unicode's upper-case mapping, so
// "é" becomes "É"), control characters such as line breaks dropped, and so are the invisible
// formatting characters (zero-width spaces and joiners, direction marks and overrides) that would
// make two names look alike or a name read backwards. Two names that differ only in case are the
// same name.
QString capitalsOf(const QString& text);

// The longest names registration takes: the user name, and the first and last names.
inline constexpr int kUserNameLength = 12;
inline constexpr int kPersonNameLength = 24;

// Whether registration could have kept `name` from a box of at most `longest` characters: not
// empty, no longer, without blanks at either end, and as capitalsOf leaves it.
bool isRegisteredName(const QString& name, int longest);

// Keeps a name box in capitals however the text arrives: typed, composed through a dead key or
// an input method, pasted or dropped. The box's maximum length still applies.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
