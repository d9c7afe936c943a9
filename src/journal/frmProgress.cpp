#include "journal/frmProgress.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "app/Services.h"
#include "journal/CalendarView.h"
#include "journal/Feeling.h"
#include "journal/FeelingTrendView.h"
#include "journal/Progress.h"
#include "journal/ProgressReport.h"
#include "journal/UserTransfer.h"
#include "platform/Twips.h"
#include "journal/ReminderDialog.h"

namespace {
constexpr double kWidth = 10800;
constexpr double kHeight = 8400;

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "lblUser", .kind = K::Label, .left = 240, .top = 180, .width = 10320, .height = 300},
    {.name = "lblThisWeek",
        .kind = K::Label,
        .left = 6120,
        .top = 660,
        .width = 4440,
        .height = 300,
        .accessibleName = "This week"},
    {.name = "lblLastWeek",
        .kind = K::Label,
        .left = 6120,
        .top = 1020,
        .width = 4440,
        .height = 300,
        .accessibleName = "Last week"},
    {.name = "lblScheduleDay",
        .kind = K::Label,
        .left = 6120,
        .top = 1500,
        .width = 4440,
        .height = 300,
        .accessibleName = "Learning schedule"},
    {.name = "lblNext",
        .kind = K::Label,
        .left = 6120,
        .top = 1860,
        .width = 4440,
        .height = 780,
        .accessibleName = "Next to learn"},
    {.name = "lblStreak",
        .kind = K::Label,
        .left = 8400,
        .top = 2760,
        .width = 2160,
        .height = 300,
        .accessibleName = "Streak"},
    {.name = "lblLatest",
        .kind = K::Label,
        .left = 240,
        .top = 3360,
        .width = 6000,
        .height = 300,
        .text = "Latest practices"},
    {.name = "cmdPrint",
        .kind = K::Button,
        .left = 240,
        .top = 7800,
        .width = 1200,
        .height = 420,
        .text = "Print...",
        .toolTip = "Print this progress, or save it as a PDF file."},
    {.name = "cmdExport",
        .kind = K::Button,
        .left = 1560,
        .top = 7800,
        .width = 1800,
        .height = 420,
        .text = "Save my data...",
        .toolTip = "Save all your data in one file, to keep or to take to another computer."},
    {.name = "cmdReminders",
        .kind = K::Button,
        .left = 3480,
        .top = 7800,
        .width = 1560,
        .height = 420,
        .text = "Reminders...",
        .toolTip = "Be reminded to practise on the days and at the time you choose."},
    {.name = "cmdClose",
        .kind = K::Button,
        .left = 9360,
        .top = 7800,
        .width = 1200,
        .height = 420,
        .text = "Close"},
};

constexpr QRectF kCalendar(240, 600, 5640, 2640);
constexpr QRectF kLatestTable(240, 3660, 10320, 2760);
constexpr QRectF kTrend(240, 6540, 6000, 1140);
constexpr QRectF kAskFeeling(6480, 6540, 4080, 300);
constexpr QRectF kStreak(6120, 2760, 2160, 300);

// The user's preference that shows the streak.
const QString kShowStreak = QStringLiteral("ShowStreak");

} // namespace

frmProgress::frmProgress(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(Name)), services_(services)
{
}

void frmProgress::createControls(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Progress"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);

    calendar_ = new CalendarView(window);
    calendar_->setObjectName(QStringLiteral("picCalendar"));
    twips::setGeometry(calendar_, kCalendar, services_.display);

    latest_ = new QTableWidget(0, 4, window);
    latest_->setObjectName(QStringLiteral("tblLatest"));
    latest_->setAccessibleName(tr("Latest practices"));
    latest_->setHorizontalHeaderLabels({tr("Started"), tr("Practice"), tr("Heard"), tr("Result")});
    latest_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    latest_->verticalHeader()->hide();
    latest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    latest_->setSelectionBehavior(QAbstractItemView::SelectRows);
    twips::setGeometry(latest_, kLatestTable, services_.display);

    // Off unless the user has asked for it; the choice is kept with the user.
    auto* streak = new QCheckBox(tr("Show my streak"), window);
    streak->setObjectName(QStringLiteral("chkStreak"));
    twips::setGeometry(streak, kStreak, services_.display);
    connect(streak, &QCheckBox::toggled, this, [this](bool on) {
        services_.users.setPreference(services_.session.CurrentUserName, kShowStreak,
            on ? QStringLiteral("True") : QStringLiteral("False"));
        chkStreak_Toggled(on);
    });

    trend_ = new FeelingTrendView(window);
    trend_->setObjectName(QStringLiteral("picFeelings"));
    twips::setGeometry(trend_, kTrend, services_.display);

    // On unless the user turns it off; kept with the user.
    auto* ask = new QCheckBox(tr("Ask how I feel"), window);
    ask->setObjectName(QStringLiteral("chkAskFeeling"));
    ask->setToolTip(tr("Before and after a program or a session, ask how stressed I feel."));
    twips::setGeometry(ask, kAskFeeling, services_.display);
    connect(ask, &QCheckBox::toggled, this, [this](bool on) {
        feeling::setAsked(services_.users, services_.session.CurrentUserName, on);
    });

    connect(controls_.get<QAbstractButton>(QStringLiteral("cmdClose")), &QAbstractButton::clicked,
        this, &Screen::unload);
    connect(controls_.get<QAbstractButton>(QStringLiteral("cmdPrint")), &QAbstractButton::clicked,
        this, &frmProgress::cmdPrint_Click);
    connect(controls_.get<QAbstractButton>(QStringLiteral("cmdExport")), &QAbstractButton::clicked,
        this, &frmProgress::cmdExport_Click);
    connect(controls_.get<QAbstractButton>(QStringLiteral("cmdReminders")),
        &QAbstractButton::clicked, this, &frmProgress::cmdReminders_Click);
}

