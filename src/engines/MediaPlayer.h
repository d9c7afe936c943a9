#pragma once

#include <functional>

#include <QString>
#include <QtGlobal>

class QWidget;

// A player of course media: sound, and video shown in its widget. Every call goes on quietly
// when something is missing (a file, a codec): the caller carries on with its next step.
class MediaPlayer {
public:
    using EndOfStream = std::function<void(int result)>;

    virtual ~MediaPlayer() = default;

    // Where the pictures of a video show; placed by its screen like any control.
    virtual QWidget* widget() = 0;

    // Open and Stop keep the names the designed player control gives them; its AutoStart,
    // AutoSize and Volume are set below, and the transport further down is the program's own.
    // `path` is a course path as the program forms it (AppPath & "\Courses\..."). It replaces
    // what was playing and starts at once while AutoStart is on (as it is at first).
    virtual void Open(const QString& path) = 0;
    virtual void Stop() = 0;
    virtual void setAutoStart(bool autoStart) = 0;
    // Off: the picture keeps the size its screen gives it.
    virtual void setAutoSize(bool autoSize) = 0;
    // Hundredths of a decibel: 0 is full volume, -10000 silence.
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;

    // What an end of stream reports: the media played to its end, or it could not be played
    // (a missing file, a damaged one, one no codec reads, or one stuck short of its end) and
    // was given up, so that a walk through several files never waits for it.
    static constexpr int kPlayed = 0;
    static constexpr int kUnplayable = 1;

    // Called when the media has played to its end or has been given up, with kPlayed or
    // kUnplayable; once for each file opened to play.
    virtual void setEndOfStream(EndOfStream handler) = 0;

    // The transport of a player the user controls. Times are in milliseconds; while nothing is
    // open, or the length is not yet known, the duration is 0.
    using PositionChanged = std::function<void(qint64 position, qint64 duration)>;

    // Halts the media where it is; resume() goes on from there. Both are harmless when idle.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // True while the open media is paused (not when it is stopped or has ended).
    virtual bool paused() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    // Moves to `position`, kept within the media; playing or paused, it stays so.
    virtual void seek(qint64 position) = 0;
    // Called as the media plays (a few times a second) and whenever its position or duration
    // changes otherwise: on open, stop and seek.
    virtual void setPositionChanged(PositionChanged handler) = 0;
};

// A movie control: it plays the file it is given at once, picture and sound.
class Movie {
public:
    virtual ~Movie() = default;
    virtual QWidget* widget() = 0;
    // `path` is a course path as the program forms it; the movie starts playing at once.
    virtual void setMovie(const QString& path) = 0;
    // False for a missing or unplayable file, and once the movie has ended.
    virtual bool isPlaying() const = 0;
};

// Makes players: the real ones come from a plugin loaded on first use, so start-up does not pay
// for the media libraries.
class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;

    // A new player whose widget belongs to `parent`, or nullptr when media cannot be played.
    virtual MediaPlayer* create(QWidget* parent) = 0;

    // The one background player of the run, for music and spoken clips; made on first use.
    // nullptr when media cannot be played.
    virtual MediaPlayer* background() = 0;
    // The background player if it has been made already, else nullptr: for stopping music
    // without starting the media components just to find that none plays.
    virtual MediaPlayer* backgroundIfMade() = 0;

    // A new movie whose widget belongs to `parent`, or nullptr when movies cannot be played.
    virtual Movie* createMovie(QWidget* parent) = 0;
};
