/*
 * Provides the account, journal, reminder, work break and user file stores in memory for tests.
 * Each store is a thin class holding a reference to one shared FakeUserData, so a test can write
 * through one store and see the result through another. For example, a reminder only counts if its
 * user exists in `entries`. The data must outlive its stores; FakeUserStores does this by being
 * the data and owning them. A journal entry's number is its list position plus one throughout.
 */
#include "support/FakeUserStores.h"

#include <algorithm>

#include <QSet>

// Scans the whole list for the user's entries inside the half-open range. The stable sort keeps
// writing order among equal start times.
QList<JournalEntry> FakeUserData::entriesOf(
    const QString& userName, const QDateTime& from, const QDateTime& to) const
{
    QList<JournalEntry> found;
    for (const auto& [name, entry] : journalEntries) {
        if (name == userName && entry.startedAt >= from && entry.startedAt < to) {
            found << entry;
        }
    }
    std::stable_sort(found.begin(), found.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.startedAt < b.startedAt; });
    return found;
}

// Any of the three failure flags blocks a write, as does a number outside 1 to the list size.
// Number 0, which `beginEntry` returns on refusal, is always refused.
bool FakeUserData::entryWritable(qint64 entryNo) const
{
    return !failWrites && !holdWrites && !diskFull && entryNo >= 1 &&
        entryNo <= journalEntries.size();
}

bool FakeAccountStore::locked()
{
    // Answers true while `lockedAnswers` is above zero, using one up each time. With 2 the calls
    // give true, true, false.
    ++data_.lockedAsked;
    if (data_.lockedAnswers == 0) {
        return false;
    }
    --data_.lockedAnswers;
    return true;
}

// Names come out in map key order, sorted by QString comparison.
QStringList FakeAccountStore::userNames()
{
    QStringList names;
    for (const auto& [name, entry] : data_.entries) {
        names << name;
    }
    return names;
}

// An unknown user and a wrong password both give false.
bool FakeAccountStore::checkPassword(const QString& userName, const QString& password)
{
    const auto found = data_.entries.find(userName);
    return found != data_.entries.end() && found->second.password == password;
}

std::optional<UserRecord> FakeAccountStore::user(const QString& userName)
{
    const auto found = data_.entries.find(userName);
    return found != data_.entries.end() ? std::optional<UserRecord>(found->second.user)
                                        : std::nullopt;
}

std::optional<MusicSettings> FakeAccountStore::musicSettings(const QString& userName)
{
    // Built from the user record, so the music setters show here at once.
    const auto found = data_.entries.find(userName);
    if (found == data_.entries.end()) {
        return std::nullopt;
    }
    const UserRecord& user = found->second.user;
    return MusicSettings{user.bgMusic, user.bgMusicClip, user.bgMusicClipName, user.gender};
}

std::optional<StoredProgram> FakeAccountStore::program(const QString& userName)
{
    const auto found = data_.entries.find(userName);
    // The program is itself optional, so a known user can still give nothing.
    return found != data_.entries.end() ? found->second.program : std::nullopt;
}

// `failWrites` is checked before the name, so it wins over NameTaken. The default program's
// `createdOn` is the short date with one space put in front.
FakeAccountStore::Outcome FakeAccountStore::addUser(
    const UserRecord& user, const QString& password, const QString& shortDate)
{
    if (data_.failWrites) {
        return Outcome::Failed;
    }
    if (data_.entries.contains(user.userName)) {
        return Outcome::NameTaken;
    }
    StoredProgram defaults;
    defaults.createdOn = QStringLiteral(" ") + shortDate;
    data_.entries[user.userName] = FakeUserData::Entry{user, password, defaults};
    return Outcome::Saved;
}

