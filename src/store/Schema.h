#pragma once

#include <optional>

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The layout of the users' file, said once: every table, and each of its columns with the version
// of the layout that brought it. The steps that make a file or bring an older one up to date,
// and the check of what a file lacks, are both read off this list.
namespace schema {

// The layout of the store, kept in PRAGMA user_version. Stores made before it was kept read 0:
// the three user tables. 1 adds the practice journal, 2 each user's preferences, 3 how stressed
// the user felt before and after a practice, 4 each user's reminder setting, 5 each user's work
// breaks, 6 each user's record of breaks. A store of a higher number was made by a newer
// program, and this one only reads it; every version keeps the three user tables, by which a
// store is known from another application's file.
inline constexpr int kVersion = 6;

struct Column {
    QString name;
    QString type; // as the create statement declares it
    int version; // the layout that brought it
};

// An index the step that makes its table makes with it.
struct Index {
    QString name;
    QString columns; // "UserName,StartedAt"
};

struct Table {
    QString name;
    // Those of the table's first version are made with it; a later one is added by its step.
    QList<Column> columns;
    QString key = {}; // a key over more than one column, declared after the columns
    QList<Index> indexes = {};

    // The version that made the table: its first column's.
    int version() const { return columns.first().version; }
};

// Every table of the store, in the order the steps make them.
const QList<Table>& tables();
// The names of the table's columns, in their order; the table is one of tables().
QStringList columnNames(const QString& table);

// The statements of the step that brings a store of version `version` - 1 to `version` (step 0
// makes a new file's user tables), on an open connection: each makes only what the file lacks.
QStringList step(const QString& connection, int version);

// What a file stamped `stamped` lacks of the layout, as the tables in it show.
struct Lack {
    // The first step to run: the one after the stamped version, or the earliest whose part the
    // file lacks; after kVersion when nothing is to be made.
    int firstStep = kVersion + 1;
    // The tables ("Reminders") and added columns ("Journal.FeelBefore") the file lacks.
    QStringList parts;
    // A table of one of the store's names holds other columns, or only some of a version's:
    // some other table, not the program's to change.
    bool foreign = false;
};
// Nothing when the tables could not be read, with the error of the read in `error`.
std::optional<Lack> lackOf(const QString& connection, int stamped, QSqlError& error);

} // namespace schema
