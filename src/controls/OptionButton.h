#pragma once

#include <QRadioButton>

// An option of a group on a designed screen. The screens record an option when it is clicked,
// not when it merely shows selected; a screen reader's "toggle" therefore clicks it, exactly as
// the mouse or the Space key would (a plain radio button would only change its look).
// A click selects the option and never clears it, even where it is the only option of its
// question (Qt would toggle a lone radio button off, leaving the question looking unanswered).
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};
