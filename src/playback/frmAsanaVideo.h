#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "app/DesignedScreen.h"
#include "app/SessionPlayer.h"
#include "app/TechniquePlayer.h"
#include "app/UserDataScreen.h"
#include "controls/DesignTable.h"
#include "core/ScreenNames.h"
#include "journal/Feeling.h"
#include "journal/PracticeRecorder.h"
#include "playback/TechniqueWalk.h"

class FeelingChoices;
class MediaPlayer;
class PracticePicture;
class QSlider;
struct Services;

// The controls the handlers use, taken once the design table has made them; the emblem, the
// sliders and the picture shown for sound alone are the screen's own.
struct frmAsanaVideoControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, lblHeading);
    PRAVANTA_CONTROL(QLabel, lblDetails);
    PRAVANTA_CONTROL(QLabel, lblElapsed);
    PRAVANTA_CONTROL(QLabel, lblTotal);
    PRAVANTA_CONTROL(QWidget, Frame1);
    PRAVANTA_CONTROL(QAbstractButton, cmdPause);
    PRAVANTA_CONTROL(QAbstractButton, cmdPrevious);
    PRAVANTA_CONTROL(QAbstractButton, cmdRepeat);
    PRAVANTA_CONTROL(QAbstractButton, cmdNext);
    PRAVANTA_CONTROL(QAbstractButton, imgExitOvr);
    PracticePicture* imgVideo = nullptr;
    QSlider* sldVolume = nullptr;
    QSlider* sldPosition = nullptr;
    PracticePicture* imgListening = nullptr; // only with a player
    FeelingChoices* feelingChoices = nullptr;
    QLabel* lblPart = nullptr;
    QLabel* lblPassedOver = nullptr; // only with a player
};

// The technique player: the one screen that plays instruction media. Callers prepare it with one
// of its public operations and then show it modally; it plays the personal program item by item
// or a ready-made session file by file, and lets the user pause, seek, step between items and
// set the volume, with buttons or keys.
class frmAsanaVideo : public DesignedScreen<frmAsanaVideoControls>,
                      public TechniquePlayer,
                      public SessionPlayer,
                      public UserDataScreen {
    Q_OBJECT
public:
    static constexpr const char* kName = screens::frmAsanaVideo.data();
    // Its layouts for a small display and large fonts.
    static const ScreenLayouts kLayouts;
    Holds holds() const override { return Holds::Program; }

    frmAsanaVideo(Forms& forms, Services& services);

    // The whole personal program from the playlist record.
    void PlayAsana() override;
    // One file, relative to AppPath, under the caption `lStrName`.
    void PlayAsana1(const QString& lStrFileName, const QString& lStrName);
    // A relief session of the catalogue: place "o" or "h", length in minutes.
    void playCourse(int lIntCount, const QString& lplace) override;
    // A prevention session of the catalogue.
    void playCourse1(int lIntCount, const QString& lplace) override;

    const TechniqueWalk& walk() const { return walk_; }
    int volumeLevel() const { return VolumeLevel; }

signals:
    // Something starts playing; it plays until the player is unloaded (`unloaded`).
    void playbackOpened();

protected:
    QString helpTopic() const override { return QStringLiteral("player.htm"); }
    void setUpControls(QWidget* window) override;
    void laidOut() override;
    void Form_Unload() override;
    void Form_KeyUp(int key) override;
    void programEnding() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPlayback(bool program);
    void playSession(PracticeSession::Kind kind, int minutes, const QString& place);
    void setCaption(QLabel* caption, const QString& text);
    void showWhatPlays(const QString& name);
    void MediaPlayer1_EndOfStream(int result);
    void followStep(const TechniqueWalk::Step& step, JournalEntry::Outcome left);
    void userStep(TechniqueWalk::Step (TechniqueWalk::*move)());
    void cmdPrevious_Click();
    void cmdRepeat_Click();
    void cmdNext_Click();
    void seekBy(qint64 milliseconds);
    // The playlist item the personal program starts from: 1, or where the user's last program
    // stopped when they choose to go on from there.
    int whereToStart();
    void MediaPlayer1_PositionChange(qint64 position, qint64 duration);
    void sldVolume_Change(int position);
    void cmdPause_Click();
    void imgExitOvr_Click();
    // Who the journal records: nobody when no one is logged in or the user is too young.
    QString practisingUser() const;
    // "How do you feel?" about practice `practice` (a number the journal gave), in its row under
    // the player's controls, when the user wants to be asked. Before: for the practice's first
    // minute heard.
    void askFeeling(feeling::When when, qint64 practice);
    void feelingAnswered(int rating);
    void hideFeeling();
    // The part of the session playing, under what plays.
    void showPart();
    // The heading, what plays and the session's part, one under the other in the captions'
    // column, each as high as its text wrapped to the column's width needs: the longest
    // composition of the catalogue shows whole above the video's frame.
    void arrangeHeading();
    // Stops what plays, counting what was heard of it.
    void stopSound();
    // The clip just given up as unplayable is named beneath the picture, once a playback.
    void passOver();
    // The name of what plays: the program's item, or the session's part.
    QString playingName() const;
    // The picture and the notice of clips passed over share the player's area.
    void arrangePlayerArea();
    // After the player has closed: the question in a small window over the home screen.
    void askAfterClosing(qint64 practice);
    // Journal writes that wait for the store are tried again every few seconds until made.
    void keepJournal();

    TechniqueWalk walk_;
    PracticeRecorder journal_;
    MediaPlayer* player_ = nullptr;
    int VolumeLevel = 0;
    qint64 feelingFor_ = 0; // the practice the choices rate
    const PracticeSession* playing_ = nullptr; // the session playing, if one is
    QRect captionColumn_; // where the captions stand as laid out: the heading's place
    QTimer journalRetry_;
    QStringList passedOver_; // the clips named beneath the picture since the playback began
    QPointer<FeelingChoices> feelingAfter_;
};