void frmProgress::Form_Load()
{
    const QString& user = services_.session.CurrentUserName;
    const QDate today = services_.clock.today();
    figures_.emplace(ProgressFigures{user,
        PracticeCalendar(today,
            services_.users.journal(user, QDateTime(PracticeCalendar::firstDay(today), QTime()),
                QDateTime(today.addDays(1), QTime()))),
        scheduleReached(services_.session, services_.users, user),
        services_.users.latestEntries(user, kLatest)});

    controls_.get<QLabel>(QStringLiteral("lblUser"))->setText(tr("Practice of %1").arg(user));
    calendar_->setCalendar(figures_->calendar);
    const auto say = [this](const char* label, const QString& text) {
        auto* shown = controls_.get<QLabel>(QString::fromLatin1(label));
        shown->setText(text);
        shown->setAccessibleName(text);
    };
    say("lblThisWeek", tr("This week: %1").arg(totalsText(figures_->calendar.week(0))));
    say("lblLastWeek", tr("Last week: %1").arg(totalsText(figures_->calendar.week(1))));
    const ScheduleProgress& schedule = figures_->schedule;
    say("lblScheduleDay",
        schedule.days > 0 ? tr("Learning schedule: %1").arg(schedule.text())
                          : tr("No learning schedule yet."));
    controls_.get<QLabel>(QStringLiteral("lblNext"))->setWordWrap(true);
    say("lblNext", scheduleText(schedule));
    const bool streak = services_.users.preference(user, kShowStreak) == QLatin1String("True");
    auto* option = control<QCheckBox>(QStringLiteral("chkStreak"));
    const QSignalBlocker quiet(option);
    option->setChecked(streak);
    chkStreak_Toggled(streak);
    showLatest();
    trend_->setTrend(feeling::trend(services_.users.latestRated(user, kTrendPairs)));
    auto* ask = control<QCheckBox>(QStringLiteral("chkAskFeeling"));
    const QSignalBlocker still(ask);
    ask->setChecked(feeling::asked(services_.users, user));
}

void frmProgress::Form_Unload()
{
    figures_.reset();
}

void frmProgress::showLatest()
{
    const QList<JournalEntry>& entries = figures_->latest;
    latest_->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const JournalEntry& entry = entries[row];
        const QStringList cells = {startedText(entry.startedAt), practiceName(entry),
            heardText(entry.seconds), outcomeText(entry.outcome)};
        for (int col = 0; col < cells.size(); ++col) {
            latest_->setItem(row, col, new QTableWidgetItem(cells[col]));
        }
    }
    latest_->resizeColumnToContents(0);
    latest_->resizeColumnToContents(2);
    latest_->resizeColumnToContents(3);
}

void frmProgress::cmdPrint_Click()
{
    if (services_.printing.print(progressReport(*figures_), window()) ==
        Printing::Outcome::Failed) {
        services_.dialogs.tell(tr("The progress could not be printed."), window());
    }
}

void frmProgress::cmdExport_Click()
{
    userTransfer::exportUser(
        services_.users, services_.dialogs, services_.session.CurrentUserName, window());
}

void frmProgress::cmdReminders_Click()
{
    const QString user = services_.session.CurrentUserName;
    auto* dialog = new ReminderDialog(services_.users.reminder(user), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, user] {
        const QString problem =
            applyReminder(services_.users, services_.reminders, user, dialog->setting());
        if (!problem.isEmpty()) {
            services_.dialogs.tell(problem, window());
        }
    });
    dialog->open();
}

void frmProgress::chkStreak_Toggled(bool on)
{
    auto* label = controls_.get<QLabel>(QStringLiteral("lblStreak"));
    label->setVisible(on);
    const int streak = figures_->calendar.streak();
    label->setText(streak == 1 ? tr("1 day in a row") : tr("%1 days in a row").arg(streak));
    label->setAccessibleName(label->text());
}
