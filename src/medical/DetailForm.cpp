#include "medical/DetailForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>

#include "app/Services.h"
#include "layout/ScreenAdaptation.h"
#include "medical/TypedInput.h"
#include "medical/frmMedicalDetails.h"
#include "platform/Twips.h"

DetailForm::DetailForm(Forms& forms, Services& services, const char* name,
    const DetailFormDesign& design, const DetailFormRules& rules)
    : Screen(forms, QString::fromLatin1(name)), services_(services), design_(design), rules_(rules)
{
}

void DetailForm::createControls(QWidget* window)
{
    window->setWindowTitle(QString::fromUtf8(design_.caption));
    twips::setWindowSize(window, design_.width, design_.height, services_.display);
    // The questions are laid out for an 8-point font.
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);
    controls_ = DesignedControls(window, design_.controls, services_.display);

    for (const CountList& list : rules_.countLists) {
        auto* combo = controls_.get<QComboBox>(QString::fromLatin1(list.name));
        // The lists are picked from, never typed into: every number in them has its rule.
        combo->setEditable(false);
        connect(combo, &QComboBox::activated, this,
            [this, &list](int index) { countPicked(list, index); });
    }

    if (QLineEdit* field = scaleField()) {
        // The design's first text is no change made by the user.
        field->setText(QString::fromUtf8(rules_.scale.initialText));
        connect(field, &QLineEdit::textChanged, this, &DetailForm::scaleChanged);
        new TypedInput(field,
            {[this](QChar key) { return scaleKeyPress(key); },
                [this] { return scaleKeyRelease(); }});
    }

    connect(controls_.get<QAbstractButton>(QStringLiteral("imgOKOvr")), &QAbstractButton::clicked,
        this, &DetailForm::imgOKOvr_Click);
}

void DetailForm::Form_Load()
{
    FillCountLists();
    adaptScreen(name(), window(), controls_, services_.display);
}

void DetailForm::FillCountLists()
{
    for (const CountList& list : rules_.countLists) {
        auto* combo = controls_.get<QComboBox>(QString::fromLatin1(list.name));
        for (int n = 0; n <= list.maximum; ++n) {
            combo->addItem(QString::number(n));
        }
        combo->setCurrentIndex(-1);
    }
}

QLineEdit* DetailForm::scaleField() const
{
    return *rules_.scale.name ? control<QLineEdit>(QString::fromLatin1(rules_.scale.name))
                              : nullptr;
}

void DetailForm::scaleChanged(const QString& text)
{
    if (ScaleChanged(rules_, answer_, text) == ScaleChange::OverHundred) {
        services_.dialogs.tell(
            QStringLiteral("Do not enter the value greater than 100."), window());
        QLineEdit* field = scaleField();
        field->setText(QStringLiteral("0"));
        field->setFocus();
    }
}

bool DetailForm::scaleKeyPress(QChar key)
{
    QLineEdit* field = scaleField();
    if (ScaleKeyPasses(rules_.scale.keys, field->text(), key)) {
        return true;
    }
    const QString refusal = QString::fromUtf8(rules_.scale.refusal);
    switch (rules_.scale.keys) {
    case ScaleKeys::DigitsOnceStarted:
        field->clear();
        services_.dialogs.tell(refusal, window());
        field->setFocus();
        break;
    case ScaleKeys::DigitsOnly:
        services_.dialogs.tell(refusal, window());
        field->clear();
        break;
    }
    return false;
}

bool DetailForm::scaleKeyRelease()
{
    QLineEdit* field = scaleField();
    if (ScaleKeyReleaseAccepts(field->text())) {
        return true;
    }
    services_.dialogs.tell(QStringLiteral("Please Type Number"), window());
    field->clear();
    return false;
}

void DetailForm::countPicked(const CountList& list, int index)
{
    const auto* combo = controls_.get<QComboBox>(QString::fromLatin1(list.name));
    bool isNumber = false;
    const int picked = combo->itemText(index).toInt(&isNumber);
    if (isNumber) {
        CountPicked(rules_, list.rule, answer_, picked);
    }
}

bool DetailForm::selected(const char* option) const
{
    const auto* button = control<QAbstractButton>(QString::fromLatin1(option));
    return button && button->isChecked();
}

QString DetailForm::text(const char* list) const
{
    const auto* combo = control<QComboBox>(QString::fromLatin1(list));
    return combo ? combo->currentText() : QString();
}

void DetailForm::imgOKOvr_Click()
{
    const QString notGiven = DetailOk(rules_, answer_, *this);
    if (!notGiven.isEmpty()) {
        services_.dialogs.tell(notGiven, window());
        return;
    }
    const int question = rules_.question;
    services_.session.QuestionAnswered[question] = static_cast<qint16>(question);
    forms().get<frmMedicalDetails>().AddToArray_special(
        answer_.SeverityColumn, static_cast<qint16>(question));
    unload();
}
