/*
 * The progress screen of the user logged in: createControls builds the controls from kDesign plus
 * the calendar, table, feeling trend and two check boxes made in code, Form_Load reads the user's
 * journal and preferences through readProgress and fills them, and the buttons print, save the
 * user's data or open the reminder box. figures_ holds what was read and is used by showLatest,
 * chkStreak_Toggled and cmdPrint_Click. It is set only when every read succeeded, and reset on a
 * failed read and on unload, so those methods rely on a Form_Load that kept the screen open.
 */
#include "journal/frmProgress.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "app/Services.h"
#include "app/StoreInUse.h"
#include "controls/ProgramLook.h"
#include "controls/Twips.h"
#include "journal/CalendarView.h"
#include "journal/Feeling.h"
#include "journal/FeelingTrendView.h"
#include "journal/Progress.h"
#include "journal/ProgressReport.h"
#include "journal/ReminderDialog.h"
#include "journal/UserTransfer.h"

namespace {
// The window's size in twips: at 15 twips a pixel (96 dpi) it is 720 by 560 pixels.
constexpr double kWidth = 10800;
constexpr double kHeight = 8400;

using namespace designRows;
// On a grid of 120 twips (8 pixels at 96 dpi): the heading, the calendar with the week's figures
// and the schedule beside it, the latest practices, the feeling trend, and the buttons.
// clang-format off
constexpr ControlDesign kDesign[] = {
    label("lblUser", {240, 240, 10320, 360}),
    label("lblThisWeek", {6120, 720, 4440, 300}).spoken(QT_TRANSLATE_NOOP("frmProgress", "This week")),
    label("lblLastWeek", {6120, 1080, 4440, 300}).spoken(QT_TRANSLATE_NOOP("frmProgress", "Last week")),
    label("lblScheduleDay", {6120, 1560, 4440, 300}).spoken(QT_TRANSLATE_NOOP("frmProgress", "Learning schedule")),
    label("lblNext", {6120, 1920, 4440, 720}).spoken(QT_TRANSLATE_NOOP("frmProgress", "Next to learn")),
    label("lblStreak", {8400, 2760, 2160, 300}).spoken(QT_TRANSLATE_NOOP("frmProgress", "Streak")),
    label("lblLatest", {240, 3480, 6000, 300}, QT_TRANSLATE_NOOP("frmProgress", "Latest practices")),
    button("cmdPrint", {240, 7800, 1320, 420}, QT_TRANSLATE_NOOP("frmProgress", "Print..."))
        .tip(QT_TRANSLATE_NOOP("frmProgress", "Print this progress, or save it as a PDF file.")).spoken(QT_TRANSLATE_NOOP("frmProgress", "Print...")),
    button("cmdExport", {1680, 7800, 1800, 420}, QT_TRANSLATE_NOOP("frmProgress", "Save my data..."))
        .tip(QT_TRANSLATE_NOOP("frmProgress", "Save all your data in one file, to keep or to take to another computer."))
        .spoken(QT_TRANSLATE_NOOP("frmProgress", "Save my data...")),
    button("cmdReminders", {3600, 7800, 1680, 420}, QT_TRANSLATE_NOOP("frmProgress", "Reminders..."))
        .tip(QT_TRANSLATE_NOOP("frmProgress", "Be reminded to practise on the days and at the time you choose.")).spoken(QT_TRANSLATE_NOOP("frmProgress", "Reminders...")),
    button("cmdClose", {9240, 7800, 1320, 420}, QT_TRANSLATE_NOOP("frmProgress", "Close")),
};
// clang-format on

constexpr QRectF kCalendar(240, 720, 5640, 2640);
// Places, in twips, of the controls made in code. The streak box shares the row at 2760 with
// lblStreak and ends at 8280, just left of the label at 8400.
constexpr QRectF kLatestTable(240, 3840, 10320, 2280);
constexpr QRectF kTrend(240, 6240, 6000, 1440);
constexpr QRectF kAskFeeling(6480, 6360, 4080, 300);
constexpr QRectF kStreak(6120, 2760, 2160, 300);

// The user's preference that shows the streak.
const QString kShowStreak = QStringLiteral("ShowStreak");

} // namespace

