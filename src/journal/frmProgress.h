#pragma once

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QLabel>

#include "app/Forms.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "journal/ProgressReport.h"

class CalendarView;
class FeelingTrendView;
class QCheckBox;
class QTableWidget;
struct Services;

// The current user's progress: twelve weeks of practice as a calendar, this week and last, the
// day of the learning schedule reached with what it has left to learn, the latest practices, and
// how stressed the user felt before and after their latest programs and sessions;
// for a user who has work breaks, this week's breaks; it prints them, saves all of the user's data
// in a user file, and sets the user's reminders and work breaks.
class frmProgress : public Screen, public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmProgress.data();
    Holds holds() const override { return Holds::Program; }
    static constexpr int kLatest = 20;
    static constexpr int kTrendPairs = 10; // the practices rated, before or after, in the trend

    frmProgress(Forms& forms, Services& services);

protected:
    // The help's page on this screen, which leads to its reminders, user files and feelings.
    QString helpTopic() const override { return QStringLiteral("progress.htm"); }
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyUp(int key) override; // Esc closes the screen

private:
    // What the screen shows beside the figures.
    struct Shown {
        bool streak = false;
        bool askFeeling = true;
        QList<JournalEntry> rated; // newest first
    };
    // Reads the user's progress into figures_, waiting for the store while another program holds
    // it and the user chooses to; none when nothing is to be shown (what went wrong was told).
    std::optional<Shown> readProgress(const QString& user);
    void showLatest();
    void chkStreak_Toggled(bool on);
    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdReminders_Click();
    void cmdWorkBreaks_Click();
    // A setting as it is kept, for a box whose OK saves what it shows: `read` is read again while
    // another program holds the store and the user chooses to wait (or else to `leave` it); none
    // when the user does not wait, or when it cannot be read, which is told as `unreadable`.
    template <typename Setting>
    std::optional<Setting> keptSetting(const std::function<Setting()>& read,
        const std::function<ReadOutcome()>& reads, const QString& unreadable,
        const QString& leave);
    // This week's work breaks from the record and the journal `entries` about it; none for a
    // user who has no work breaks and had none this week.
    std::optional<BreakWeek> breakWeek(const QString& user, const QList<JournalEntry>& entries);

    // The controls the handlers use, taken once the design table has made them; the calendar,
    // the table of latest practices, the trend and the two options are the screen's own.
    struct Controls : ControlMembers {
        PRAVANTA_CONTROL(QLabel, lblUser);
        PRAVANTA_CONTROL(QLabel, lblThisWeek);
        PRAVANTA_CONTROL(QLabel, lblLastWeek);
        PRAVANTA_CONTROL(QLabel, lblScheduleDay);
        PRAVANTA_CONTROL(QLabel, lblNext);
        PRAVANTA_CONTROL(QLabel, lblStreak);
        PRAVANTA_CONTROL(QLabel, lblLatest);
        PRAVANTA_CONTROL(QAbstractButton, cmdPrint);
        PRAVANTA_CONTROL(QAbstractButton, cmdExport);
        PRAVANTA_CONTROL(QAbstractButton, cmdReminders);
        PRAVANTA_CONTROL(QAbstractButton, cmdWorkBreaks);
        PRAVANTA_CONTROL(QAbstractButton, cmdClose);
        CalendarView* picCalendar = nullptr;
        QTableWidget* tblLatest = nullptr;
        QCheckBox* chkStreak = nullptr;
        FeelingTrendView* picFeelings = nullptr;
        QCheckBox* chkAskFeeling = nullptr;
        QLabel* lblBreaks = nullptr;
    };

    Services& services_;
    DesignedControls controls_;
    Controls ui_{};
    std::optional<ProgressFigures> figures_; // while loaded
};
