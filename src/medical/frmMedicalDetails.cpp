/*
 * Builds the medical questionnaire screen from constexpr design tables, records each option's
 * answer, and hands over to the detail forms and the next screens. design() expands kHeader,
 * kQuestions and kButtons once into the row list that DesignedControls makes widgets from;
 * createControls then walks kQuestions again to give each option its Tag and its question number.
 * Clicks go through optionClicked into answers_, which shares ruleTable_ with the screen, and
 * Form_Load fills that table. Detail forms report back through AddToArray_special, and Save checks
 * every question, then builds and keeps the prescription before moving to the program screen.
 */
#include "medical/frmMedicalDetails.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QAbstractButton>
#include <QFont>
#include <QLabel>

#include "app/CoursePages.h"
#include "app/PrescriptionKeeper.h"
#include "app/Services.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "layout/ScreenAdaptation.h"
#include "medical/AsanaNames.h"
#include "medical/frmBackache.h"
#include "medical/frmHeadache.h"
#include "medical/frmHeart.h"
#include "medical/frmHypertension.h"
#include "medical/frmSleep.h"

namespace {
// Design size of the window in twips; every Place below uses the same units, and createControls
// sizes the window from these two values.
constexpr double kWidth = 11880;
constexpr double kHeight = 7680;

using namespace designRows;

// Everything above the questions.
// clang-format off
constexpr ControlDesign kHeader[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    label("lblHeading", {720, 400, 10920, 460},
        QT_TRANSLATE_NOOP("frmMedicalDetails", "The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully "
        "select the option")),
    label("lblTopImages", {6600, 540, 5040, 240}, QT_TRANSLATE_NOOP("frmMedicalDetails", "  Home         Help          Credits            Exit")),
    label("Label1", {720, 900, 1200, 255}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Do you")),
    label("Label18", {6240, 780, 5400, 240}).spoken(QT_TRANSLATE_NOOP("frmMedicalDetails", "User name")),
};
// clang-format on

// One answer of a question: its option button and the rule-table column it reports (its Tag).
struct OptionDesign {
    // An empty name marks an unused slot; design() and createControls test its first character and
    // skip the slot.
    const char* name = "";
    const char* caption = "";
    const char* tag = "";
    double left = 0;
    // The defaults suit most options: top 50 inside the frame and width 1000; the "Sometimes"
    // captions pass a wider 1200.
    double top = 50;
    double width = 1000;
};

// One question: a frame holding its caption label and its options, and for the five graded
// questions a "Details" button with its note.
struct QuestionDesign {
    // Question number handed to the answer recorder with each option's Tag; for a graded question
    // it matches the detail form's rule question, e.g. 9 for sleep.
    int question;
    const char* frame;
    const char* label;
    const char* caption;
    double left;
    double top;
    // Questions with a Details button fill only the first slot; the other two stay default and
    // unnamed.
    std::array<OptionDesign, 3> options{};
    // Empty for questions without a Details button; note, noteText and detailsName are then never
    // read.
    const char* details = "";
    const char* note = "";
    const char* noteText = "";
    const char* detailsName = "";
};

// Left edges of the two question columns: questions 1 to 8 on the left and 9 to 16 on the right,
// sharing rows 0 to 7.
constexpr double kLeftColumn = 720;
constexpr double kRightColumn = 6240;
constexpr double kFirstRow = 1200;
constexpr double kRowStep = 720;
constexpr double kFrameWidth = 5400;
constexpr double kFrameHeight = 660;

// Top of a question's frame; e.g. row(3) = 1200 + 3 * 720 = 3360, and frames 660 high leave a gap
// of 60 between rows.
constexpr double row(int n)
{
    return kFirstRow + n * kRowStep;
}

// clang-format off
constexpr QuestionDesign kQuestions[] = {
    {1, "Frame1", "Label2", QT_TRANSLATE_NOOP("frmMedicalDetails", " 1. Become angry?"), kLeftColumn, row(0),
        {{{"OptAngry1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "2", 1800}, {"OptAngry2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "3", 2880, 50, 1200},
          {"OptAngry3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "4", 4080}}}},
    {2, "Frame2", "Label3", QT_TRANSLATE_NOOP("frmMedicalDetails", " 2. Have fear in mind?"), kLeftColumn, row(1),
        {{{"OptFear1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "5", 1800}, {"OptFear2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "6", 2880, 50, 1200},
          {"OptFear3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "7", 4080}}}},
    {3, "Frame3", "Label4", QT_TRANSLATE_NOOP("frmMedicalDetails", " 3. Shout unnecessarily?"), kLeftColumn, row(2),
        {{{"OptShout1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "8", 1800}, {"OptShout2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "9", 2880, 50, 1200},
          {"OptShout3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "10", 4080}}}},
    {4, "Frame4", "Label5", QT_TRANSLATE_NOOP("frmMedicalDetails", " 4. Blame others?"), kLeftColumn, row(3),
        {{{"OptBlame1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "11", 1800}, {"OptBlame2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "12", 2880, 50, 1200},
          {"OptBlame3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "13", 4080}}}},
    {5, "Frame5", "Label6", QT_TRANSLATE_NOOP("frmMedicalDetails", " 5. Feel tired?"), kLeftColumn, row(4),
        {{{"OptTired1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "14", 1800}, {"OptTired2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "15", 2880, 50, 1200},
          {"OptTired3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "16", 4080}}}},
    {6, "Frame6", "Label7", QT_TRANSLATE_NOOP("frmMedicalDetails", " 6. Feel uneasy?"), kLeftColumn, row(5),
        {{{"OptUneasy1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "17", 1800}, {"OptUneasy2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "18", 2880, 50, 1200},
          {"OptUneasy3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "19", 4080}}}},
    {7, "Frame7", "Label8", QT_TRANSLATE_NOOP("frmMedicalDetails", " 7. Concentrate?"), kLeftColumn, row(6),
        {{{"OptConcentrate1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sharp"), "20", 2040}, {"OptConcentrate2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Normal"), "21", 3120},
          {"OptConcentrate3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Poor"), "22", 4200}}}},
    {8, "Frame8", "Label9", QT_TRANSLATE_NOOP("frmMedicalDetails", " 8. Memorize?"), kLeftColumn, row(7),
        {{{"OptMemory1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sharp"), "23", 2040}, {"OptMemory2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Normal"), "24", 3120},
          {"OptMemory3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Poor"), "25", 4200}}}},
    {9, "Frame9", "Label10", QT_TRANSLATE_NOOP("frmMedicalDetails", " 9. Have Sound Sleep?"), kRightColumn, row(0),
        {{{"OptSleep3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "28", 1800}}},
        "cmdSleepDetails", "Label19", QT_TRANSLATE_NOOP("frmMedicalDetails", "If No Click Details"),
        QT_TRANSLATE_NOOP("frmMedicalDetails", "Sleep details")},
    {10, "Frame10", "Label11", QT_TRANSLATE_NOOP("frmMedicalDetails", " 10. Have Dreams in sleep?"), kRightColumn, row(1),
        {{{"OptDream1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "29", 1800}, {"OptDream2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Sometimes"), "30", 2880, 50, 1200},
          {"OptDream3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Always"), "31", 4080}}}},
    {11, "Frame11", "Label12", QT_TRANSLATE_NOOP("frmMedicalDetails", " 11. Have Backache ?"), kRightColumn, row(2),
        {{{"OptBackache1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "32", 1800}}},
        "cmdBachacheDet", "Label20", QT_TRANSLATE_NOOP("frmMedicalDetails", "If Yes Click Details"),
        QT_TRANSLATE_NOOP("frmMedicalDetails", "Backache details")},
    {12, "Frame12", "Label13", QT_TRANSLATE_NOOP("frmMedicalDetails", " 12. Have Headache?"), kRightColumn, row(3),
        {{{"OptHeadache1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "35", 1800}}},
        "cmbHeadacheDet", "Label21", QT_TRANSLATE_NOOP("frmMedicalDetails", "If Yes Click Details"),
        QT_TRANSLATE_NOOP("frmMedicalDetails", "Headache details")},
    {13, "Frame13", "Label14", QT_TRANSLATE_NOOP("frmMedicalDetails", " 13. Have Hypertension?"), kRightColumn, row(4),
        {{{"OptHypertension1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Never"), "38", 1800}}},
        "cmdHyperDet", "Label22", QT_TRANSLATE_NOOP("frmMedicalDetails", "If Yes Click Details"),
        QT_TRANSLATE_NOOP("frmMedicalDetails", "Hypertension details")},
    {14, "Frame14", "Label15", QT_TRANSLATE_NOOP("frmMedicalDetails", " 14. Any Surgery?"), kRightColumn, row(5),
        {{{"OptSurgery1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Before 6 months or no surgery"), "41", 1800, 50, 3480},
          {"OptSurgery2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Before 3 months"), "42", 1800, 340, 1800},
          {"OptSurgery3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Within 3 months"), "43", 3720, 340, 1680}}}},
    {15, "Frame15", "Label16", QT_TRANSLATE_NOOP("frmMedicalDetails", " 15. Heart Problem?"), kRightColumn, row(6),
        {{{"OptHeart1", QT_TRANSLATE_NOOP("frmMedicalDetails", "No"), "44", 1800}}},
        "cmdHeartDet", "Label23", QT_TRANSLATE_NOOP("frmMedicalDetails", "If Yes Click Details"),
        QT_TRANSLATE_NOOP("frmMedicalDetails", "Heart problem details")},
    {16, "Frame16", "Label17", QT_TRANSLATE_NOOP("frmMedicalDetails", " 16. Daily Schedule"), kRightColumn, row(7),
        {{{"OptSchedule1", QT_TRANSLATE_NOOP("frmMedicalDetails", "Less Busy"), "47", 1800, 50, 1080}, {"OptSchedule2", QT_TRANSLATE_NOOP("frmMedicalDetails", "Normal"), "48", 2880},
          {"OptSchedule3", QT_TRANSLATE_NOOP("frmMedicalDetails", "Very Busy"), "49", 4080, 50, 1200}}}},
};
// clang-format on

// Below the questions, then the top bar.
// clang-format off
constexpr ControlDesign kButtons[] = {
    pair("imgBack", "imgBackOvr", {8280, 7080, 1560, 420}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Back"))
        .tip(QT_TRANSLATE_NOOP("frmMedicalDetails", "Click Here To Edit General Details Form.")),
    pair("imgSave", "imgSaveOvr", {9960, 7080, 1560, 420}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Save")).tip(QT_TRANSLATE_NOOP("frmMedicalDetails", "Click Here To Save Medical Details.")),
    pair("imgHome", "imgHomeOvr", {6600, 120, 1140, 360}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Home")),
    pair("imghelp", "imgHelpOvr", {7860, 120, 1140, 360}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Help")),
    pair("imgCredits", "imgCreditsOvr", {9120, 120, 1140, 360}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Credits")),
    pair("imgExit", "imgExitOvr", {10380, 120, 1140, 360}, QT_TRANSLATE_NOOP("frmMedicalDetails", "Exit")),
};
// clang-format on

// The whole design table, in the screen's order: header, each question's frame with its
// contents, then the buttons.
const std::vector<ControlDesign>& design()
{
    // Built once, on the first call, and kept for the rest of the run, so every window made later
    // gets the same rows.
    static const std::vector<ControlDesign> rows = [] {
        std::vector<ControlDesign> all(std::begin(kHeader), std::end(kHeader));
        for (const QuestionDesign& q : kQuestions) {
            all.push_back(
                frame(q.frame, {q.left, q.top, kFrameWidth, kFrameHeight}).spoken(q.caption));
            // The small lefts and tops of this label and of the options below place them inside
            // the frame named by in().
            all.push_back(label(q.label, {60, 50, 1680, 560}, q.caption).in(q.frame));
            for (const OptionDesign& answer : q.options) {
                // Skips the unused option slots of the graded questions.
                if (*answer.name) {
                    const Place place{answer.left, answer.top, answer.width, 300};
                    all.push_back(option(answer.name, place, answer.caption).in(q.frame));
                }
            }
            // Only the five graded questions carry a Details button and its note, placed to the
            // right of their single option, which spans 1800 to 2800.
            if (*q.details) {
                all.push_back(button(q.details, {3000, 50, 720, 300},
                    QT_TRANSLATE_NOOP("frmMedicalDetails", "Details"))
                                  .in(q.frame)
                                  .spoken(q.detailsName));
                all.push_back(label(q.note, {3720, 80, 1680, 255}, q.noteText).in(q.frame));
            }
        }
        // The buttons go last, after every question's rows.
        all.insert(all.end(), std::begin(kButtons), std::end(kButtons));
        return all;
    }();
    return rows;
}
} // namespace

// answers_ gets the session and ruleTable_, so it reads the table this screen fills in Form_Load;
// ruleTable_ is declared before answers_ and so is constructed first.
frmMedicalDetails::frmMedicalDetails(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services),
      answers_(services.session, ruleTable_)
{
}

void frmMedicalDetails::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Medical Details"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    // The questions are laid out for an 8-point font.
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);
    // The font is set on the window first, so the controls made here inherit the 8-point size.
    controls_ = DesignedControls(window, design(), services_.display);
    // Fills the named members of ui_ from the made controls; every handler below uses them, so
    // this must come before the connects.
    controls_.take(ui_);

    for (const QuestionDesign& q : kQuestions) {
        for (const OptionDesign& answer : q.options) {
            if (!*answer.name) {
                continue;
            }
            auto* option = controls_.require<QAbstractButton>(answer.name);
            // optionClicked reads this Tag back as the rule-table column; e.g. OptFear2 reports
            // "6" for question 2.
            option->setProperty("Tag", QString::fromLatin1(answer.tag));
            connect(option, &QAbstractButton::clicked, this,
                [this, option, question = q.question] { optionClicked(option, question); });
        }
    }

    const auto onClick = [this](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    // Four detail forms open without blocking this screen; the hypertension form alone opens with
    // showModal.
    onClick(ui_.cmdSleepDetails, [this] { forms().get<frmSleep>().show(); });
    onClick(ui_.cmdBachacheDet, [this] { forms().get<frmBackache>().show(); });
    onClick(ui_.cmbHeadacheDet, [this] { forms().get<frmHeadache>().show(); });
    onClick(ui_.cmdHyperDet, [this] { forms().get<frmHypertension>().showModal(); });
    onClick(ui_.cmdHeartDet, [this] { forms().get<frmHeart>().show(); });
    onClick(ui_.imgSaveOvr, [this] { imgSaveOvr_Click(); });
    onClick(ui_.imgBackOvr, [this] { imgBackOvr_Click(); });
    onClick(ui_.imgHomeOvr, [this] { imgHomeOvr_Click(); });
    onClick(ui_.imgExitOvr, [this] { imgHomeOvr_Click(); });
    onClick(ui_.imgCreditsOvr, [this] { imgCreditsOvr_Click(); });
    onClick(ui_.imgHelpOvr, [this] { imgHelpOvr_Click(); });

    // The tab order is rebuilt from scratch each time the controls are made, keeping only widgets
    // that accept Tab focus, in the order controls_ lists them.
    tabOrder_.clear();
    for (QWidget* control : controls_.inOrder()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            tabOrder_.append(control);
        }
    }
    applyTabOrder();
}

void frmMedicalDetails::Form_Load()
{
    // Both labels start hidden; the small-display layout shows them again when adaptScreen applies
    // it.
    ui_.lblTopImages->hide();
    ui_.lblHeading->hide();
    ui_.Label18->setText(services_.session.CurrentUserName);
    // Filled on every load, so answers_ has the table for any answer recorded afterwards,
    // including a detail form's.
    LoadRuleTable(ruleTable_, services_.courseFiles());
    LoadAsanaNames(services_.session);
    adaptScreen(name(), window(), controls_, services_.display);
}

void frmMedicalDetails::Form_Unload()
{
    // The detail forms answer this questionnaire and close with it.
    for (const char* form : {frmSleep::kName, frmBackache::kName, frmHeadache::kName,
             frmHypertension::kName, frmHeart::kName}) {
        // Only forms already loaded are unloaded; the list names each detail form this screen
        // opens.
        forms().unloadIfLoaded(QString::fromLatin1(form));
    }
}

void frmMedicalDetails::AddToArray_special(qint16 column, qint16 question)
{
    load();
    answers_.AddToArray_special(column, question);
    // When loading does not leave the screen loaded, the answer is still recorded but there are no
    // options to clear.
    if (!isLoaded()) {
        return;
    }
    // The detail form's grade is the question's answer now: an option clicked before it no
    // longer shows selected. Clicking it again answers the question with it again.
    for (const QuestionDesign& q : kQuestions) {
        if (q.question != question) {
            continue;
        }
        for (const OptionDesign& answer : q.options) {
            if (*answer.name) {
                auto* option = controls_.require<QAbstractButton>(answer.name);
                // Qt does not let a checked auto-exclusive button be unchecked directly, so
                // exclusivity is switched off around setChecked(false) and back on after.
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
            }
        }
    }
}

void frmMedicalDetails::optionClicked(QAbstractButton* option, int question)
{
    // Each click goes to answers_, so a later click in the same question records that question
    // again with the new Tag.
    answers_.recordOption(option->property("Tag").toString(), question);

    // After the first question the keyboard goes on to the second.
    if (option == ui_.OptAngry1) {
        // Index 2 makes the chosen control third in the tab order: a checked OptAngry1 puts
        // OptFear1 there, an unchecked one puts OptAngry2 there.
        setTabIndex(option->isChecked() ? ui_.OptFear1 : ui_.OptAngry2, 2);
    } else if (option == ui_.OptAngry3 && option->isChecked()) {
        setTabIndex(ui_.OptFear1, 2);
    }
}

void frmMedicalDetails::setTabIndex(QWidget* control, int index)
{
    // Removing first keeps the control from appearing twice; the clamp lets an index past the end
    // append it, e.g. index 2 in a one-entry list becomes 1.
    tabOrder_.removeAll(control);
    tabOrder_.insert(std::clamp<qsizetype>(index, 0, tabOrder_.size()), control);
    applyTabOrder();
}

void frmMedicalDetails::applyTabOrder()
{
    // Chains each neighbour pair, so Tab from entry i-1 goes to entry i; with fewer than two
    // entries nothing is set.
    for (qsizetype i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
}

void frmMedicalDetails::imgSaveOvr_Click()
{
    Session& session = services_.session;
    // Set before the check: a save stopped by an unanswered question still counts.
    session.MedicalDetailsSaved = true;
    if (!AllQuestionsAnswered(session, services_.dialogs, window())) {
        return;
    }
    forms().show(screens::frmWelcome);
    // The prescription takes the session's minimum levels and today's date from services_.clock.
    fillPrescriptionRows(session, minimumLevels(session), services_.clock.today());
    // The user's program is kept, so a returning user gets it back.
    if (PrescriptionKeeper* keeper = forms().find<PrescriptionKeeper>()) {
        keeper->savePrescription();
    }
    // Background music is stopped only when it is off for the session and a player has already
    // been made.
    if (!session.BgMusicOn) {
        if (MediaPlayer* music = services_.media.backgroundIfMade()) {
            music->Stop();
        }
    }
    unload();
    // Set after unload() and before showAndFocus, so the program screen finds the flag when it is
    // shown.
    session.FreshPrescription = true;
    showAndFocus(screens::frmPProgram);
}

void frmMedicalDetails::imgBackOvr_Click()
{
    // The target is shown before this screen hides, and hide() is used rather than unload(), so
    // Form_Unload does not run and loaded detail forms stay loaded.
    showAndFocus(screens::frmGeneralDetails);
    hide();
}

void frmMedicalDetails::imgHomeOvr_Click()
{
    // Unloads before the login screen is shown; the Exit picture is wired to this same handler.
    unload();
    forms().show(screens::frmLogin);
}

void frmMedicalDetails::imgHelpOvr_Click()
{
    // The help file at its page on this questionnaire.
    services_.showHelp(helpTopic(), window());
}

void frmMedicalDetails::imgCreditsOvr_Click()
{
    // Credits show only when a CoursePages form is found; otherwise the click does nothing.
    if (CoursePages* pages = forms().find<CoursePages>()) {
        pages->showCredits();
    }
}

void frmMedicalDetails::showAndFocus(QLatin1StringView name)
{
    // Focus is set only when show reports success.
    if (forms().show(name)) {
        forms().screen(name).setFocus();
    }
}
