#include "store/Schema.h"

#include <algorithm>
#include <iterator>

#include "store/Sql.h"
#include "store/UserRecords.h"

namespace schema {
namespace {
// A column as written in tables(), as plain literals, before since() gives it a version.
struct Declared {
    const char* name;
    const char* type;
};

// The columns a version brought.
QList<Column> since(int version, std::initializer_list<Declared> declared)
{
    QList<Column> columns;
    for (const Declared& column : declared) {
        columns.append(
            {QString::fromLatin1(column.name), QString::fromLatin1(column.type), version});
    }
    return columns;
}

// A column of that type for each name.
template <size_t Count>
QList<Column> each(int version, const std::array<const char*, Count>& names, const char* type)
{
    QList<Column> columns;
    for (const char* name : names) {
        columns.append({QString::fromLatin1(name), QString::fromLatin1(type), version});
    }
    return columns;
}

// Joins the columns as "name type" pairs with commas (for example "UserName TEXT NOT NULL,Name
// TEXT NOT NULL"), which becomes the body of a create statement; an empty list gives an empty
// string.
QString declared(const QList<Column>& columns)
{
    QStringList declared;
    for (const Column& column : columns) {
        declared << column.name + QLatin1Char(' ') + column.type;
    }
    return declared.join(QLatin1Char(','));
}

// Keeps, in their declared order, only the columns whose version is exactly `version`: for
// Journal, version 3 gives FeelBefore and FeelAfter and version 2 gives none.
QList<Column> ofVersion(const Table& table, int version)
{
    QList<Column> columns;
    std::ranges::copy_if(table.columns, std::back_inserter(columns),
        [version](const Column& column) { return column.version == version; });
    return columns;
}

// The lower-case names of the table's columns in the file; none when it has no such table.
std::optional<QStringList> columnsFound(
    const QString& connection, const QString& table, QSqlError& error)
{
    userTables::Statement info(connection, QStringLiteral("PRAGMA table_info(%1)").arg(table), {});
    if (!info.ok()) {
        error = info.error();
        return std::nullopt;
    }
    QStringList found;
    while (info.query().next()) {
        // Column 1 of table_info is the column's name. It is lowered so that a column named in
        // another case still matches, since SQLite column names ignore case.
        found << info.query().value(1).toString().toLower();
    }
    return found;
}
} // namespace

// The list is built once, on the first call. A table's version is that of its first column, so
// each table's first since() must carry the version that made it. The third field is a key over
// several columns (as on Preferences), and the fourth field holds indexes.
const QList<Table>& tables()
{
    // clang-format off
    static const QList<Table> tables = {
        {"Users", since(0, {{"UserNo", "INTEGER"}, {"UserName", "TEXT PRIMARY KEY NOT NULL"},
            {"Password", "TEXT"}, {"FirstName", "TEXT"}, {"LastName", "TEXT"},
            {"RegisteredOn", "TEXT"}, {"BirthDate", "TEXT"}, {"Gender", "TEXT"},
            {"Vehicle", "TEXT"}, {"WorkingPosition", "TEXT"}, {"TravelTime", "REAL"},
            {"Pollution", "TEXT"}, {"Exercise", "TEXT"}, {"MentalStrain", "TEXT"},
            {"BgMusic", "TEXT"}, {"BgMusicClip", "TEXT"}, {"BgMusicClipName", "TEXT"}})},
        {"UserAsana", since(0, {{"UserName", "TEXT PRIMARY KEY NOT NULL"}, {"CreatedOn", "TEXT"}}) +
            each(0, kTechniqueColumns, "INTEGER")},
        {"QuestionIndex", since(0, {{"UserName", "TEXT PRIMARY KEY NOT NULL"}}) +
            each(0, kAnswerColumns, "INTEGER")},
        // The practice journal, and how stressed the user felt before and after.
        {"Journal", since(1, {{"EntryNo", "INTEGER PRIMARY KEY AUTOINCREMENT"},
            {"UserName", "TEXT NOT NULL"}, {"Kind", "TEXT NOT NULL"}, {"Item", "TEXT NOT NULL"},
            {"StartedAt", "TEXT NOT NULL"}, {"Seconds", "INTEGER NOT NULL"},
            {"Outcome", "TEXT NOT NULL"}}) +
            since(3, {{"FeelBefore", "INTEGER NOT NULL DEFAULT 0"},
                {"FeelAfter", "INTEGER NOT NULL DEFAULT 0"}}),
            {}, {{"JournalByUser", "UserName,StartedAt"}}},
        // Each user's preferences, by name.
        {"Preferences", since(2, {{"UserName", "TEXT NOT NULL"}, {"Name", "TEXT NOT NULL"},
            {"Value", "TEXT NOT NULL"}}), "UserName,Name"},
        // Each user's reminder setting.
        {"Reminders", since(4, {{"UserName", "TEXT PRIMARY KEY NOT NULL"},
            {"RemindersOn", "TEXT NOT NULL"}, {"Days", "INTEGER NOT NULL"},
            {"At", "TEXT NOT NULL"}})},
        // Each user's work breaks.
        {"WorkBreaks", since(5, {{"UserName", "TEXT PRIMARY KEY NOT NULL"},
            {"BreaksOn", "TEXT NOT NULL"}, {"Days", "INTEGER NOT NULL"},
            {"FromTime", "TEXT NOT NULL"}, {"UntilTime", "TEXT NOT NULL"},
            {"ActiveMinutes", "INTEGER NOT NULL"}, {"ReliefMinutes", "INTEGER NOT NULL"},
            {"PreventionMinutes", "INTEGER NOT NULL"}, {"PreventionAt", "TEXT NOT NULL"}})},
        // Each user's record of breaks: offered, taken, skipped, natural.
        {"BreakEvents", since(6, {{"EventNo", "INTEGER PRIMARY KEY AUTOINCREMENT"},
            {"UserName", "TEXT NOT NULL"}, {"At", "TEXT NOT NULL"}, {"Kind", "TEXT NOT NULL"}}),
            {}, {{"BreakEventsByUser", "UserName,At"}}},
    };
    // clang-format on
    return tables;
}

// Finds the table by comparing against Table::name and gives its column names as declared, case
// kept.
QStringList columnNames(const QString& table)
{
    QStringList names;
    const auto found = std::ranges::find(tables(), table, &Table::name);
    for (const Column& column : found->columns) {
        names << column.name;
    }
    return names;
}

// A table made by this version gets one create statement with all of that version's columns, its
// key and its indexes, each marked "if not exists" so that a file which already has them is left
// alone. A table made earlier gets an alter statement for each of this version's columns the file
// does not yet have. For example, step(connection, 3) creates nothing and adds Journal's
// FeelBefore and FeelAfter unless they are already there.
QStringList step(const QString& connection, int version)
{
    QStringList statements;
    for (const Table& table : tables()) {
        if (table.version() == version) {
            QString columns = declared(ofVersion(table, version));
            if (!table.key.isEmpty()) {
                columns += QStringLiteral(",PRIMARY KEY (%1)").arg(table.key);
            }
            statements
                << QStringLiteral("Create table if not exists %1 (%2)").arg(table.name, columns);
            for (const Index& index : table.indexes) {
                statements << QStringLiteral("Create index if not exists %1 on %2 (%3)")
                                  .arg(index.name, table.name, index.columns);
            }
            // The create statement already holds every column of this version, so no alter is
            // needed for them.
            continue;
        }
        const QList<Column> added = ofVersion(table, version);
        // A table made by a later step does not exist yet. A version that brought nothing to this
        // table needs no read of the file at all.
        if (table.version() > version || added.isEmpty()) {
            continue;
        }
        // A file that has some of them (added by hand, say) gets the rest.
        QSqlError unread;
        // A read that failed counts as finding no columns, so each of this version's columns gets
        // an alter statement.
        const QStringList found =
            columnsFound(connection, table.name, unread).value_or(QStringList());
        for (const Column& column : added) {
            if (!found.contains(column.name.toLower())) {
                statements << QStringLiteral("Alter table %1 add column %2 %3")
                                  .arg(table.name, column.name, column.type);
            }
        }
    }
    return statements;
}

// Starts from the step after the stamped version, then lowers firstStep to the earliest version
// whose table or columns are missing, and lists each missing part. For example, a file stamped 4
// that lacks Journal gets firstStep 1 and parts "Journal". If any table cannot be read, the result
// is nothing, with `error` set by columnsFound().
std::optional<Lack> lackOf(const QString& connection, int stamped, QSqlError& error)
{
    Lack lack;
    lack.firstStep = stamped + 1;
    for (const Table& table : tables()) {
        const std::optional<QStringList> found = columnsFound(connection, table.name, error);
        if (!found) {
            return std::nullopt;
        }
        // A missing table is listed by its name alone. Running the steps from its version onward
        // creates it and then adds its later columns.
        if (found->isEmpty()) {
            lack.firstStep = std::min(lack.firstStep, table.version());
            lack.parts << table.name;
            continue;
        }
        // Each version's columns are all there or, for a version after the table's, none.
        for (int version = table.version(); version <= kVersion; ++version) {
            const QList<Column> columns = ofVersion(table, version);
            const auto kept = std::ranges::count_if(columns,
                [&found](const Column& column) { return found->contains(column.name.toLower()); });
            if (kept == columns.size()) {
                continue;
            }
            // Having some but not all of a version's columns, or a table present without its own
            // first version's columns, marks the table as foreign. The check stops there and
            // returns whatever parts were gathered so far; a Journal with FeelBefore but no
            // FeelAfter is one such case.
            if (kept != 0 || version == table.version()) {
                lack.foreign = true;
                return lack;
            }
            // When every column of a later version is missing, that version's step adds them all,
            // so each is listed as Table.Column.
            lack.firstStep = std::min(lack.firstStep, version);
            for (const Column& column : columns) {
                lack.parts << table.name + QLatin1Char('.') + column.name;
            }
        }
    }
    return lack;
}

} // namespace schema
