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

    // Opens playlist item 1; the caption to show is returned.
    QString playProgram();
    // Opens one file (relative to AppPath) without touching the current item.
    void playFile(const QString& file);
    // Opens the session's first file and queues the rest; null when the catalogue has no such
    // session, and then nothing opens.
    const PracticeSession* playSession(
        PracticeSession::Kind kind, const QString& place, int minutes);

    Step endOfStream();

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

    Session& session_;
    MediaPlayer* player_ = nullptr;
    bool PlayingProgram = false;
    bool PlayingCourse = false;
    int CurrentItem = 0;
    ZeroBased<QString, 10> CourseQueue;
    QString opened_;
};

// True for a file that holds sound and no picture (by its name: .wav, .wma, .mp3, .ogg).
bool isSoundOnly(const QString& path);
