#include "playback/TechniqueWalk.h"

#include "app/Session.h"
#include "platform/MediaPlayer.h"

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

QString TechniqueWalk::playProgram()
{
    const QString& first = session_.PlaylistFiles[1];
    // An empty list plays nothing rather than asking the player for the program folder.
    if (!first.isEmpty()) {
        open(session_.AppPath + first);
    }
    CurrentItem = 1;
    return session_.PlaylistCaptions[1];
}

void TechniqueWalk::playFile(const QString& file)
{
    open(session_.AppPath + file);
}

const PracticeSession* TechniqueWalk::playSession(
    PracticeSession::Kind kind, const QString& place, int minutes)
{
    CourseQueue.fill(QString());
    if (player_) {
        player_->setAutoSize(false);
    }
    CurrentItem = 0;
    const PracticeSession* found = sessionCatalogue::find(kind, place, minutes);
    if (!found) {
        return nullptr;
    }
    const QString folder = session_.AppPath + QStringLiteral("\\courses");
    open(folder + found->files.first());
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
    if (!CourseQueue.contains(CurrentItem) || CourseQueue[CurrentItem].isEmpty()) {
        return {};
    }
    if (player_) {
        player_->setAutoStart(true);
    }
    open(CourseQueue[CurrentItem]);
    ++CurrentItem;
    return {Step::Kind::SessionFile, QString()};
}

bool isSoundOnly(const QString& path)
{
    for (const char* extension : {".wav", ".wma", ".mp3", ".ogg"}) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}