// An unknown current name gives Failed. Renaming onto another existing user gives NameTaken;
// keeping the same name is allowed.
FakeAccountStore::Outcome FakeAccountStore::updateUser(
    const QString& userName, const UserRecord& user, const QString& password)
{
    if (data_.failWrites || !data_.entries.contains(userName)) {
        return Outcome::Failed;
    }
    if (user.userName != userName && data_.entries.contains(user.userName)) {
        return Outcome::NameTaken;
    }
    // Copies the entry before erasing it, so a rename moves the data to the new key.
    FakeUserData::Entry entry = data_.entries[userName];
    data_.entries.erase(userName);
    // Keeps the number, registration and every background music field from before; the update
    // takes only the rest.
    const UserRecord before = entry.user;
    entry.user = user;
    entry.user.userNo = before.userNo;
    entry.user.registeredOn = before.registeredOn;
    entry.user.bgMusic = before.bgMusic;
    entry.user.bgMusicClip = before.bgMusicClip;
    entry.user.bgMusicClipName = before.bgMusicClipName;
    entry.password = password;
    data_.entries[user.userName] = entry;
    return Outcome::Saved;
}

bool FakeAccountStore::saveProgram(const QString& userName, const StoredProgram& program)
{
    if (data_.failWrites || !data_.entries.contains(userName)) {
        return false;
    }
    data_.entries[userName].program = program;
    return true;
}

bool FakeAccountStore::setBgMusic(const QString& userName, bool on)
{
    if (data_.failWrites || !data_.entries.contains(userName)) {
        return false;
    }
    data_.entries[userName].user.bgMusic = on;
    return true;
}

// Reuses `setBgMusic`'s checks; the clip name is written only after that succeeded.
bool FakeAccountStore::setBgMusicAndClip(const QString& userName, bool on, const QString& clipName)
{
    if (!setBgMusic(userName, on)) {
        return false;
    }
    data_.entries[userName].user.bgMusicClipName = clipName;
    return true;
}

// Checks the flags itself instead of calling `entryWritable`, since the new entry has no number
// yet. Numbers follow the list size, so with three entries written the new one gets 4. It starts
// as Stopped.
qint64 FakeJournalStore::beginEntry(const QString& userName, const JournalEntry& entry)
{
    if (data_.failWrites || data_.holdWrites || data_.diskFull || userName.isEmpty()) {
        return 0;
    }
    JournalEntry begun = entry;
    begun.entryNo = data_.journalEntries.size() + 1;
    begun.outcome = JournalEntry::Outcome::Stopped;
    data_.journalEntries.append({userName, begun});
    return begun.entryNo;
}

// Entry n is at position n - 1, which `entryWritable` has already bounded.
bool FakeJournalStore::completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome)
{
    if (!data_.entryWritable(entryNo)) {
        return false;
    }
    JournalEntry& entry = data_.journalEntries[entryNo - 1].second;
    entry.seconds = seconds;
    entry.outcome = outcome;
    return true;
}

QList<JournalEntry> FakeJournalStore::journal(
    const QString& userName, const QDateTime& from, const QDateTime& to)
{
    // Uses the same filter as `archive`, so both see the same entries.
    return data_.entriesOf(userName, from, to);
}

QList<JournalEntry> FakeJournalStore::latestEntries(const QString& userName, int count)
{
    // Asks for everything from year 1 to year 9999, then reverses to newest first and keeps the
    // first `count`.
    QList<JournalEntry> all = journal(
        userName, QDateTime(QDate(1, 1, 1), QTime()), QDateTime(QDate(9999, 1, 1), QTime()));
    std::reverse(all.begin(), all.end());
    return all.mid(0, count);
}

bool FakeJournalStore::setFeelBefore(qint64 entryNo, int rating)
{
    if (!data_.entryWritable(entryNo)) {
        return false;
    }
    data_.journalEntries[entryNo - 1].second.feelBefore = rating;
    return true;
}

bool FakeJournalStore::setFeelAfter(qint64 entryNo, int rating)
{
    if (!data_.entryWritable(entryNo)) {
        return false;
    }
    data_.journalEntries[entryNo - 1].second.feelAfter = rating;
    return true;
}

// Walks the user's entries newest first and keeps those with at least one rating above zero, up to
// `count`. An entry rated only before still counts.
QList<JournalEntry> FakeJournalStore::latestRated(const QString& userName, int count)
{
    QList<JournalEntry> rated;
    for (const JournalEntry& entry :
        latestEntries(userName, static_cast<int>(data_.journalEntries.size()))) {
        if ((entry.feelBefore > 0 || entry.feelAfter > 0) && rated.size() < count) {
            rated << entry;
        }
    }
    return rated;
}

