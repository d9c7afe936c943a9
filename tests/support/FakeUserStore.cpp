/*
 * Keeps the whole user store in memory for tests. Accounts live in `entries`, keyed by user name.
 * Journal entries sit in one list shared by all users, and preferences and reminders have their
 * own maps. Writes check `failWrites` first, and journal writes also check `holdWrites`, so a test
 * can make them fail without touching the data. A journal entry's number is its list position plus
 * one, which lets `completeEntry` and the feel setters index the list directly; `restore`
 * renumbers to keep that true.
 */
#include "support/FakeUserStore.h"

#include <algorithm>

#include <QSet>

// Counts each call, then answers true while `lockedAnswers` is above zero, using one up each time.
// With `lockedAnswers` at 2 the calls give true, true, false, false.
bool FakeUserStore::locked()
{
    ++lockedAsked;
    if (lockedAnswers == 0) {
        return false;
    }
    --lockedAnswers;
    return true;
}

// Names come out in the map's key order, that is sorted by QString comparison, not in the order
// they were added.
QStringList FakeUserStore::userNames()
{
    QStringList names;
    for (const auto& [name, entry] : entries) {
        names << name;
    }
    return names;
}

// An unknown user and a wrong password both give false, so callers cannot tell them apart.
bool FakeUserStore::checkPassword(const QString& userName, const QString& password)
{
    const auto found = entries.find(userName);
    return found != entries.end() && found->second.password == password;
}

std::optional<UserRecord> FakeUserStore::user(const QString& userName)
{
    const auto found = entries.find(userName);
    return found != entries.end() ? std::optional<UserRecord>(found->second.user) : std::nullopt;
}

// Built from the user record itself, so changes made by `setBgMusic` and `setBgMusicAndClip` show
// here at once.
std::optional<MusicSettings> FakeUserStore::musicSettings(const QString& userName)
{
    const auto found = entries.find(userName);
    if (found == entries.end()) {
        return std::nullopt;
    }
    const UserRecord& user = found->second.user;
    return MusicSettings{user.bgMusic, user.bgMusicClip, user.bgMusicClipName, user.gender};
}

// The entry's program is itself optional, so a known user can still give nothing.
std::optional<StoredProgram> FakeUserStore::program(const QString& userName)
{
    const auto found = entries.find(userName);
    return found != entries.end() ? found->second.program : std::nullopt;
}

// Failure is checked before the name, so with `failWrites` set even a taken name gives Failed. A
// new user gets a default program whose `createdOn` is the short date with one space put in front.
UserStore::Outcome FakeUserStore::addUser(
    const UserRecord& user, const QString& password, const QString& shortDate)
{
    if (failWrites) {
        return Outcome::Failed;
    }
    if (entries.contains(user.userName)) {
        return Outcome::NameTaken;
    }
    StoredProgram defaults;
    defaults.createdOn = QStringLiteral(" ") + shortDate;
    entries[user.userName] = Entry{user, password, defaults};
    return Outcome::Saved;
}

// An unknown current name gives Failed. Renaming onto another existing user gives NameTaken, while
// keeping the same name is allowed.
UserStore::Outcome FakeUserStore::updateUser(
    const QString& userName, const UserRecord& user, const QString& password)
{
    if (failWrites || !entries.contains(userName)) {
        return Outcome::Failed;
    }
    if (user.userName != userName && entries.contains(user.userName)) {
        return Outcome::NameTaken;
    }
    // Copies the entry before erasing it, so a rename moves the data to the new key instead of
    // losing it.
    Entry entry = entries[userName];
    entries.erase(userName);
    // Takes the new record but keeps the number, registration and every background music field
    // from before, so an update cannot change them.
    const UserRecord before = entry.user;
    entry.user = user;
    entry.user.userNo = before.userNo;
    entry.user.registeredOn = before.registeredOn;
    entry.user.bgMusic = before.bgMusic;
    entry.user.bgMusicClip = before.bgMusicClip;
    entry.user.bgMusicClipName = before.bgMusicClipName;
    entry.password = password;
    entries[user.userName] = entry;
    return Outcome::Saved;
}

bool FakeUserStore::saveProgram(const QString& userName, const StoredProgram& program)
{
    if (failWrites || !entries.contains(userName)) {
        return false;
    }
    entries[userName].program = program;
    return true;
}

