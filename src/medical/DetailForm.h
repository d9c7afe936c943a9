#pragma once

#include <span>
#include <vector>

#include <QAbstractButton>
#include <QHash>

#include "app/AnswerForm.h"
#include "app/Forms.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "medical/DetailRules.h"

class QComboBox;
class QLineEdit;
struct Services;

// How a detail form looks: its caption, its size in twips and its controls. Every form has the
// background picture Image1 and the OK pair imgOK/imgOKOvr among them.
struct DetailFormDesign {
    const char* caption;
    double width;
    double height;
    std::span<const ControlDesign> controls;
};

// One ailment detail form. The five forms differ only in their design and their rules; each
// is a small subclass that hands both to this one mechanism. SeverityColumn and ScaleValue
// belong to the screen object, so they outlive the form's controls from one opening to the next.
class DetailForm : public Screen, public AnswerForm, public UserDataScreen, private DetailInputs {
    Q_OBJECT
public:
    DetailForm(Forms& forms, Services& services, const char* name, const DetailFormDesign& design,
        const DetailFormRules& rules);

    const DetailAnswer& answer() const { return answer_; }
    // Forgets the grade kept from earlier openings: the next person starts with none.
    void forgetAnswer() override { answer_ = DetailAnswer(); }
    Holds holds() const override { return Holds::Program; }

protected:
    QString helpTopic() const override { return QStringLiteral("questionnaire.htm"); }
    void createControls(QWidget* window) override;
    void Form_Load() override;

    // Fills each count list with "0" up to its maximum, nothing picked; a form with more lists
    // to fill at load extends it.
    virtual void FillCountLists();

    // The form's controls as its design table made them, for a form that takes more of them.
    const DesignedControls& designedControls() const { return controls_; }

private:
    // A text of this form's design or rules in the program's language.
    QString translated(const char* text) const;
    void imgOKOvr_Click();
    void scaleChanged(const QString& text);
    bool scaleKeyPress(QChar key);
    bool scaleKeyRelease();
    void countPicked(const CountList& list, const QComboBox* combo, int index);

    bool selected(const char* option) const override;
    QString text(const char* list) const override;

    // The controls the handlers and the rules use, taken once the design table has made them.
    // The rules name the options and lists they read; those are kept by their names.
    struct Controls : ControlMembers {
        PRAVANTA_CONTROL(QAbstractButton, imgOKOvr);
        QLineEdit* scale = nullptr; // the scale field; null on a form without one
        std::vector<QComboBox*> countLists; // in the order of the rules' count lists
        QHash<QString, QAbstractButton*> options;
        QHash<QString, QComboBox*> lists;
    };
    void takeControls();

    Services& services_;
    const DetailFormDesign& design_;
    const DetailFormRules& rules_;
    DesignedControls controls_;
    Controls ui_{};
    DetailAnswer answer_;
};