// Only Ended entries of the kind count; each item is listed once, sorted by name.
QStringList FakeJournalStore::endedItems(const QString& userName, JournalEntry::Kind kind)
{
    QStringList items;
    for (const auto& [name, entry] : std::as_const(data_.journalEntries)) {
        if (name == userName && entry.kind == kind &&
            entry.outcome == JournalEntry::Outcome::Ended && !items.contains(entry.item)) {
            items << entry.item;
        }
    }
    items.sort();
    return items;
}

// Counts distinct dates, so two ended entries on one day count once.
int FakeJournalStore::endedDays(const QString& userName, JournalEntry::Kind kind)
{
    QSet<QDate> days;
    for (const auto& [name, entry] : std::as_const(data_.journalEntries)) {
        if (name == userName && entry.kind == kind &&
            entry.outcome == JournalEntry::Outcome::Ended) {
            days.insert(entry.startedAt.date());
        }
    }
    return static_cast<int>(days.size());
}

// A user without a program gives nothing. The archive carries the work break setting only when one
// is stored, so a default setting is not written out as if chosen. `preferences[userName]` adds an
// empty map for a user who had none.
std::optional<UserArchive> FakeUserFileStore::archive(const QString& userName)
{
    const auto found = data_.entries.find(userName);
    if (found == data_.entries.end() || !found->second.program) {
        return std::nullopt;
    }
    return UserArchive{found->second.user, found->second.password, *found->second.program,
        data_.entriesOf(
            userName, QDateTime(QDate(1, 1, 1), QTime()), QDateTime(QDate(9999, 1, 1), QTime())),
        data_.preferences[userName],
        data_.workBreaks.contains(userName) ? std::optional(data_.workBreaks[userName])
                                            : std::nullopt};
}

// Failure and name checks come before the snapshot, so refusals copy nothing.
FakeUserFileStore::Outcome FakeUserFileStore::restore(const UserArchive& archive, bool replace)
{
    if (data_.failWrites) {
        return Outcome::Failed;
    }
    const QString& name = archive.user.userName;
    if (data_.entries.contains(name) && !replace) {
        return Outcome::NameTaken;
    }
    // All or nothing: a restore stopped part-way leaves everything as it was.
    const FakeUserData before = data_;
    // The snapshot covers every map and also the callbacks, which live in the data too. The
    // password field takes the archive's hash as it is.
    data_.entries[name] = FakeUserData::Entry{archive.user, archive.passwordHash, archive.program};
    data_.preferences[name] = archive.preferences;
    data_.reminders.erase(name); // a user file holds none
    // Cleared first, so an archive without work breaks leaves the user with the default setting.
    data_.workBreaks.erase(name);
    data_.breakEvents.erase(name); // nor a record of breaks
    if (archive.workBreaks) {
        data_.workBreaks[name] = *archive.workBreaks;
    }
    // Drops the user's old entries so a replace does not keep them beside the restored ones.
    data_.journalEntries.removeIf([&name](const auto& kept) { return kept.first == name; });
    for (const JournalEntry& entry : archive.journal) {
        data_.journalEntries.append({name, entry});
        // A progress callback that returns false stops the restore: the snapshot is put back and
        // Failed returned, removing even the entries already appended. With five other users'
        // entries and three restored, it sees 6, 7 and 8 against 3.
        if (data_.progress &&
            !data_.progress(data_.journalEntries.size(), archive.journal.size())) {
            data_ = before;
            return Outcome::Failed;
        }
        // Runs once per entry after progress agreed, so a test can look at the half-built data.
        if (data_.restoring) {
            data_.restoring();
        }
    }
    // Entry numbers stay the places in the list.
    for (qsizetype i = 0; i < data_.journalEntries.size(); ++i) {
        // Every entry is renumbered because removing the user's old ones shifted later entries
        // down.
        data_.journalEntries[i].second.entryNo = i + 1;
    }
    return Outcome::Saved;
}