frmProgress::frmProgress(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmProgress::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Progress"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    // Smaller, it would cut off its buttons.
    window->setMinimumSize(window->size());
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);

    auto* calendar = new CalendarView(window);
    calendar->setObjectName(QStringLiteral("picCalendar"));
    twips::setGeometry(calendar, kCalendar, services_.display);
    ui_.picCalendar = calendar;

    // Four columns, one for each cell showLatest writes in a row. Only the practice column
    // stretches; the others are fitted to their text after filling.
    auto* latest = new QTableWidget(0, 4, window);
    latest->setObjectName(QStringLiteral("tblLatest"));
    latest->setAccessibleName(tr("Latest practices"));
    latest->setHorizontalHeaderLabels({tr("Started"), tr("Practice"), tr("Heard"), tr("Result")});
    latest->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    latest->verticalHeader()->hide();
    latest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    latest->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move within the table; Tab leaves it for the next control.
    latest->setTabKeyNavigation(false);
    twips::setGeometry(latest, kLatestTable, services_.display);
    ui_.tblLatest = latest;

    // Off unless the user has asked for it; the choice is kept with the user.
    auto* streak = new QCheckBox(tr("Show my streak"), window);
    streak->setObjectName(QStringLiteral("chkStreak"));
    twips::setGeometry(streak, kStreak, services_.display);
    // The preference is kept as the text "True" or "False", and readProgress shows the streak only
    // for exactly "True", so any other stored value leaves it off.
    connect(streak, &QCheckBox::toggled, this, [this](bool on) {
        services_.accounts.setPreference(services_.session.CurrentUserName, kShowStreak,
            on ? QStringLiteral("True") : QStringLiteral("False"));
        chkStreak_Toggled(on);
    });
    ui_.chkStreak = streak;

    auto* trend = new FeelingTrendView(window);
    trend->setObjectName(QStringLiteral("picFeelings"));
    twips::setGeometry(trend, kTrend, services_.display);
    ui_.picFeelings = trend;

    // On unless the user turns it off; kept with the user.
    auto* ask = new QCheckBox(tr("Ask how I feel"), window);
    ask->setObjectName(QStringLiteral("chkAskFeeling"));
    ask->setToolTip(tr("Before and after a program or a session, ask how stressed I feel."));
    twips::setGeometry(ask, kAskFeeling, services_.display);
    connect(ask, &QCheckBox::toggled, this, [this](bool on) {
        feeling::setAsked(services_.accounts, services_.session.CurrentUserName, on);
    });
    ui_.chkAskFeeling = ask;

    // By keyboard: the order the screen is read in, and Enter presses the button with the focus.
    QWidget* const order[] = {ui_.chkStreak, ui_.tblLatest, ui_.chkAskFeeling, ui_.cmdPrint,
        ui_.cmdExport, ui_.cmdReminders, ui_.cmdClose};
    // Links each control to the next: seven controls make six links, from chkStreak to cmdClose.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    programLook::dress(window);
    ui_.lblUser->setFont(programLook::headingFont());
    ui_.lblLatest->setFont(programLook::captionFont());

    connect(ui_.cmdClose, &QAbstractButton::clicked, this, &Screen::unload);
    connect(ui_.cmdPrint, &QAbstractButton::clicked, this, &frmProgress::cmdPrint_Click);
    connect(ui_.cmdExport, &QAbstractButton::clicked, this, &frmProgress::cmdExport_Click);
    connect(ui_.cmdReminders, &QAbstractButton::clicked, this, &frmProgress::cmdReminders_Click);
}

void frmProgress::Form_Load()
{
    const QString& user = services_.session.CurrentUserName;
    // readProgress fills figures_ and returns the preferences. Without a read that fully succeeded
    // the screen closes before anything is shown, since the lines below dereference figures_.
    const std::optional<Shown> shown = readProgress(user);
    if (!shown) {
        unload();
        return;
    }
    ui_.lblUser->setText(tr("Practice of %1").arg(user));
    ui_.picCalendar->setCalendar(figures_->calendar);
    const auto say = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->setAccessibleName(text);
    };
    // week(0) is the current week and week(1) the one before, as the labels' words say.
    say(ui_.lblThisWeek, tr("This week: %1").arg(totalsText(figures_->calendar.week(0))));
    say(ui_.lblLastWeek, tr("Last week: %1").arg(totalsText(figures_->calendar.week(1))));
    const ScheduleProgress& schedule = figures_->schedule;
    say(ui_.lblScheduleDay,
        schedule.days > 0 ? tr("Learning schedule: %1").arg(schedule.text())
                          : tr("No learning schedule yet."));
    ui_.lblNext->setWordWrap(true);
    say(ui_.lblNext, scheduleText(schedule));
    // With the signal blocked, setting the box does not write the preference back.
    // chkStreak_Toggled is therefore called directly, so that the label matches the box.
    const QSignalBlocker quiet(ui_.chkStreak);
    ui_.chkStreak->setChecked(shown->streak);
    chkStreak_Toggled(shown->streak);
    showLatest();
    ui_.picFeelings->setTrend(feeling::trend(shown->rated));
    // Blocked as well, so that showing the stored choice does not call feeling::setAsked to store
    // it again.
    const QSignalBlocker still(ui_.chkAskFeeling);
    ui_.chkAskFeeling->setChecked(shown->askFeeling);
}

