/*
 * Runs one ailment detail form. createControls builds the window from the design table, takes
 * every control the rules name, and wires the count lists, the scale field and OK; Form_Load then
 * fills the lists and adapts the screen. Each input goes through the DetailRules functions into
 * answer_. OK reports answer_.SeverityColumn to frmMedicalDetails and unloads. The form is also
 * the DetailInputs that the rules read, answering by option or list name from ui_.
 */
#include "medical/DetailForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>

#include "app/Services.h"
#include "controls/Twips.h"
#include "layout/ScreenAdaptation.h"
#include "medical/TypedInput.h"
#include "medical/frmMedicalDetails.h"

DetailForm::DetailForm(Forms& forms, Services& services, const char* name,
    const DetailFormDesign& design, const DetailFormRules& rules)
    : Screen(forms, QString::fromLatin1(name)), services_(services), design_(design), rules_(rules)
{
}

void DetailForm::createControls(QWidget* window)
{
    window->setWindowTitle(translated(design_.caption));
    // The design's width and height are in twips, converted for the current display.
    twips::setWindowSize(window, design_.width, design_.height, services_.display);
    // The questions are laid out for an 8-point font.
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);
    // The design table must make the controls before takeControls can find them by name.
    controls_ = DesignedControls(window, design_.controls, services_.display);
    takeControls();

    for (std::size_t i = 0; i < rules_.countLists.size(); ++i) {
        QComboBox* combo = ui_.countLists[i];
        // The lists are picked from, never typed into: every number in them has its rule.
        combo->setEditable(false);
        // Index i pairs each combo with its rule, because takeControls pushed the combos in the
        // order of rules_.countLists. The lambda keeps a reference into rules_, which the form
        // holds by reference.
        connect(combo, &QComboBox::activated, this,
            [this, &list = rules_.countLists[i], combo](
                int index) { countPicked(list, combo, index); });
    }

    if (QLineEdit* field = ui_.scale) {
        // The design's first text is no change made by the user.
        field->setText(QString::fromUtf8(rules_.scale.initialText));
        // Connected only after the first text is set. From here on every edit runs takeScaleText,
        // including the "0" that scaleChanged writes back.
        connect(field, &QLineEdit::textChanged, this, &DetailForm::scaleChanged);
        // scaleKeyPress judges each key before it lands; scaleKeyRelease then checks the whole
        // text.
        new TypedInput(field,
            {[this](QChar key) { return scaleKeyPress(key); },
                [this] { return scaleKeyRelease(); }});
    }

    connect(ui_.imgOKOvr, &QAbstractButton::clicked, this, &DetailForm::imgOKOvr_Click);
}

void DetailForm::takeControls()
{
    controls_.take(ui_);
    // An empty name (first character zero) means the form has no scale field, and ui_.scale stays
    // null.
    if (*rules_.scale.name) {
        ui_.scale = controls_.require<QLineEdit>(rules_.scale.name);
    }
    for (const CountList& list : rules_.countLists) {
        ui_.countLists.push_back(controls_.require<QComboBox>(list.name));
    }
    // A name that appears in more than one rule list is inserted again under the same key.
    const auto takeOption = [this](const char* name) {
        ui_.options.insert(QString::fromLatin1(name), controls_.require<QAbstractButton>(name));
    };
    const auto takeList = [this](const char* name) {
        ui_.lists.insert(QString::fromLatin1(name), controls_.require<QComboBox>(name));
    };
    for (const char* option : rules_.givenOptions) {
        takeOption(option);
    }
    for (const OptionRule& rule : rules_.optionRules) {
        takeOption(rule.option);
    }
    for (const char* list : rules_.givenLists) {
        takeList(list);
    }
    for (const TextRule& rule : rules_.textRules) {
        takeList(rule.list);
    }
}

void DetailForm::Form_Load()
{
    // The count lists are filled at each load, after createControls has wired them.
    FillCountLists();
    adaptScreen(name(), window(), controls_, services_.display);
}

void DetailForm::FillCountLists()
{
    for (std::size_t i = 0; i < rules_.countLists.size(); ++i) {
        QComboBox* combo = ui_.countLists[i];
        // A maximum of 3 gives "0", "1", "2" and "3", so each item's index equals its number.
        for (int n = 0; n <= rules_.countLists[i].maximum; ++n) {
            combo->addItem(QString::number(n));
        }
        // Nothing is picked, so text() of such a list reads empty until the user picks.
        combo->setCurrentIndex(-1);
    }
}

QString DetailForm::translated(const char* text) const
{
    // The form's name is the translation context, so each form's texts are looked up on their own.
    return QCoreApplication::translate(name().toUtf8().constData(), text);
}

void DetailForm::scaleChanged(const QString& text)
{
    // Writing "0" fires textChanged again, which takes 0 as ScaleValue and so the low column.
    if (takeScaleText(rules_, answer_, text) == ScaleChange::OverHundred) {
        services_.dialogs.tell(tr("Do not enter the value greater than 100."), window());
        ui_.scale->setText(QStringLiteral("0"));
        ui_.scale->setFocus();
    }
}

bool DetailForm::scaleKeyPress(QChar key)
{
    QLineEdit* field = ui_.scale;
    if (scaleKeyPasses(rules_.scale.keys, field->text(), key)) {
        return true;
    }
    const QString refusal = translated(rules_.scale.refusal);
    // A false return refuses the key. DigitsOnceStarted clears the field before telling and puts
    // the focus back; DigitsOnly tells first, then clears.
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
    QLineEdit* field = ui_.scale;
    // On a false result the field is emptied, and the next change takes no number.
    if (scaleKeyReleaseAccepts(field->text())) {
        return true;
    }
    services_.dialogs.tell(tr("Please Type Number"), window());
    field->clear();
    return false;
}

void DetailForm::countPicked(const CountList& list, const QComboBox* combo, int index)
{
    bool isNumber = false;
    // The items are numbers, so every pick is graded; text that is no number changes nothing.
    const int picked = combo->itemText(index).toInt(&isNumber);
    if (isNumber) {
        takePickedCount(rules_, list.rule, answer_, picked);
    }
}

bool DetailForm::selected(const char* option) const
{
    // Every option the rules read was taken with the controls.
    return ui_.options.value(QString::fromLatin1(option))->isChecked();
}

QString DetailForm::text(const char* list) const
{
    // Every list the rules read was taken with the controls.
    return ui_.lists.value(QString::fromLatin1(list))->currentText();
}

void DetailForm::imgOKOvr_Click()
{
    // Only whether the result is empty matters here; the message shown is rules_.notGiven,
    // translated in this form's context.
    const QString notGiven = detailOk(rules_, answer_, *this);
    if (!notGiven.isEmpty()) {
        services_.dialogs.tell(translated(rules_.notGiven), window());
        return;
    }
    const int question = rules_.question;
    // A nonzero entry marks the question answered, and AllQuestionsAnswered checks exactly that.
    services_.session.QuestionAnswered[question] = static_cast<qint16>(question);
    // The graded column goes to frmMedicalDetails, which records it and the technique levels for
    // this question.
    forms().get<frmMedicalDetails>().AddToArray_special(
        answer_.SeverityColumn, static_cast<qint16>(question));
    // answer_ stays with the screen object, so the next opening starts from this grade.
    unload();
}
