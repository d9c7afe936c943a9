/*
 * Moves one whole user between the users' database and a UserArchive: the user row with its
 * password hash, the program, preferences, journal and work-break setting. archive() returns a
 * value only when every part was read. restore() writes everything inside one Transaction and
 * commits only when every step succeeded. The callback set through setProgress is called while the
 * journal is inserted and can stop the restore by returning false.
 */
#include "store/SqliteUserFileStore.h"

#include "store/PasswordHash.h"
#include "store/UserDatabase.h"
#include "store/UserTables.h"
#include "store/WorkBreakTable.h"

using namespace userTables;

namespace {
// How many journal entries a restore adds between two reports of its progress.
constexpr qint64 kProgressStep = 2000;
} // namespace

std::optional<UserArchive> SqliteUserFileStore::archive(const QString& userName)
{
    // Row and program are both required; either missing means no such user or an unreadable store.
    const std::optional<QSqlRecord> row = userRow(database_, userName);
    const std::optional<StoredProgram> program = userTables::program(database_, userName);
    if (!row || !program) {
        return std::nullopt;
    }
    QMap<QString, QString> preferences;
    Statement chosen(database_.connection(),
        QStringLiteral("Select Name,Value from Preferences where UserName=?"), {text(userName)});
    // A failed select ends the loop at once and is caught below through chosen.ok().
    while (chosen.ok() && chosen.query().next()) {
        preferences.insert(chosen.query().value(0).toString(), chosen.query().value(1).toString());
    }
    ReadLog reads;
    const QList<JournalEntry> journal = entries(database_,
        QStringLiteral("where UserName=? order by StartedAt,EntryNo"), {text(userName)}, reads);
    // Work breaks are read only where the store keeps them; otherwise the archive carries nullopt.
    const std::optional<WorkBreakSetting> workBreaks = database_.keepsWorkBreaks()
        ? workBreakTable::read(database_.connection(), userName, reads)
        : std::nullopt;
    // A user file holds the whole user or is not written.
    if (!chosen.ok() || reads.take() != ReadOutcome::Read) {
        return std::nullopt;
    }
    // The stored hash is carried as it is, so restore can write it back without the password.
    return UserArchive{userOf(*row), row->value("Password").toString(), *program, journal,
        preferences, workBreaks};
}

SqliteUserFileStore::Outcome SqliteUserFileStore::restore(const UserArchive& archive, bool replace)
{
    // Only a hash passwordHash::isOwn accepts is written back.
    if (!database_.writable() || !passwordHash::isOwn(archive.passwordHash)) {
        return Outcome::Failed;
    }
    Transaction transaction(database_.connection());
    if (!transaction.begun()) {
        return Outcome::Failed;
    }
    const QVariant name = text(archive.user.userName);
    // Every stored name that namesLike matches is treated as this user and is deleted before the
    // insert when replace is set.
    const QStringList existing = namesLike(database_.connection(), archive.user.userName);
    // Without replace, any match ends the restore before anything is deleted.
    if (!existing.isEmpty() && !replace) {
        return Outcome::NameTaken;
    }
    for (const QString& replaced : existing) {
        // All tables that are keyed by user name are cleared for each matched name, so nothing of
        // the replaced user is left behind.
        for (const char* table : {"Users", "UserAsana", "QuestionIndex", "Journal", "Preferences",
                 "Reminders", "WorkBreaks", "BreakEvents"}) {
            if (!Statement(database_.connection(),
                    QStringLiteral("Delete from %1 where UserName=?").arg(QLatin1String(table)),
                    {text(replaced)})
                     .ok()) {
                return Outcome::Failed;
            }
        }
    }
    // The && chain stops at the first failed step. The blank UserAsana and QuestionIndex rows must
    // exist before writeProgram, which updates them.
    bool written = insertUser(database_.connection(), archive.user, archive.passwordHash) &&
        Statement(database_.connection(),
            QStringLiteral("Insert into UserAsana (UserName) values (?)"), {name})
            .ok() &&
        Statement(database_.connection(),
            QStringLiteral("Insert into QuestionIndex (UserName) values (?)"), {name})
            .ok() &&
        writeProgram(database_.connection(), archive.user.userName, archive.program) &&
        (!archive.workBreaks ||
            workBreakTable::write(
                database_.connection(), archive.user.userName, *archive.workBreaks));
    for (auto preference = archive.preferences.cbegin(); preference != archive.preferences.cend();
         ++preference) {
        // Once written is false, the && skips the remaining inserts.
        written = written &&
            Statement(database_.connection(),
                QStringLiteral("Insert into Preferences (UserName,Name,Value) values (?,?,?)"),
                {name, text(preference.key()), text(preference.value())})
                .ok();
    }
    // One statement prepared for the whole journal, which may hold years of entries.
    QSqlQuery insert(QSqlDatabase::database(database_.connection(), false));
    // A failed prepare leaves written false and the loop never runs.
    written = written &&
        insert.prepare(QStringLiteral("Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,"
                                      "Outcome,FeelBefore,FeelAfter) values (?,?,?,?,?,?,?,?)"));
    const qint64 total = archive.journal.size();
    // With 4500 entries and kProgressStep 2000, progress is reported as 1, 2001, 4001 and 4500 of
    // 4500.
    for (qint64 done = 0; written && done < total; ++done) {
        const JournalEntry& entry = archive.journal[done];
        const QVariantList values = {name, kindName(entry.kind), text(entry.item),
            timeText(entry.startedAt), entry.seconds, outcomeName(entry.outcome), entry.feelBefore,
            entry.feelAfter};
        for (const QVariant& value : values) {
            // Values are bound positionally, in the column order of the prepared insert, for each
            // exec.
            insert.addBindValue(value);
        }
        written = insert.exec();
        if (written && progress_ && (done % kProgressStep == 0 || done + 1 == total)) {
            // A callback that returns false stops the loop, and the restore returns Failed without
            // committing.
            written = progress_(done + 1, total);
        }
    }
    return written && transaction.commit() ? Outcome::Saved : Outcome::Failed;
}
