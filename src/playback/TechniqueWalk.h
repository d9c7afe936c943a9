#pragma once

#include <QString>

#include "app/IndexedArray.h"
#include "playback/SessionCatalogue.h"

class MediaPlayer;
struct Session;

// What the technique player plays next each time its media ends: either the personal program
// from the playlist record, item by item, or one ready-made session, file by file. It keeps its
// state for the whole run; the screen shows the captions and the closing message.
class TechniqueWalk {
public:
    // What one end of stream led to.
    struct Step {
        enum class Kind { Nothing, ProgramItem, SessionFile, ProgramOver };
        Kind kind = Kind::Nothing;
        QString caption; // of a program item
    };

    explicit TechniqueWalk(Session& session);

    // The player of the loaded screen, or none (nothing then plays, the walk still moves).
    void setPlayer(MediaPlayer* player) { player_ = player; }

    // Which walk the ends of stream follow.
    void followProgram();
    void followSession();

    // Opens playlist item `item` (1 unless the user goes on from where they stopped); the
    // caption to show is returned. An item outside the list opens item 1.
    QString playProgram(int item = 1);
    // Opens one file (relative to AppPath) without touching the current item.
    void playFile(const QString& file);
    // Opens the session's first file and queues the rest; null when the catalogue has no such
    // session, and then nothing opens.
    const PracticeSession* playSession(
        PracticeSession::Kind kind, const QString& place, int minutes);

    Step endOfStream();

    // The user's own steps, while an item of the program or a file of a session plays (see
    // canStep). next() goes on as the end of the item would, the end of the walk included;
    // previous() goes back one, and on the first item starts it again; repeat() starts the
    // current one again. A step that cannot be taken leads to Nothing.
    bool canStep() const;
    Step next();
    Step previous();
    Step repeat();

    // Where a program stopped part-way goes on: `played` are the captions of the items it
    // played, in order, each one item after or before the one before it. Gives the playlist
    // index of the last of them, or 0 when they do not fit the playlist. Where they fit more
    // than one way (a caption can stand twice), the earliest item is taken.
    int resumeItem(const QStringList& played) const;

    bool playingProgram() const { return PlayingProgram; }
    bool playingCourse() const { return PlayingCourse; }
    int currentItem() const { return CurrentItem; }
    const ZeroBased<QString, 10>& courseQueue() const { return CourseQueue; }
    // The file opened last, as given to the player; empty before the first.
    const QString& openedFile() const { return opened_; }

private:
    void open(const QString& path);
    Step nextProgramItem();
    Step nextSessionFile();
    // Opens program item or session file `index` as the walk's current one.
    Step playAt(int index);

    Session& session_;
    MediaPlayer* player_ = nullptr;
    bool PlayingProgram = false;
    bool PlayingCourse = false;
    int CurrentItem = 0;
    ZeroBased<QString, 10> CourseQueue;
    // The session's first file, which the queue does not hold, and whether one of its files is
    // still playing.
    QString sessionFirst_;
    bool sessionPlaying_ = false;
    QString opened_;
};

// True for a file that holds sound and no picture (by its name: .wav, .wma, .mp3, .ogg).
bool isSoundOnly(const QString& path);