bool FakeUserStore::setBgMusic(const QString& userName, bool on)
{
    if (failWrites || !entries.contains(userName)) {
        return false;
    }
    entries[userName].user.bgMusic = on;
    return true;
}

// Goes through `setBgMusic` so its failure checks apply; the clip name is set only after the
// switch succeeded.
bool FakeUserStore::setBgMusicAndClip(const QString& userName, bool on, const QString& clipName)
{
    if (!setBgMusic(userName, on)) {
        return false;
    }
    entries[userName].user.bgMusicClipName = clipName;
    return true;
}

// Returns 0 on refusal, which no entry can have since numbering starts at 1. The entry is stored
// as Stopped until `completeEntry` says otherwise. With three entries already written by anyone,
// the new one gets number 4.
qint64 FakeUserStore::beginEntry(const QString& userName, const JournalEntry& entry)
{
    if (failWrites || holdWrites || userName.isEmpty()) {
        return 0;
    }
    JournalEntry begun = entry;
    begun.entryNo = journalEntries.size() + 1;
    begun.outcome = JournalEntry::Outcome::Stopped;
    journalEntries.append({userName, begun});
    return begun.entryNo;
}

bool FakeUserStore::completeEntry(qint64 entryNo, int seconds, JournalEntry::Outcome outcome)
{
    // Numbers outside 1 to the list size are refused rather than used as an index.
    if (failWrites || holdWrites || entryNo < 1 || entryNo > journalEntries.size()) {
        return false;
    }
    // Number n lives at position n - 1, which holds while entries are only appended or renumbered
    // by `restore`.
    JournalEntry& entry = journalEntries[entryNo - 1].second;
    entry.seconds = seconds;
    entry.outcome = outcome;
    return true;
}

// The range is half-open: an entry started exactly at `to` is left out. The stable sort keeps
// writing order among entries with the same start time.
QList<JournalEntry> FakeUserStore::journal(
    const QString& userName, const QDateTime& from, const QDateTime& to)
{
    QList<JournalEntry> found;
    for (const auto& [name, entry] : std::as_const(journalEntries)) {
        if (name == userName && entry.startedAt >= from && entry.startedAt < to) {
            found << entry;
        }
    }
    std::stable_sort(found.begin(), found.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.startedAt < b.startedAt; });
    return found;
}

// Asks `journal` for everything from year 1 to year 9999, reverses it to newest first and keeps
// the first `count`. A count above the list size gives every entry.
QList<JournalEntry> FakeUserStore::latestEntries(const QString& userName, int count)
{
    QList<JournalEntry> all = journal(
        userName, QDateTime(QDate(1, 1, 1), QTime()), QDateTime(QDate(9999, 1, 1), QTime()));
    std::reverse(all.begin(), all.end());
    return all.mid(0, count);
}

bool FakeUserStore::setFeelBefore(qint64 entryNo, int rating)
{
    if (failWrites || holdWrites || entryNo < 1 || entryNo > journalEntries.size()) {
        return false;
    }
    journalEntries[entryNo - 1].second.feelBefore = rating;
    return true;
}

bool FakeUserStore::setFeelAfter(qint64 entryNo, int rating)
{
    if (failWrites || holdWrites || entryNo < 1 || entryNo > journalEntries.size()) {
        return false;
    }
    journalEntries[entryNo - 1].second.feelAfter = rating;
    return true;
}

// Walks all of the user's entries newest first and keeps those with both ratings above zero, up to
// `count`. An entry rated only before or only after is skipped.
QList<JournalEntry> FakeUserStore::latestRated(const QString& userName, int count)
{
    QList<JournalEntry> rated;
    for (const JournalEntry& entry :
        latestEntries(userName, static_cast<int>(journalEntries.size()))) {
        if (entry.feelBefore > 0 && entry.feelAfter > 0 && rated.size() < count) {
            rated << entry;
        }
    }
    return rated;
}

// Only Ended entries of the given kind count. Each item appears once, and the result is sorted by
// name, not by writing order.
QStringList FakeUserStore::endedItems(const QString& userName, JournalEntry::Kind kind)
{
    QStringList items;
    for (const auto& [name, entry] : std::as_const(journalEntries)) {
        if (name == userName && entry.kind == kind &&
            entry.outcome == JournalEntry::Outcome::Ended && !items.contains(entry.item)) {
            items << entry.item;
        }
    }
    items.sort();
    return items;
}

