/*
 * Keeps each user's work-break setting as one WorkBreaks row and their record of breaks as
 * BreakEvents rows, passing every value as a bound parameter of a Statement. A setting goes out
 * through write and comes back through settingOf, both following kSelected's column order, with
 * times of day as text in kTimeOfDay's shape and the on flag as "True" or "False". Events store
 * their kind by name and their moment through timeText, and between drops rows that do not read
 * back.
 */
#include "store/WorkBreakTable.h"

using namespace userTables;

namespace workBreakTable {
namespace {
// Zero-padded 24-hour text to the second, such as 09:05:00; QTime::fromString with this format
// gives an invalid time for text in any other shape.
const QString kTimeOfDay = QStringLiteral("HH:mm:ss");
// settingOf reads these columns by position and write binds them in this order, so the list, the
// offsets and the placeholders must change together.
const QString kSelected =
    QStringLiteral("BreaksOn,Days,FromTime,UntilTime,ActiveMinutes,ReliefMinutes,"
                   "PreventionMinutes,PreventionAt");

// A kind is stored as the name at index static_cast<int>(kind) and read back through indexOf, so
// kind 1 is stored as "taken"; reordering or renaming entries would misread rows already stored.
const QStringList& kindNames()
{
    // BreakKind order.
    static const QStringList names = {"offered", "taken", "skipped", "natural"};
    return names;
}

// A stored setting from the columns of kSelected starting at `first`; one out of range (written
// by hand, say) is none.
std::optional<WorkBreakSetting> settingOf(const QSqlQuery& row, int first)
{
    WorkBreakSetting setting;
    // Only the exact text True turns breaks on; anything else, "true" included, reads as off.
    setting.on = row.value(first).toString() == QLatin1String("True");
    setting.days = row.value(first + 1).toInt();
    setting.from = QTime::fromString(row.value(first + 2).toString(), kTimeOfDay);
    setting.until = QTime::fromString(row.value(first + 3).toString(), kTimeOfDay);
    setting.minutes = row.value(first + 4).toInt();
    setting.reliefMinutes = row.value(first + 5).toInt();
    setting.preventionMinutes = row.value(first + 6).toInt();
    setting.preventionAt = QTime::fromString(row.value(first + 7).toString(), kTimeOfDay);
    return setting.valid() ? std::optional(setting) : std::nullopt;
}
} // namespace

const Columns& columns()
{
    static const Columns columns = {{"UserName", "TEXT PRIMARY KEY NOT NULL"},
        {"BreaksOn", "TEXT NOT NULL"}, {"Days", "INTEGER NOT NULL"}, {"FromTime", "TEXT NOT NULL"},
        {"UntilTime", "TEXT NOT NULL"}, {"ActiveMinutes", "INTEGER NOT NULL"},
        {"ReliefMinutes", "INTEGER NOT NULL"}, {"PreventionMinutes", "INTEGER NOT NULL"},
        {"PreventionAt", "TEXT NOT NULL"}};
    return columns;
}

const Columns& eventColumns()
{
    static const Columns columns = {{"EventNo", "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {"UserName", "TEXT NOT NULL"}, {"At", "TEXT NOT NULL"}, {"Kind", "TEXT NOT NULL"}};
    return columns;
}

std::optional<WorkBreakSetting> read(
    const QString& connection, const QString& userName, ReadLog& reads)
{
    Statement find(connection,
        QStringLiteral("Select %1 from WorkBreaks where UserName=?").arg(kSelected),
        {text(userName)});
    reads.note(find);
    // A missing row gives the same none as a failed statement; the note made just before is what
    // tells them apart.
    if (!find.ok() || !find.query().next()) {
        return std::nullopt;
    }
    return settingOf(find.query(), 0);
}

bool write(const QString& connection, const QString& userName, const WorkBreakSetting& setting)
{
    // valid() is tested first, so a setting out of range never reaches the store; insert or
    // replace swaps the whole row keyed on UserName.
    return setting.valid() &&
        Statement(connection,
            QStringLiteral("Insert or replace into WorkBreaks (UserName,%1) values "
                           "(?,?,?,?,?,?,?,?,?)")
                .arg(kSelected),
            {text(userName), trueFalse(setting.on), setting.days, setting.from.toString(kTimeOfDay),
                setting.until.toString(kTimeOfDay), setting.minutes, setting.reliefMinutes,
                setting.preventionMinutes, setting.preventionAt.toString(kTimeOfDay)})
            .ok();
}

std::optional<QList<UserWorkBreaks>> turnedOn(const QString& connection)
{
    // The join leaves out settings whose user is no longer in Users.
    Statement select(connection,
        QStringLiteral("Select WorkBreaks.UserName,%1 from WorkBreaks "
                       "join Users on Users.UserName=WorkBreaks.UserName "
                       "where BreaksOn='True' order by WorkBreaks.UserName")
            .arg(kSelected),
        {});
    if (!select.ok()) {
        return std::nullopt;
    }
    QList<UserWorkBreaks> found;
    while (select.query().next()) {
        // A row that does not read is skipped rather than failing the whole list.
        const std::optional<WorkBreakSetting> setting = settingOf(select.query(), 1);
        if (setting) {
            found.append({select.query().value(0).toString(), *setting});
        }
    }
    return found;
}

bool note(const QString& connection, const QString& userName, const WorkBreakEvent& event)
{
    return event.at.isValid() &&
        Statement(connection,
            QStringLiteral("Insert into BreakEvents (UserName,At,Kind) values (?,?,?)"),
            {text(userName), timeText(event.at), kindNames()[static_cast<int>(event.kind)]})
            .ok();
}

std::optional<QList<WorkBreakEvent>> between(const QString& connection, const QString& userName,
    const QDateTime& from, const QDateTime& until)
{
    // The half-open range compares the stored text with timeText of the bounds, so it relies on
    // both having one shape; EventNo orders events at the same moment by insertion.
    Statement select(connection,
        QStringLiteral("Select At,Kind from BreakEvents where UserName=? and At>=? and At<? "
                       "order by At,EventNo"),
        {text(userName), timeText(from), timeText(until)});
    if (!select.ok()) {
        return std::nullopt;
    }
    QList<WorkBreakEvent> found;
    while (select.query().next()) {
        const QDateTime at = QDateTime::fromString(select.query().value(0).toString(), Qt::ISODate);
        const int kind = kindNames().indexOf(select.query().value(1).toString());
        if (at.isValid() && kind >= 0) {
            found.append({at, static_cast<BreakKind>(kind)});
        }
    }
    return found;
}

} // namespace workBreakTable
