/*
 * Helpers shared by the store tests: builders for fixture records and direct access to the store
 * file that bypasses the store itself. The builders give fixed users, a program, journal entries,
 * reminders and work-break data to compare against what the store returns. The file helpers read
 * or write raw bytes, run SQL or read rows through short-lived QSqlDatabase connections, and build
 * older-format stores from SQL scripts in the source tree. Each connection helper opens a fixed
 * connection name, works, closes inside a scope and then removes the connection, so two calls of
 * the same helper cannot overlap.
 */
#include "store/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

// Every field is filled, and only the user name varies; the clip is an empty string.
UserRecord someone(const QString& name)
{
    UserRecord user;
    user.userName = name;
    user.firstName = QStringLiteral("ASHA");
    user.lastName = QStringLiteral("RAO");
    user.registeredOn = QDate(2026, 12, 13);
    user.birthDate = QStringLiteral("4/7/1980");
    user.gender = QStringLiteral("2");
    user.vehicle = QStringLiteral("3");
    user.workingPosition = QStringLiteral("1");
    user.travelTime = 2;
    user.pollution = true;
    user.exercise = false;
    user.mentalStrain = QStringLiteral("2");
    user.bgMusic = true;
    user.bgMusicClip = QString();
    user.bgMusicClipName = QStringLiteral("\\YoganidraBgMusic.wav");
    return user;
}

// pollution and exercise are optionals reset to empty, to show that unanswered questions come back
// unanswered.
UserRecord unanswered()
{
    UserRecord user = someone(QStringLiteral("RAVI"));
    user.pollution.reset();
    user.exercise.reset();
    return user;
}

// Values differ from the new-user defaults so a round trip is visible. Levels alternate 300 at
// even and 100 at odd indexes; answers are 3(q+1)+1, so the first is 4 and the sixteenth 49.
StoredProgram aProgram()
{
    StoredProgram program;
    program.createdOn = QStringLiteral("12/14/2026");
    for (int k = 0; k < 19; ++k) {
        program.levels[static_cast<size_t>(k)] = k % 2 ? 100 : 300;
    }
    for (int q = 0; q < 16; ++q) {
        program.answers[static_cast<size_t>(q)] = 3 * (q + 1) + 1;
    }
    return program;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates the file first. ASSERT_TRUE in a void function ends only this helper on
// failure, and the calling test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// After the first failure, the short-circuit skips every later statement, and the result stays
// false.
bool runSql(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "outside");
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements) {
            ok = ok && QSqlQuery(db).exec(statement);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("outside");
    return ok;
}

// Each non-blank line that does not begin with -- at the first column is run as a single
// statement, so a statement may not span lines. The parent directory of the target is created
// first.
bool makeStoreFromScript(const QString& path, const QString& script)
{
    QFile file(
        QStringLiteral(PRAVANTA_SOURCE_DIR) + QStringLiteral("/tests/store/fixtures/") + script);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringList statements;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("--")) && !line.trimmed().isEmpty()) {
            statements << line;
        }
    }
    return runSql(path, statements);
}

// Opened read-only, so a query here cannot change the file. Each row lists its columns in order,
// and a failed open or query gives no rows.
QList<QVariantList> rowsOf(const QString& path, const QString& sql)
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() && query.exec(sql)) {
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i) {
                    row << query.value(i);
                }
                rows << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("rows");
    return rows;
}

int userVersion(const QString& path)
{
    const QList<QVariantList> rows = rowsOf(path, QStringLiteral("PRAGMA user_version"));
    return rows.isEmpty() ? -1 : rows[0][0].toInt();
}

// Only kind, item and start time are set; the rest stays as JournalEntry's defaults.
JournalEntry practice(JournalEntry::Kind kind, const QString& item, const QDateTime& startedAt)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.startedAt = startedAt;
    return entry;
}

ReminderSetting weekdaysAt(QTime at)
{
    return ReminderSetting{true, 0x1F, at};
}

bool makeStoreBeforeVersions(const QString& path)
{
    return makeStoreFromScript(path, QStringLiteral("users-before-versions.sql"));
}

bool makeStoreOfVersion4(const QString& path)
{
    return makeStoreFromScript(path, QStringLiteral("users-version-4.sql"));
}

bool makeStoreOfVersion5(const QString& path)
{
    return makeStoreFromScript(path, QStringLiteral("users-version-5.sql"));
}

bool makeStoreOfVersion6(const QString& path)
{
    return makeStoreFromScript(path, QStringLiteral("users-version-6.sql"));
}

// Three events on one day: a break offered, the same break taken twenty seconds later, and a
// natural break in the afternoon.
QList<WorkBreakEvent> fixtureBreaks()
{
    const QDate day(2026, 12, 14);
    return {{QDateTime(day, QTime(10, 15)), BreakKind::Offered},
        {QDateTime(day, QTime(10, 15, 20)), BreakKind::Taken},
        {QDateTime(day, QTime(12, 40)), BreakKind::Natural}};
}

// Every field is set to a non-default value, so a lost field shows up in a comparison.
WorkBreakSetting fixtureWorkBreaks()
{
    WorkBreakSetting setting;
    setting.on = true;
    setting.days = WorkBreakSetting::kWeekdays;
    setting.from = QTime(8, 30);
    setting.until = QTime(17, 0);
    setting.minutes = 45;
    setting.reliefMinutes = 10;
    setting.preventionMinutes = 15;
    setting.preventionAt = QTime(12, 30);
    return setting;
}