// Counts distinct calendar dates, so two ended entries on the same day count once.
int FakeUserStore::endedDays(const QString& userName, JournalEntry::Kind kind)
{
    QSet<QDate> days;
    for (const auto& [name, entry] : std::as_const(journalEntries)) {
        if (name == userName && entry.kind == kind &&
            entry.outcome == JournalEntry::Outcome::Ended) {
            days.insert(entry.startedAt.date());
        }
    }
    return static_cast<int>(days.size());
}

// A user without a program gives nothing, just as an unknown one does. `preferences[userName]`
// adds an empty map for a user who had none, so the archive always carries one.
std::optional<UserArchive> FakeUserStore::archive(const QString& userName)
{
    const auto found = entries.find(userName);
    if (found == entries.end() || !found->second.program) {
        return std::nullopt;
    }
    return UserArchive{found->second.user, found->second.password, *found->second.program,
        journal(
            userName, QDateTime(QDate(1, 1, 1), QTime()), QDateTime(QDate(9999, 1, 1), QTime())),
        preferences[userName]};
}

// With `replace` false an existing name gives NameTaken. With `replace` true the user's entry,
// preferences and journal are all swapped for the archive's.
UserStore::Outcome FakeUserStore::restore(const UserArchive& archive, bool replace)
{
    if (failWrites) {
        return Outcome::Failed;
    }
    const QString& name = archive.user.userName;
    if (entries.contains(name) && !replace) {
        return Outcome::NameTaken;
    }
    // The archive's password hash goes into the password field as it is, so `checkPassword` then
    // compares against that hash.
    entries[name] = Entry{archive.user, archive.passwordHash, archive.program};
    preferences[name] = archive.preferences;
    reminders.erase(name); // a user file holds none
    // Drops the user's old entries first, so a replace does not leave them beside the restored
    // ones.
    journalEntries.removeIf([&name](const auto& kept) { return kept.first == name; });
    for (const JournalEntry& entry : archive.journal) {
        journalEntries.append({name, entry});
        // `progress` gets the whole list's size against the archive's count. With five entries of
        // other users and three restored, it is told 6, 7 and 8 of 3.
        if (progress) {
            progress(journalEntries.size(), archive.journal.size());
        }
        if (restoring) {
            restoring();
        }
    }
    // Entry numbers stay the places in the list.
    for (qsizetype i = 0; i < journalEntries.size(); ++i) {
        // Every entry is renumbered because removing the user's old entries shifts later ones
        // down.
        journalEntries[i].second.entryNo = i + 1;
    }
    return Outcome::Saved;
}

// An unknown user and an unset name both give an empty string.
QString FakeUserStore::preference(const QString& userName, const QString& name)
{
    const auto found = preferences.find(userName);
    return found != preferences.end() ? found->second.value(name) : QString();
}

bool FakeUserStore::setPreference(
    const QString& userName, const QString& name, const QString& value)
{
    // Only a non-empty name is needed, not an existing account, so preferences can be stored for a
    // name with no entry.
    if (failWrites || userName.isEmpty()) {
        return false;
    }
    preferences[userName][name] = value;
    return true;
}

// A user with no stored setting gets a default-constructed one.
ReminderSetting FakeUserStore::reminder(const QString& userName)
{
    const auto found = reminders.find(userName);
    return found != reminders.end() ? found->second : ReminderSetting{};
}

bool FakeUserStore::setReminder(const QString& userName, const ReminderSetting& setting)
{
    // An existing setting is overwritten whole; an invalid time or unknown user changes nothing.
    if (failWrites || !entries.contains(userName) || !setting.at.isValid()) {
        return false;
    }
    reminders[userName] = setting;
    return true;
}

std::optional<QList<UserReminder>> FakeUserStore::remindedUsers()
{
    // `failReads` is checked here only. Reminders that are switched off, or that belong to a name
    // no longer in `entries`, are skipped.
    if (failReads) {
        return std::nullopt;
    }
    QList<UserReminder> reminded;
    for (const auto& [name, setting] : reminders) {
        if (setting.on && entries.contains(name)) {
            reminded.append({name, setting});
        }
    }
    return reminded;
}