std::optional<frmProgress::Shown> frmProgress::readProgress(const QString& user)
{
    const QDate today = services_.clock.today();
    JournalStore& journal = services_.journal;
    AccountStore& accounts = services_.accounts;
    // Reads made before, elsewhere, are not these.
    journal.journalReads();
    accounts.preferenceReads();
    for (;;) {
        // The first read tells whether the store can be read now; the rest follow only if it can.
        const QList<JournalEntry> weeks =
            journal.journal(user, QDateTime(PracticeCalendar::firstDay(today), QTime()),
                QDateTime(today.addDays(1), QTime()));
        // Only the week's read is judged here. When it is not Read, the remaining reads are
        // skipped.
        ReadOutcome reads = journal.journalReads();
        if (reads == ReadOutcome::Read) {
            figures_.emplace(ProgressFigures{user, PracticeCalendar(today, weeks),
                scheduleReached(services_.session, journal, user),
                journal.latestEntries(user, kLatest)});
            const Shown shown{accounts.preference(user, kShowStreak) == QLatin1String("True"),
                feeling::asked(accounts, user), journal.latestRated(user, kTrendPairs)};
            // The later journal reads and the preference reads are judged together. The greater of
            // the two outcomes in ReadOutcome's order stands for both, and only Read lets the
            // screen show.
            reads = std::max(journal.journalReads(), accounts.preferenceReads());
            if (reads == ReadOutcome::Read) {
                return shown;
            }
        }
        // What a read that failed gave back is not the user's practice: it is never shown.
        figures_.reset();
        // Failed ends at once with a message. Any other outcome asks retryStoreInUse whether to
        // try again, and trying again repeats every read from the week's onward.
        if (reads == ReadOutcome::Failed) {
            services_.dialogs.tell(
                tr("Your practice could not be read from the list of registered users."), window());
            return std::nullopt;
        }
        if (!retryStoreInUse(services_.dialogs, window(), tr("close your progress"))) {
            return std::nullopt;
        }
    }
}

// Escape closes the screen as Close does.
void frmProgress::Form_KeyUp(int key)
{
    if (key == Qt::Key_Escape) {
        unload();
    }
}

void frmProgress::Form_Unload()
{
    // A closed screen keeps none of the user's practice; the next Form_Load reads it afresh.
    figures_.reset();
}

void frmProgress::showLatest()
{
    const QList<JournalEntry>& entries = figures_->latest;
    // The row count is set first, so that setItem has a row for each entry. The table takes
    // ownership of each new item.
    ui_.tblLatest->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const JournalEntry& entry = entries[row];
        const QStringList cells = {startedText(entry.startedAt), practiceName(entry),
            heardText(entry.seconds), outcomeText(entry.outcome)};
        for (int col = 0; col < cells.size(); ++col) {
            ui_.tblLatest->setItem(row, col, new QTableWidgetItem(cells[col]));
        }
    }
    // Column 1, the practice, is left out because it stretches to fill the rest of the width.
    ui_.tblLatest->resizeColumnToContents(0);
    ui_.tblLatest->resizeColumnToContents(2);
    ui_.tblLatest->resizeColumnToContents(3);
}

void frmProgress::cmdPrint_Click()
{
    // The report is built from the figures read at load, not from a new read. Only Failed is
    // reported; any other outcome passes in silence.
    if (services_.printing.print(progressReport(*figures_, services_.accounts, services_.journal),
            window()) == Printing::Outcome::Failed) {
        services_.dialogs.tell(tr("The progress could not be printed."), window());
    }
}

void frmProgress::cmdExport_Click()
{
    // exportUser tells the user every outcome itself, so its result is not needed here.
    userTransfer::exportUser(
        services_.userFiles, services_.dialogs, services_.session.CurrentUserName, window());
}

void frmProgress::cmdReminders_Click()
{
    const QString user = services_.session.CurrentUserName;
    ReminderStore& settings = services_.reminderSettings;
    // Discards the outcome of earlier reads, so the loop below judges only the read of this user's
    // reminder.
    settings.reminderReads();
    ReminderSetting setting = settings.reminder(user);
    // The box shows the setting as it is kept, or does not open: its OK saves what it shows.
    for (ReadOutcome read = settings.reminderReads(); read != ReadOutcome::Read;
         read = settings.reminderReads()) {
        if (read == ReadOutcome::Failed) {
            services_.dialogs.tell(tr("Your reminder could not be read."), window());
            return;
        }
        if (!retryStoreInUse(services_.dialogs, window(), tr("leave your reminder as it is"))) {
            return;
        }
        // After a retry the setting is read again, and the loop judges that new read.
        setting = settings.reminder(user);
    }
    // open() returns at once. The setting is applied only when the box is accepted, and
    // applyReminder's text, empty when all went well, is told to the user.
    auto* dialog = new ReminderDialog(setting, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, user] {
        const QString problem =
            applyReminder(services_.reminderSettings, services_.reminders, user, dialog->setting());
        if (!problem.isEmpty()) {
            services_.dialogs.tell(problem, window());
        }
    });
    dialog->open();
}

void frmProgress::chkStreak_Toggled(bool on)
{
    ui_.lblStreak->setVisible(on);
    // The streak is computed even while the label is hidden, so the text is ready when the box is
    // turned on. A streak of 1 takes the singular wording; 0 or 5 give "0 days in a row" or "5
    // days in a row".
    const int streak = figures_->calendar.streak();
    ui_.lblStreak->setText(streak == 1 ? tr("1 day in a row") : tr("%1 days in a row").arg(streak));
    ui_.lblStreak->setAccessibleName(ui_.lblStreak->text());
}
