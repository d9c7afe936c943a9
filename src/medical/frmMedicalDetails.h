#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPointer>

#include "app/DesignedScreen.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "medical/Prescription.h"
#include "medical/RuleTable.h"

struct Services;

// The controls the handlers use, taken once the design table has made them.
struct frmMedicalDetailsControls : ControlMembers {
    PRAVANTA_CONTROL(QWidget, lblTopImages);
    PRAVANTA_CONTROL(QWidget, lblHeading);
    PRAVANTA_CONTROL(QLabel, Label18);
    PRAVANTA_CONTROL(QAbstractButton, OptAngry1);
    PRAVANTA_CONTROL(QAbstractButton, OptAngry2);
    PRAVANTA_CONTROL(QAbstractButton, OptAngry3);
    PRAVANTA_CONTROL(QAbstractButton, OptFear1);
    PRAVANTA_CONTROL(QAbstractButton, cmdSleepDetails);
    PRAVANTA_CONTROL(QAbstractButton, cmdBachacheDet);
    PRAVANTA_CONTROL(QAbstractButton, cmbHeadacheDet);
    PRAVANTA_CONTROL(QAbstractButton, cmdHyperDet);
    PRAVANTA_CONTROL(QAbstractButton, cmdHeartDet);
    PRAVANTA_CONTROL(QAbstractButton, imgSaveOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgBackOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgHomeOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgCreditsOvr);
    PRAVANTA_CONTROL(QAbstractButton, imgHelpOvr);
};

// The medical history questionnaire: sixteen questions whose answers decide what the user may
// practise. Every option records its answer at once; five questions are graded by a detail form.
// Save computes the prescription and hands over to the personal program.
class frmMedicalDetails : public DesignedScreen<frmMedicalDetailsControls>, public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmMedicalDetails.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;
    Holds holds() const override { return Holds::Program; }

    frmMedicalDetails(Forms& forms, Services& services);

    // A detail form's graded answer to `question` (the form has marked the question answered).
    // Loads the screen first, so the rule table is there even after the screen was closed.
    void AddToArray_special(qint16 column, qint16 question);

protected:
    QString helpTopic() const override { return QStringLiteral("questionnaire.htm"); }
    void setUpControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void optionClicked(QAbstractButton* option, int question);
    void imgSaveOvr_Click();
    void imgBackOvr_Click();
    void imgHomeOvr_Click();
    void imgCreditsOvr_Click();
    void imgHelpOvr_Click();
    void showAndFocus(QLatin1StringView name);

    // Moves a control to position `index` of the tab order; the others close up behind it.
    void setTabIndex(QWidget* control, int index);
    void applyTabOrder();

    RuleTable ruleTable_;
    AnswerRecorder answers_;
    QList<QPointer<QWidget>> tabOrder_;
};