QString FakeAccountStore::preference(const QString& userName, const QString& name)
{
    const auto found = data_.preferences.find(userName);
    // An unknown user and an unset name both give an empty string.
    return found != data_.preferences.end() ? found->second.value(name) : QString();
}

bool FakeAccountStore::setPreference(
    const QString& userName, const QString& name, const QString& value)
{
    // Needs only a non-empty name, not an existing account.
    if (data_.failWrites || userName.isEmpty()) {
        return false;
    }
    data_.preferences[userName][name] = value;
    return true;
}

ReminderSetting FakeReminderStore::reminder(const QString& userName)
{
    const auto found = data_.reminders.find(userName);
    // A user with no stored setting gets a default-constructed one.
    return found != data_.reminders.end() ? found->second : ReminderSetting{};
}

bool FakeReminderStore::setReminder(const QString& userName, const ReminderSetting& setting)
{
    // An invalid time or unknown user changes nothing; otherwise the setting is replaced whole.
    if (data_.failWrites || !data_.entries.contains(userName) || !setting.at.isValid()) {
        return false;
    }
    data_.reminders[userName] = setting;
    return true;
}

std::optional<QList<UserReminder>> FakeReminderStore::remindedUsers()
{
    // Settings that are off, or whose user is no longer in `entries`, are skipped; results come in
    // name order.
    if (data_.failReads) {
        return std::nullopt;
    }
    QList<UserReminder> reminded;
    for (const auto& [name, setting] : data_.reminders) {
        if (setting.on && data_.entries.contains(name)) {
            reminded.append({name, setting});
        }
    }
    return reminded;
}

WorkBreakSetting FakeWorkBreakStore::workBreaks(const QString& userName)
{
    const auto found = data_.workBreaks.find(userName);
    // A user with nothing stored gets a default-constructed setting.
    return found != data_.workBreaks.end() ? found->second : WorkBreakSetting{};
}

bool FakeWorkBreakStore::setWorkBreaks(const QString& userName, const WorkBreakSetting& setting)
{
    // Needs an existing user and a setting whose `valid()` is true; otherwise nothing changes.
    if (data_.failWrites || !data_.entries.contains(userName) || !setting.valid()) {
        return false;
    }
    data_.workBreaks[userName] = setting;
    return true;
}

std::optional<QList<UserWorkBreaks>> FakeWorkBreakStore::workBreakUsers()
{
    // Only switched-on settings of users still in `entries` are listed, in name order.
    if (data_.failReads) {
        return std::nullopt;
    }
    QList<UserWorkBreaks> found;
    for (const auto& [name, setting] : data_.workBreaks) {
        if (setting.on && data_.entries.contains(name)) {
            found.append({name, setting});
        }
    }
    return found;
}

bool FakeWorkBreakStore::noteBreak(const QString& userName, const WorkBreakEvent& event)
{
    // `failWrites` applies here, but `holdWrites` and `diskFull` do not. Events are appended
    // unsorted, in the order noted.
    if (data_.failWrites || !data_.entries.contains(userName) || !event.at.isValid()) {
        return false;
    }
    data_.breakEvents[userName].append(event);
    return true;
}

std::optional<QList<WorkBreakEvent>> FakeWorkBreakStore::breaksBetween(
    const QString& userName, const QDateTime& from, const QDateTime& until)
{
    // A user with no events gives an empty list rather than nothing; only `failReads` gives
    // nothing.
    if (data_.failReads) {
        return std::nullopt;
    }
    QList<WorkBreakEvent> found;
    const auto noted = data_.breakEvents.find(userName);
    if (noted != data_.breakEvents.end()) {
        for (const WorkBreakEvent& event : noted->second) {
            // The range is half-open: an event exactly at `until` is left out.
            if (event.at >= from && event.at < until) {
                found.append(event);
            }
        }
    }
    // Sorts by time, and the stable sort keeps noting order among equal times.
    std::stable_sort(found.begin(), found.end(),
        [](const WorkBreakEvent& a, const WorkBreakEvent& b) { return a.at < b.at; });
    return found;
}
