#include "journal/frmProgress.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "app/ProgramRecord.h"
#include "app/Services.h"
#include "journal/CalendarView.h"
#include "journal/Progress.h"
#include "platform/CellGrid.h"
#include "platform/Twips.h"
#include "program/LearningSchedule.h"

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
    {.name = "cmdClose",
        .kind = K::Button,
        .left = 9360,
        .top = 7800,
        .width = 1200,
        .height = 420,
        .text = "Close"},
};

constexpr QRectF kCalendar(240, 600, 5640, 2640);
constexpr QRectF kLatestTable(240, 3660, 10320, 4020);
constexpr QRectF kStreak(6120, 2760, 2160, 300);

QString practiceName(const JournalEntry& entry)
{
    switch (entry.kind) {
    case JournalEntry::Kind::Program:
        return QObject::tr("Personal program");
    case JournalEntry::Kind::Technique:
        return QObject::tr("  %1 (in the program)").arg(entry.item);
    case JournalEntry::Kind::Relief:
        return QObject::tr("Relief session %1").arg(entry.item);
    case JournalEntry::Kind::Prevention:
        return QObject::tr("Prevention session %1").arg(entry.item);
    }
    return entry.item;
}

QString minutesSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString weekText(const char* which, const PracticeCalendar::Totals& totals)
{
    return QObject::tr("%1: %2 min in %3 %4")
        .arg(QString::fromLatin1(which))
        .arg(totals.minutes)
        .arg(totals.practices)
        .arg(totals.practices == 1 ? QObject::tr("session") : QObject::tr("sessions"));
}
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

    // Off until the user asks for it at each showing.
    auto* streak = new QCheckBox(tr("Show my streak"), window);
    streak->setObjectName(QStringLiteral("chkStreak"));
    twips::setGeometry(streak, kStreak, services_.display);
    connect(streak, &QCheckBox::toggled, this, &frmProgress::chkStreak_Toggled);

    connect(controls_.get<QAbstractButton>(QStringLiteral("cmdClose")), &QAbstractButton::clicked,
        this, &Screen::unload);
}

void frmProgress::Form_Load()
{
    const QString& user = services_.session.CurrentUserName;
    controls_.get<QLabel>(QStringLiteral("lblUser"))->setText(tr("Practice of %1").arg(user));
    const QDate today = services_.clock.today();
    const PracticeCalendar calendar(today,
        services_.users.journal(user, QDateTime(PracticeCalendar::firstDay(today), QTime()),
            QDateTime(today.addDays(1), QTime())));
    calendar_->setCalendar(calendar);
    const auto say = [this](const char* label, const QString& text) {
        auto* shown = controls_.get<QLabel>(QString::fromLatin1(label));
        shown->setText(text);
        shown->setAccessibleName(text);
    };
    say("lblThisWeek", weekText("This week", calendar.week(0)));
    say("lblLastWeek", weekText("Last week", calendar.week(1)));
    streak_ = calendar.streak();
    chkStreak_Toggled(false);
    showSchedule();
    showLatest();
}

void frmProgress::showSchedule()
{
    // The schedule as the program screen builds it, read off screen.
    Session copy = services_.session;
    LoadProgramRecord(copy);
    CellGrid schedule(30, 6, QFont(), services_.display);
    BuildScheduleGrid(schedule, PProgram(copy));
    const ScheduleProgress progress = scheduleProgress(scheduleDays(schedule),
        services_.users.endedItems(
            services_.session.CurrentUserName, JournalEntry::Kind::Technique));

    auto* day = controls_.get<QLabel>(QStringLiteral("lblScheduleDay"));
    auto* next = controls_.get<QLabel>(QStringLiteral("lblNext"));
    next->setWordWrap(true);
    if (progress.days == 0) {
        day->setText(tr("No learning schedule yet."));
        next->clear();
    } else {
        day->setText(tr("Learning schedule: %1").arg(progress.text()));
        next->setText(progress.allLearnt
                ? tr("Every technique of your schedule played to its end.")
                : tr("Next to learn: %1").arg(progress.next.join(QStringLiteral(", "))));
    }
    day->setAccessibleName(day->text());
    next->setAccessibleName(next->text());
}

void frmProgress::showLatest()
{
    const QList<JournalEntry> entries =
        services_.users.latestEntries(services_.session.CurrentUserName, kLatest);
    latest_->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const JournalEntry& entry = entries[row];
        const QStringList cells = {entry.startedAt.toString(QStringLiteral("ddd d MMM yyyy HH:mm")),
            practiceName(entry), minutesSeconds(entry.seconds),
            entry.outcome == JournalEntry::Outcome::Ended ? tr("Played to the end")
                                                          : tr("Stopped")};
        for (int col = 0; col < cells.size(); ++col) {
            latest_->setItem(row, col, new QTableWidgetItem(cells[col]));
        }
    }
    latest_->resizeColumnToContents(0);
    latest_->resizeColumnToContents(2);
    latest_->resizeColumnToContents(3);
}

void frmProgress::chkStreak_Toggled(bool on)
{
    auto* label = controls_.get<QLabel>(QStringLiteral("lblStreak"));
    label->setVisible(on);
    label->setText(streak_ == 1 ? tr("1 day in a row") : tr("%1 days in a row").arg(streak_));
    label->setAccessibleName(label->text());
}
