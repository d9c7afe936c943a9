/*
 * Builds the printable progress report as a four-column sheet. reportRows first gathers every
 * line, in reading order, into a Rows list. It draws them from the figures already gathered for
 * the progress screen and from the account and journal stores. progressReport then makes a
 * GridContents with exactly that many rows, sets the column widths, and copies each line's texts
 * and boldness into its cells. A line with fewer than four texts leaves the remaining cells blank.
 */
#include "journal/ProgressReport.h"

#include <algorithm>

#include <QLocale>
#include <QCoreApplication>

#include "journal/Feeling.h"
#include "medical/AsanaNames.h"

namespace {
constexpr int kCols = 4;
// One width per column, in column order, handed to setColWidth.
constexpr double kWidths[kCols] = {2700, 3600, 900, 1800};
// The longest bar of the weeks' chart, for the week with the most time.
constexpr int kLongestBar = 24;
// How many ratings before and after the report lists, and how many names a line.
constexpr int kRatings = 10;
constexpr int kNamesALine = 3;

// The report's lines, gathered before the sheet is made to their number.
class Rows {
public:
    // A line's texts fill the columns from the left, and bold applies to every text of the line.
    struct Line {
        QStringList texts;
        bool bold = false;
    };

    void add(const QStringList& texts, bool bold = false) { lines_.append({texts, bold}); }
    // Each heading is preceded by a blank line, which keeps the sections apart on the sheet.
    void heading(const QString& text)
    {
        skip();
        add({text}, true);
    }
    void skip() { lines_.append(Line{}); }
    const QList<Line>& lines() const { return lines_; }

private:
    QList<Line> lines_;
};

// Falls back to the user name when there is no account record or both names are empty. simplified
// drops the space left by a missing first or last name.
QString fullName(AccountStore& accounts, const QString& userName)
{
    const std::optional<UserRecord> user = accounts.user(userName);
    const QString name = user
        ? QStringLiteral("%1 %2").arg(user->firstName, user->lastName).simplified()
        : QString();
    return name.isEmpty() ? userName : name;
}

// The techniques a level code allows and those it bars, by their catalogue names.
std::pair<QStringList, QStringList> prescription(AccountStore& accounts, const QString& userName)
{
    QStringList allowed;
    QStringList barred;
    if (const std::optional<StoredProgram> program = accounts.program(userName)) {
        // levels holds one level per technique, indexed from 0, while asanaName counts from 1.
        // Level 100 puts a technique under barred, 200 to 400 under allowed, and any other level
        // in neither list.
        for (int k = 1; k <= kTechniqueCount; ++k) {
            const int level = program->levels[static_cast<size_t>(k - 1)];
            if (level == 100) {
                barred << asanaName(k);
            } else if (level >= 200 && level <= 400) {
                allowed << asanaName(k);
            }
        }
    }
    return {allowed, barred};
}

// Puts kNamesALine names on a line, with the label only on the first: seven names make lines of 3,
// 3 and 1. An empty list still gets its label, with "none".
void addNames(Rows& report, const QString& what, const QStringList& names)
{
    if (names.isEmpty()) {
        report.add({what, QCoreApplication::translate("ProgressReport", "none")});
        return;
    }
    for (qsizetype first = 0; first < names.size(); first += kNamesALine) {
        report.add({first == 0 ? what : QString(),
            names.mid(first, kNamesALine).join(QStringLiteral(", "))});
    }
}

Rows reportRows(const ProgressFigures& figures, AccountStore& accounts, JournalStore& journal)
{
    Rows report;
    const PracticeCalendar& calendar = figures.calendar;
    report.add({QCoreApplication::translate("ProgressReport", "Practice report of %1")
                       .arg(fullName(accounts, figures.userName))},
        true);
    report.add({QCoreApplication::translate("ProgressReport", "User name"), figures.userName});
    report.add({QCoreApplication::translate("ProgressReport", "Period"),
        QCoreApplication::translate("ProgressReport", "%1 to %2 (the last %3 weeks)")
            .arg(QLocale().toString(calendar.first(), u"d MMMM yyyy"),
                QLocale().toString(calendar.today(), u"d MMMM yyyy"))
            .arg(PracticeCalendar::kWeeks)});

    report.heading(QCoreApplication::translate("ProgressReport", "Practice"));
    PracticeCalendar::Totals all;
    // most is the longest week in seconds, the scale of the chart below. all sums the twelve weeks
    // by seconds and practices only, which is all totalsText reads.
    int most = 0;
    for (int weeksAgo = 0; weeksAgo < PracticeCalendar::kWeeks; ++weeksAgo) {
        const PracticeCalendar::Totals week = calendar.week(weeksAgo);
        all.seconds += week.seconds;
        all.practices += week.practices;
        most = std::max(most, week.seconds);
    }
    report.add(
        {QCoreApplication::translate("ProgressReport", "This week"), totalsText(calendar.week(0))});
    report.add(
        {QCoreApplication::translate("ProgressReport", "Last week"), totalsText(calendar.week(1))});
    report.add({QCoreApplication::translate("ProgressReport", "The %1 weeks")
                    .arg(PracticeCalendar::kWeeks),
        totalsText(all)});
    report.add({QCoreApplication::translate("ProgressReport", "Learning schedule"),
        figures.schedule.days > 0 ? figures.schedule.text()
                                  : QCoreApplication::translate("ProgressReport", "none yet")});
    // Adds a second row under the schedule day, empty when there is no schedule.
    report.add({QString(), scheduleText(figures.schedule)});

    // To the second: a week of 37 seconds and one of 81 draw bars of their own lengths.
    report.heading(QCoreApplication::translate("ProgressReport", "Time each week"));
    // Oldest week first, so the chart reads down in time order.
    for (int weeksAgo = PracticeCalendar::kWeeks - 1; weeksAgo >= 0; --weeksAgo) {
        const PracticeCalendar::Totals week = calendar.week(weeksAgo);
        // Bars round up against the longest week. With most at 81 s, a week of 81 s gets 24, a
        // week of 37 s gets (888 + 80) / 81 = 11, and a week of 1 s still gets 1. A week of zero,
        // or no practice at all, draws none.
        const int bar = most > 0 ? (week.seconds * kLongestBar + most - 1) / most : 0;
        // The Monday is worked out as PracticeCalendar::week does, so each label matches the time
        // beside it.
        report.add({QCoreApplication::translate("ProgressReport", "Week of %1")
                        .arg(QLocale().toString(
                            calendar.today().addDays(
                                1 - calendar.today().dayOfWeek() - 7 * weeksAgo),
                            u"d MMM yyyy")),
            QString(bar, QChar(0x2588)), shortDuration(week.seconds)});
    }

    report.heading(QCoreApplication::translate(
        "ProgressReport", "How stressed, before and after (1 calm to 5 very stressed)"));
    // At most kRatings entries of this user are fetched, in the order feeling::trend gives them
    // back.
    const QList<JournalEntry> rated =
        feeling::trend(journal.latestRated(figures.userName, kRatings));
    if (rated.isEmpty()) {
        report.add({QCoreApplication::translate("ProgressReport", "No ratings yet.")});
    }
    // Before / after, a dash for a question not answered.
    const auto answer = [](int rating) {
        // feeling::given decides whether a rating was answered; an unanswered one prints a dash.
        return feeling::given(rating) > 0 ? QString::number(rating) : QStringLiteral("–");
    };
    for (const JournalEntry& entry : rated) {
        report.add({startedText(entry.startedAt), practiceName(entry),
            QStringLiteral("%1 / %2").arg(answer(entry.feelBefore), answer(entry.feelAfter))});
    }

    // Set only for a user with work breaks, as ProgressFigures describes.
    if (figures.breaks) {
        report.heading(QCoreApplication::translate("ProgressReport", "Work breaks this week"));
        report.add({QCoreApplication::translate("ProgressReport", "Breaks"),
            figures.breaks->countsText()});
        report.add({QCoreApplication::translate("ProgressReport", "Stress before → after"),
            figures.breaks->stressText()});
    }

    report.heading(
        QCoreApplication::translate("ProgressReport", "The techniques of the personal program"));
    // A user without a stored program gets "none" in both rows.
    const auto [allowed, barred] = prescription(accounts, figures.userName);
    addNames(report, QCoreApplication::translate("ProgressReport", "Allowed"), allowed);
    addNames(report, QCoreApplication::translate("ProgressReport", "Not allowed"), barred);

    // Every program and session the totals count, newest first, each once: the techniques of a
    // program are within its time.
    report.heading(QCoreApplication::translate("ProgressReport", "The practices of the %1 weeks")
                       .arg(PracticeCalendar::kWeeks));
    report.add({QCoreApplication::translate("ProgressReport", "Started"),
                   QCoreApplication::translate("ProgressReport", "Practice"),
                   QCoreApplication::translate("ProgressReport", "Heard"),
                   QCoreApplication::translate("ProgressReport", "Result")},
        true);
    const QList<JournalEntry>& practices = calendar.practices();
    // practices() is oldest first, so walking it backward lists the newest first.
    for (auto entry = practices.crbegin(); entry != practices.crend(); ++entry) {
        report.add({startedText(entry->startedAt), practiceName(*entry), heardText(entry->seconds),
            outcomeText(entry->outcome)});
    }
    return report;
}
} // namespace

GridContents progressReport(
    const ProgressFigures& figures, AccountStore& accounts, JournalStore& journal)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    // Row 0 holds the title, the first line reportRows adds, which is why its first cell gets the
    // larger font below.
    const QList<Rows::Line> lines = reportRows(figures, accounts, journal).lines();
    GridContents sheet(static_cast<int>(lines.size()), kCols, font);
    for (int col = 0; col < kCols; ++col) {
        sheet.setColWidth(col, kWidths[col]);
    }
    sheet.setSpill(true);
    for (int row = 0; row < sheet.rows(); ++row) {
        const Rows::Line& line = lines[row];
        // Texts past the fourth column are dropped.
        for (int col = 0; col < line.texts.size() && col < kCols; ++col) {
            GridCell& cell = sheet.at(row, col);
            cell.text = line.texts[col];
            if (line.bold) {
                cell.bold = true;
            }
        }
    }
    sheet.at(0, 0).fontSize = 12;
    return sheet;
}
