/*
 * Steps through what the media player plays: either the program's numbered playlist kept in the
 * Session, or a catalogue session whose first file is held apart and the rest queued.
 * followProgram or followSession must choose the mode before endOfStream, next, previous or
 * repeat, which all branch on PlayingProgram and PlayingCourse. CurrentItem counts playlist items
 * from 1 and session files from 0. The player may be absent, and open still records the path.
 */
#include "playback/TechniqueWalk.h"

#include "app/Session.h"
#include "engines/MediaPlayer.h"

TechniqueWalk::TechniqueWalk(Session& session) : session_(session) { }

void TechniqueWalk::followProgram()
{
    PlayingProgram = true;
    PlayingCourse = false;
}

void TechniqueWalk::followSession()
{
    PlayingProgram = false;
    PlayingCourse = true;
}

void TechniqueWalk::open(const QString& path)
{
    opened_ = path;
    if (player_) {
        player_->Open(path);
    }
}

QString TechniqueWalk::playProgram(int item)
{
    if (!session_.PlaylistFiles.contains(item) || session_.PlaylistFiles[item].isEmpty()) {
        item = 1;
    }
    const QString& file = session_.PlaylistFiles[item];
    // An empty list plays nothing rather than asking the player for the program folder.
    if (!file.isEmpty()) {
        open(session_.AppPath + file);
    }
    CurrentItem = item;
    return session_.PlaylistCaptions[item];
}

void TechniqueWalk::playFile(const QString& file)
{
    open(session_.AppPath + file);
}

const PracticeSession* TechniqueWalk::playSession(
    PracticeSession::Kind kind, const QString& place, int minutes)
{
    // Everything from an earlier session is cleared before the lookup, so an unknown session
    // leaves nothing queued and sessionPlaying_ false.
    CourseQueue.fill(QString());
    if (player_) {
        player_->setAutoSize(false);
    }
    CurrentItem = 0;
    sessionFirst_.clear();
    sessionPlaying_ = false;
    const PracticeSession* found = sessionCatalogue::find(kind, place, minutes);
    if (!found) {
        return nullptr;
    }
    const QString folder = session_.AppPath + QStringLiteral("\\courses");
    // For RH-10 this is AppPath followed by \courses\course7\relaxation\relax_5min.wav, and only
    // the Omkar file is queued, in slot 0.
    sessionFirst_ = folder + found->files.first();
    sessionPlaying_ = true;
    open(sessionFirst_);
    // The queue holds eleven files after the first; a longer session would stop there.
    for (int i = 1; i < found->files.size() && CourseQueue.contains(i - 1); ++i) {
        CourseQueue[i - 1] = folder + found->files[i];
    }
    return found;
}

TechniqueWalk::Step TechniqueWalk::endOfStream()
{
    if (PlayingProgram) {
        return nextProgramItem();
    }
    if (PlayingCourse) {
        return nextSessionFile();
    }
    return {};
}

TechniqueWalk::Step TechniqueWalk::nextProgramItem()
{
    // An item index outside the list (a single file played before any program) has nothing
    // after it.
    if (!session_.PlaylistFiles.contains(CurrentItem) ||
        session_.PlaylistFiles[CurrentItem].isEmpty()) {
        return {};
    }
    const int next = CurrentItem + 1;
    // Reaching an absent or empty item ends the program and turns PlayingProgram off, so later
    // steps do nothing.
    if (!session_.PlaylistFiles.contains(next) || session_.PlaylistFiles[next].isEmpty()) {
        PlayingProgram = false;
        return {Step::Kind::ProgramOver, QString()};
    }
    if (player_) {
        player_->setAutoStart(true);
    }
    open(session_.AppPath + session_.PlaylistFiles[next]);
    CurrentItem = next;
    return {Step::Kind::ProgramItem, session_.PlaylistCaptions[next]};
}

TechniqueWalk::Step TechniqueWalk::nextSessionFile()
{
    if (player_) {
        player_->setAutoSize(false);
    }
    // CurrentItem is also the slot of the next queued file: after playSession it is 0, so the
    // first end of stream opens slot 0, the second file, and CurrentItem becomes 1.
    if (!CourseQueue.contains(CurrentItem) || CourseQueue[CurrentItem].isEmpty()) {
        sessionPlaying_ = false;
        return {};
    }
    if (player_) {
        player_->setAutoStart(true);
    }
    open(CourseQueue[CurrentItem]);
    ++CurrentItem;
    return {Step::Kind::SessionFile, QString()};
}

bool TechniqueWalk::canStep() const
{
    if (PlayingProgram) {
        return session_.PlaylistFiles.contains(CurrentItem) &&
            !session_.PlaylistFiles[CurrentItem].isEmpty();
    }
    return PlayingCourse && sessionPlaying_;
}

TechniqueWalk::Step TechniqueWalk::next()
{
    return canStep() ? endOfStream() : Step();
}

TechniqueWalk::Step TechniqueWalk::previous()
{
    if (!canStep()) {
        return {};
    }
    // A session counts its files from 0, the playlist its items from 1.
    const int first = PlayingProgram ? 1 : 0;
    // On the second session file (CurrentItem 1) previous replays the first; on playlist item 1 it
    // replays item 1.
    return playAt(qMax(first, CurrentItem - 1));
}

TechniqueWalk::Step TechniqueWalk::repeat()
{
    return canStep() ? playAt(CurrentItem) : Step();
}

TechniqueWalk::Step TechniqueWalk::playAt(int index)
{
    if (player_) {
        player_->setAutoStart(true);
    }
    CurrentItem = index;
    if (PlayingProgram) {
        open(session_.AppPath + session_.PlaylistFiles[index]);
        return {Step::Kind::ProgramItem, session_.PlaylistCaptions[index]};
    }
    if (player_) {
        player_->setAutoSize(false);
    }
    // Index 0 is the file kept by playSession; index n is queue slot n - 1.
    open(index == 0 ? sessionFirst_ : CourseQueue[index - 1]);
    return {Step::Kind::SessionFile, QString()};
}

int TechniqueWalk::resumeItem(const QStringList& played) const
{
    // The items each caption can stand for, given those the caption before it could.
    QList<int> could;
    for (qsizetype i = 0; i < played.size(); ++i) {
        QList<int> now;
        for (int item = 1;
             session_.PlaylistFiles.contains(item) && !session_.PlaylistFiles[item].isEmpty();
             ++item) {
            // A caption may stand for an item on either side of one its predecessor could be, as
            // next and previous move. With captions A, B, A for items 1 to 3, played {A, B} gives
            // {1, 3} and then {2}, so the result is 2.
            const bool follows = i == 0 || could.contains(item - 1) || could.contains(item + 1);
            if (follows && session_.PlaylistCaptions[item] == played[i]) {
                now << item;
            }
        }
        could = now;
    }
    // Candidates are gathered in rising order, so the lowest is taken; no played captions, or none
    // that fit together, give 0.
    return could.isEmpty() ? 0 : could.first();
}

bool isSoundOnly(const QString& path)
{
    // Only the end of the path is compared, ignoring case, so "OM_5min.WAV" counts while ".wav"
    // elsewhere in the path does not.
    for (const char* extension : {".wav", ".wma", ".mp3", ".ogg"}) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}
