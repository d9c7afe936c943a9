#include "playback/frmAsanaVideo.h"

#include <climits>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include "app/CoursePages.h"
#include "app/Services.h"
#include "controls/Palette.h"
#include "controls/ProgramLook.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "journal/FeelingChoices.h"
#include "layout/ScreenAdaptation.h"
#include "playback/PracticePictures.h"
#include "playback/SessionCatalogue.h"

namespace {
constexpr double kWidth = 9600;
constexpr double kHeight = 8400;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    label("lblHeading", {1620, 300, 7620, 420}).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Now playing")),
    label("lblDetails", {1620, 780, 7620, 480}).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Details")),
    frame("Frame1", {360, 1800, 8880, 4440})
        .tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "Keys: Space pauses or resumes, P plays the previous item, R repeats this item, N plays the next item, Left and Right go back or ahead ten seconds."))
        .spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Player")),
    button("cmdPause", {360, 6420, 1200, 420}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Pause")).tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "Pause or go on (Space).")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Pause")),
    label("lblElapsed", {1680, 6480, 900, 300}, QT_TRANSLATE_NOOP("frmAsanaVideo", "00:00")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Elapsed time")),
    label("lblTotal", {8400, 6480, 900, 300}, QT_TRANSLATE_NOOP("frmAsanaVideo", "00:00")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Total time")),
    label("lblVolume", {360, 7080, 900, 300}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Volume")),
    button("cmdPrevious", {3960, 7020, 1200, 420}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Previous"))
        .tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "Back to the previous item; on the first, start it again (P).")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Previous")),
    button("cmdRepeat", {5280, 7020, 1200, 420}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Repeat"))
        .tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "Play this item again from its start (R).")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Repeat")),
    button("cmdNext", {6600, 7020, 1200, 420}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Next"))
        .tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "On to the next item; on the last, the end (N).")).spoken(QT_TRANSLATE_NOOP("frmAsanaVideo", "Next")),
    pair("imgExit", "imgExitOvr", {8040, 7020, 1200, 420}, QT_TRANSLATE_NOOP("frmAsanaVideo", "Exit")).tip(QT_TRANSLATE_NOOP("frmAsanaVideo", "Click Here To Exit From Asana Video.")),
};
// clang-format on

constexpr QRectF kEmblem(360, 240, 1080, 1080);
constexpr double kCaptionGap = 180; // between the emblem and the captions beside it
constexpr QRectF kPlayer(120, 180, 8640, 4080); // within Frame1
constexpr QRectF kPosition(2580, 6420, 5700, 420);
constexpr QRectF kVolume(1320, 7020, 2400, 420);

// The volume control's positions 0 to 10; the top one is full volume.
constexpr int kLoudest = 10;
// How far the arrow keys move in the media, in milliseconds.
constexpr int kSeekStep = 10000;
// How much of a practice may be heard while an answer to "How do you feel?" counts as before it.
constexpr qint64 kFirstMinuteMs = 60000;
// How often journal writes that wait for the store are tried again.
constexpr int kJournalRetryMs = 2000;
// Between the heading, what plays and the session's part, one under the other.
constexpr double kCaptionSpacing = 60;
// "How do you feel?", in a row of its own under the player's controls.
constexpr QRectF kFeelingRow(360, 7560, 8880, 480);

QString clockText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesSeconds)
                           : minutesSeconds;
}
} // namespace

frmAsanaVideo::frmAsanaVideo(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services), walk_(services.session),
      journal_(services.journal, [] { return QDateTime::currentDateTime(); })
{
    journalRetry_.setInterval(kJournalRetryMs);
    connect(&journalRetry_, &QTimer::timeout, this, [this] {
        journal_.catchUp();
        if (!journal_.waiting()) {
            journalRetry_.stop();
        }
    });
}

void frmAsanaVideo::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Asana Video"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
    for (QLabel* label : {ui_.lblHeading, ui_.lblDetails}) {
        QFont arial = label->font();
        arial.setFamily(QStringLiteral("Arial"));
        arial.setBold(true);
        label->setFont(arial);
    }
    for (QLabel* label : {ui_.lblHeading, ui_.lblDetails, ui_.lblElapsed, ui_.lblTotal}) {
        label->setProperty("what", label->accessibleName());
    }

    auto* emblem = new PracticePicture(PracticePicture::Subject::Emblem, window);
    emblem->setObjectName(QStringLiteral("imgVideo"));
    twips::setGeometry(emblem, kEmblem, services_.display);
    ui_.imgVideo = emblem;

    auto* volume = new QSlider(Qt::Horizontal, window);
    volume->setObjectName(QStringLiteral("sldVolume"));
    volume->setAccessibleName(tr("Volume"));
    volume->setRange(0, kLoudest);
    volume->setPageStep(1);
    volume->setTickPosition(QSlider::TicksBelow);
    volume->setValue(kLoudest);
    twips::setGeometry(volume, kVolume, services_.display);
    connect(volume, &QSlider::valueChanged, this, &frmAsanaVideo::sldVolume_Change);
    ui_.sldVolume = volume;

    auto* position = new QSlider(Qt::Horizontal, window);
    position->setObjectName(QStringLiteral("sldPosition"));
    position->setAccessibleName(tr("Position"));
    position->setRange(0, 0);
    position->setSingleStep(kSeekStep);
    position->setPageStep(30000);
    // A drag seeks once, where it is let go.
    position->setTracking(false);
    twips::setGeometry(position, kPosition, services_.display);
    connect(position, &QSlider::valueChanged, this, [this](int value) {
        if (player_) {
            player_->seek(value);
        }
    });
    ui_.sldPosition = position;

    MediaPlayer* player = services_.media.create(ui_.Frame1);
    player_ = player;
    walk_.setPlayer(player);
    if (player) {
        QWidget* area = player->widget();
        area->setObjectName(QStringLiteral("MediaPlayer1"));
        area->setAccessibleName(tr("Technique video"));
        twips::setGeometry(area, kPlayer, services_.display);
        player->setAutoSize(false);
        // A player whose screen has closed may still report for a moment: only the player of
        // the screen now loaded moves the walk.
        player->setEndOfStream([this, player](int result) {
            if (player == player_) {
                MediaPlayer1_EndOfStream(result);
            }
        });
        player->setPositionChanged([this, player](qint64 at, qint64 length) {
            if (player == player_) {
                MediaPlayer1_PositionChange(at, length);
            }
        });
        // Sound alone shows the course artwork with the item's name where the video would be.
        auto* listening = new PracticePicture(PracticePicture::Subject::Emblem, ui_.Frame1);
        listening->setObjectName(QStringLiteral("imgListening"));
        twips::setGeometry(listening, kPlayer, services_.display);
        listening->hide();
        ui_.imgListening = listening;
        // An addition: the clips that could not be played, named beneath the picture.
        auto* passedOver = new QLabel(ui_.Frame1);
        passedOver->setObjectName(QStringLiteral("lblPassedOver"));
        passedOver->setWordWrap(true);
        passedOver->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        passedOver->setMargin(qRound(services_.display.toPixels(60)));
        passedOver->setAutoFillBackground(true);
        QPalette paper = passedOver->palette();
        paper.setColor(QPalette::Window, palette::kPaper);
        paper.setColor(QPalette::WindowText, palette::kDeepTeal);
        passedOver->setPalette(paper);
        passedOver->setProperty("what", tr("Passed over"));
        passedOver->hide();
        ui_.lblPassedOver = passedOver;
        connect(window, &QObject::destroyed, this, [this, player] {
            if (player_ == player) {
                player_ = nullptr;
                walk_.setPlayer(nullptr);
            }
        });
    }

    // An addition: "How do you feel?" as choices in a row of their own, shown when asked.
    auto* feelingChoices = new FeelingChoices(window, FeelingChoices::Room::Row);
    twips::setGeometry(feelingChoices, kFeelingRow, services_.display);
    feelingChoices->resize(feelingChoices->width(),
        qMax(feelingChoices->height(), feelingChoices->sizeHint().height()));
    connect(feelingChoices, &FeelingChoices::chosen, this, &frmAsanaVideo::feelingAnswered);
    connect(feelingChoices, &FeelingChoices::dismissed, this, &frmAsanaVideo::hideFeeling);
    ui_.feelingChoices = feelingChoices;
    // An addition: the part of a session playing, under what plays.
    auto* part = new QLabel(window);
    part->setObjectName(QStringLiteral("lblPart"));
    part->setWordWrap(true);
    part->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    part->setFont(ui_.lblDetails->font());
    part->setProperty("what", tr("Session"));
    part->hide();
    ui_.lblPart = part;

    connect(ui_.cmdPause, &QAbstractButton::clicked, this, &frmAsanaVideo::cmdPause_Click);
    connect(ui_.imgExitOvr, &QAbstractButton::clicked, this, &frmAsanaVideo::imgExitOvr_Click);
    connect(ui_.cmdPrevious, &QAbstractButton::clicked, this, &frmAsanaVideo::cmdPrevious_Click);
    connect(ui_.cmdRepeat, &QAbstractButton::clicked, this, &frmAsanaVideo::cmdRepeat_Click);
    connect(ui_.cmdNext, &QAbstractButton::clicked, this, &frmAsanaVideo::cmdNext_Click);

    // The player's keys work whatever button has the focus: Space and the arrows, which a button
    // would take for itself (pressing it, or moving the focus), go to the player. A clicked button
    // does not keep the keyboard focus; Tab still reaches every one.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
    }
}

bool frmAsanaVideo::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && window()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Left || key == Qt::Key_Right) {
            QCoreApplication::sendEvent(window(), event);
            return true;
        }
        // Enter presses the button that has the keyboard, Space being the player's.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (event->type() == QEvent::KeyRelease) {
                button->click();
            }
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void frmAsanaVideo::Form_Load()
{
    adaptScreen(name(), window(), controls_, services_.display);
    // The emblem, enlarged with large fonts, stands in front of the start of the heading and the
    // caption of what plays: they begin beside it instead, and end where they did.
    const QRectF emblem = twips::geometry(ui_.imgVideo, services_.display);
    for (QLabel* caption : {ui_.lblHeading, ui_.lblDetails}) {
        QRectF place = twips::geometry(caption, services_.display);
        if (place.intersects(emblem)) {
            place.setLeft(emblem.right() + kCaptionGap);
            twips::setGeometry(caption, place, services_.display);
        }
    }
    captionColumn_ = ui_.lblHeading->geometry();
    arrangeHeading();
}

// Leaving the program while something plays keeps what was heard of it, as the player's own Exit
// does.
void frmAsanaVideo::programEnding()
{
    journal_.finishAll(JournalEntry::Outcome::Stopped);
    journal_.catchUp();
}

void frmAsanaVideo::Form_Unload()
{
    journal_.finishAll(JournalEntry::Outcome::Stopped);
    keepJournal();
    feelingFor_ = 0;
    playing_ = nullptr;
    // They go with the window.
    ui_.feelingChoices = nullptr;
    ui_.lblPart = nullptr;
    ui_.lblPassedOver = nullptr;
    passedOver_.clear();
    if (player_) {
        player_->Stop();
    }
    player_ = nullptr;
    walk_.setPlayer(nullptr);
    services_.session.PlaylistFiles.fill(QString());
    services_.session.PlaylistCaptions.fill(QString());
}

void frmAsanaVideo::Form_KeyUp(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        imgExitOvr_Click();
        break;
    case Qt::Key_Space:
        cmdPause_Click();
        break;
    case Qt::Key_P:
        cmdPrevious_Click();
        break;
    case Qt::Key_R:
        cmdRepeat_Click();
        break;
    case Qt::Key_N:
        cmdNext_Click();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        if (ui_.feelingChoices && !ui_.feelingChoices->isHidden()) {
            feelingAnswered(key - Qt::Key_0);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // A slider with the focus has taken the arrow itself: the volume, or the position by
        // the same ten seconds.
        if (!qobject_cast<QAbstractSlider*>(window()->focusWidget())) {
            seekBy(key == Qt::Key_Left ? -kSeekStep : kSeekStep);
        }
        break;
    default:
        break;
    }
}

// A screen reader reads a label by its accessible name, so the name carries the changing text
// after what the label is for: "Now playing: Tadasana", "Elapsed time: 00:12".
void frmAsanaVideo::setCaption(QLabel* caption, const QString& text)
{
    // None before the first load: a program that is ending loads no screen.
    if (!caption) {
        return;
    }
    caption->setText(text);
    const QString what = caption->property("what").toString();
    caption->setAccessibleName(text.isEmpty() ? what : what + QStringLiteral(": ") + text);
    if (caption == ui_.lblHeading || caption == ui_.lblDetails || caption == ui_.lblPart) {
        arrangeHeading();
    }
}

// What every way of playing does first.
void frmAsanaVideo::openPlayback(bool program)
{
    if (feelingAfter_) {
        feelingAfter_->close();
    }
    load();
    hideFeeling();
    passedOver_.clear();
    setCaption(ui_.lblPassedOver, QString());
    arrangePlayerArea();
    if (program) {
        walk_.followProgram();
    } else {
        walk_.followSession();
    }
    if (CoursePages* pages = forms().find<CoursePages>()) {
        pages->showPage(services_.session.AppPath + QStringLiteral("\\Courses\\index.htm"));
    }
    setFocus();
    if (MediaPlayer* music = services_.media.background()) {
        music->Stop();
    }
    services_.session.BgMusicOn = false;
}

void frmAsanaVideo::PlayAsana()
{
    openPlayback(true);
    playing_ = nullptr;
    showPart();
    setCaption(
        ui_.lblHeading, tr("Personal Program for  %1").arg(services_.session.CurrentUserName));
    if (ui_.imgVideo) {
        ui_.imgVideo->show();
    }
    journal_.finishAll(JournalEntry::Outcome::Stopped);
    const bool something = !services_.session.PlaylistFiles[1].isEmpty();
    const int from = something ? whereToStart() : 1;
    const QString caption = walk_.playProgram(from);
    setCaption(ui_.lblDetails, caption);
    showWhatPlays(caption);
    if (something) {
        journal_.start(practisingUser(), JournalEntry::Kind::Program, QString());
        const qint64 program = journal_.outermost();
        journal_.start(practisingUser(), JournalEntry::Kind::Technique, caption);
        askFeeling(feeling::When::Before, program);
    }
    keepJournal();
}

int frmAsanaVideo::whereToStart()
{
    const QString user = practisingUser();
    if (user.isEmpty()) {
        return 1;
    }
    const QDate today = services_.clock.today();
    const int stopped = walk_.resumeItem(
        stoppedProgram(services_.journal.journal(
                           user, today.addDays(-1).startOfDay(), today.addDays(1).startOfDay()),
            today));
    // Stopped in the first item, going on is starting again: nothing to ask.
    if (stopped <= 1) {
        return 1;
    }
    const QStringList choices = {tr("Continue where you stopped"), tr("Start from the beginning")};
    const QStringList tips = {
        tr("1: Go on from %1.").arg(services_.session.PlaylistCaptions[stopped]),
        tr("2: Play the whole program from its first item.")};
    const int answer = services_.dialogs.chooseOne(tr("Continue your program?"),
        tr("Your last program stopped at %1. Press 1 to continue where you stopped, "
           "or 2 (or Esc) to start from the beginning.")
            .arg(services_.session.PlaylistCaptions[stopped]),
        choices, tips, window());
    return answer == 1 ? stopped : 1;
}

void frmAsanaVideo::PlayAsana1(const QString& lStrFileName, const QString& lStrName)
{
    openPlayback(true);
    playing_ = nullptr;
    showPart();
    setCaption(
        ui_.lblHeading, tr("Personal Program for  %1").arg(services_.session.CurrentUserName));
    walk_.playFile(lStrFileName);
    setCaption(ui_.lblDetails, lStrName);
    showWhatPlays(lStrName);
    journal_.finishAll(JournalEntry::Outcome::Stopped);
    if (!lStrFileName.isEmpty()) {
        journal_.start(practisingUser(), JournalEntry::Kind::Technique, lStrName);
    }
    keepJournal();
}

void frmAsanaVideo::playCourse(int lIntCount, const QString& lplace)
{
    playSession(PracticeSession::Kind::Relief, lIntCount, lplace);
}

void frmAsanaVideo::playCourse1(int lIntCount, const QString& lplace)
{
    playSession(PracticeSession::Kind::Prevention, lIntCount, lplace);
}

void frmAsanaVideo::playSession(PracticeSession::Kind kind, int minutes, const QString& place)
{
    openPlayback(false);
    if (ui_.imgVideo) {
        ui_.imgVideo->show();
    }
    journal_.finishAll(JournalEntry::Outcome::Stopped);
    playing_ = walk_.playSession(kind, place, minutes);
    showPart();
    if (const PracticeSession* session = playing_) {
        setCaption(ui_.lblHeading, session->heading);
        setCaption(ui_.lblDetails, session->composition);
        showWhatPlays(session->heading);
        journal_.start(practisingUser(),
            kind == PracticeSession::Kind::Relief ? JournalEntry::Kind::Relief
                                                  : JournalEntry::Kind::Prevention,
            session->code.isEmpty() ? session->heading : session->code);
        askFeeling(feeling::When::Before, journal_.outermost());
    }
    keepJournal();
}

void frmAsanaVideo::showWhatPlays(const QString& name)
{
    if (!ui_.imgListening || !player_) {
        return;
    }
    const bool sound = isSoundOnly(walk_.openedFile());
    ui_.imgListening->setCaption(name);
    ui_.imgListening->setVisible(sound);
    ui_.imgListening->raise();
    player_->widget()->setVisible(!sound);
}

void frmAsanaVideo::MediaPlayer1_EndOfStream(int result)
{
    // A clip that could not be played moves the walk on as its end would, but nothing of it
    // counts as heard beyond what its position reports said, and it did not end.
    if (result == MediaPlayer::kUnplayable) {
        passOver();
        journal_.mediumEnded(0);
        followStep(walk_.endOfStream(), JournalEntry::Outcome::Stopped);
        return;
    }
    journal_.mediumEnded(player_ ? player_->duration() : 0);
    followStep(walk_.endOfStream(), JournalEntry::Outcome::Ended);
}

void frmAsanaVideo::stopSound()
{
    if (player_) {
        journal_.heard(player_->position());
        player_->Stop();
    }
}

void frmAsanaVideo::passOver()
{
    const QString& appPath = services_.session.AppPath;
    QString clip = walk_.openedFile();
    if (clip.startsWith(appPath)) {
        clip.remove(0, appPath.size());
    }
    if (!ui_.lblPassedOver || clip.isEmpty() || passedOver_.contains(clip)) {
        return;
    }
    passedOver_ << clip;
    QStringList lines;
    if (!ui_.lblPassedOver->text().isEmpty()) {
        lines << ui_.lblPassedOver->text();
    }
    lines << tr("%1 was passed over: %2 is missing or damaged.").arg(playingName(), clip);
    setCaption(ui_.lblPassedOver, lines.join(QLatin1Char('\n')));
    arrangePlayerArea();
}

QString frmAsanaVideo::playingName() const
{
    if (!playing_) {
        return ui_.lblDetails->text();
    }
    const QStringList parts = sessionCatalogue::parts(*playing_);
    const int part = walk_.currentItem();
    return part < parts.size() ? parts[part] : playing_->heading;
}

void frmAsanaVideo::arrangePlayerArea()
{
    if (!ui_.lblPassedOver || !player_) {
        return;
    }
    QLabel* notice = ui_.lblPassedOver;
    twips::setGeometry(notice, kPlayer, services_.display);
    const int height = notice->text().isEmpty()
        ? 0
        : qMin(notice->heightForWidth(notice->width()), notice->height() / 2);
    notice->setGeometry(
        notice->x(), notice->geometry().bottom() + 1 - height, notice->width(), height);
    notice->setVisible(height > 0);
    notice->raise();
    for (QWidget* picture : {player_->widget(), static_cast<QWidget*>(ui_.imgListening)}) {
        twips::setGeometry(picture, kPlayer, services_.display);
        picture->resize(picture->width(), picture->height() - height);
    }
}

// Shows and records where the walk went; the item it left ends in the journal as `left`. A
// program or session whose walk went past its last item is over, however that item was left
// (by its end, by Next, or given up): it is not one to go on with.
void frmAsanaVideo::followStep(const TechniqueWalk::Step& step, JournalEntry::Outcome left)
{
    switch (step.kind) {
    case TechniqueWalk::Step::Kind::ProgramItem:
        setCaption(ui_.lblDetails, step.caption);
        showWhatPlays(step.caption);
        journal_.finish(left);
        journal_.start(practisingUser(), JournalEntry::Kind::Technique, step.caption);
        break;
    case TechniqueWalk::Step::Kind::ProgramOver: {
        // Nothing plays on behind the closing message.
        stopSound();
        journal_.finish(left);
        const qint64 practice = journal_.finishAll(JournalEntry::Outcome::Ended);
        services_.dialogs.tell(tr("Now your pesonal program is over."), window());
        unload();
        askAfterClosing(practice);
        break;
    }
    case TechniqueWalk::Step::Kind::SessionFile:
        showPart();
        break;
    case TechniqueWalk::Step::Kind::Nothing:
        // A session's last file has ended, or Next has left it: then its sound stops too.
        if (left == JournalEntry::Outcome::Stopped) {
            stopSound();
        }
        showPart();
        askFeeling(feeling::When::After,
            journal_.finishAll(walk_.playingCourse() ? JournalEntry::Outcome::Ended : left));
        break;
    }
    keepJournal();
}

// Previous, Repeat or Next: the item left is stopped, unless the walk stays on it.
void frmAsanaVideo::userStep(TechniqueWalk::Step (TechniqueWalk::*move)())
{
    if (!walk_.canStep()) {
        return;
    }
    const int from = walk_.currentItem();
    const TechniqueWalk::Step step = (walk_.*move)();
    if (step.kind == TechniqueWalk::Step::Kind::ProgramItem && walk_.currentItem() == from) {
        showWhatPlays(step.caption);
        return;
    }
    followStep(step, JournalEntry::Outcome::Stopped);
}

void frmAsanaVideo::cmdPrevious_Click()
{
    userStep(&TechniqueWalk::previous);
}

void frmAsanaVideo::cmdRepeat_Click()
{
    userStep(&TechniqueWalk::repeat);
}

void frmAsanaVideo::cmdNext_Click()
{
    userStep(&TechniqueWalk::next);
}

void frmAsanaVideo::seekBy(qint64 milliseconds)
{
    if (player_) {
        player_->seek(qMax<qint64>(0, player_->position() + milliseconds));
    }
}

void frmAsanaVideo::MediaPlayer1_PositionChange(qint64 position, qint64 duration)
{
    journal_.heard(position);
    keepJournal();
    if (ui_.feelingChoices && !ui_.feelingChoices->isHidden() &&
        ui_.feelingChoices->when() == feeling::When::Before &&
        journal_.outermostHeardMs() >= kFirstMinuteMs) {
        hideFeeling();
    }
    setCaption(ui_.lblElapsed, clockText(position));
    setCaption(ui_.lblTotal, clockText(duration));
    ui_.cmdPause->setText(player_ && player_->paused() ? tr("Resume") : tr("Pause"));
    ui_.cmdPause->setAccessibleName(ui_.cmdPause->text());
    // The slider follows the media, except while the user holds it.
    if (!ui_.sldPosition->isSliderDown()) {
        const QSignalBlocker quiet(ui_.sldPosition);
        ui_.sldPosition->setRange(0, static_cast<int>(qMin<qint64>(duration, INT_MAX)));
        ui_.sldPosition->setValue(static_cast<int>(qMin<qint64>(position, INT_MAX)));
    }
}

void frmAsanaVideo::sldVolume_Change(int position)
{
    VolumeLevel = position == kLoudest ? 0 : (position - kLoudest) * 100;
    if (player_) {
        player_->setVolume(VolumeLevel);
    }
}

void frmAsanaVideo::cmdPause_Click()
{
    if (!player_) {
        return;
    }
    if (player_->paused()) {
        player_->resume();
    } else {
        player_->pause();
    }
    MediaPlayer1_PositionChange(player_->position(), player_->duration());
}

QString frmAsanaVideo::practisingUser() const
{
    return services_.session.TooYoungUser ? QString() : services_.session.CurrentUserName;
}

void frmAsanaVideo::askFeeling(feeling::When when, qint64 practice)
{
    FeelingChoices* choices = ui_.feelingChoices;
    if (!choices || practice == 0 || !feeling::asked(services_.accounts, practisingUser())) {
        return;
    }
    feelingFor_ = practice;
    choices->ask(when);
}

void frmAsanaVideo::feelingAnswered(int rating)
{
    const bool before = ui_.feelingChoices->when() == feeling::When::Before;
    journal_.rate(feelingFor_, before, rating);
    hideFeeling();
    keepJournal();
}

void frmAsanaVideo::hideFeeling()
{
    if (ui_.feelingChoices) {
        ui_.feelingChoices->hide();
    }
}

void frmAsanaVideo::showPart()
{
    QString text;
    if (playing_ && walk_.canStep()) {
        // The walk counts a session's files from 0.
        const QStringList parts = sessionCatalogue::parts(*playing_);
        const int part = walk_.currentItem() + 1;
        if (parts.size() > 1 && part <= parts.size()) {
            text = tr("Part %1 of %2: %3").arg(part).arg(parts.size()).arg(parts[part - 1]);
        }
    }
    setCaption(ui_.lblPart, text);
}

void frmAsanaVideo::arrangeHeading()
{
    if (!ui_.lblPart || captionColumn_.isEmpty()) {
        return;
    }
    ui_.lblPart->setVisible(!ui_.lblPart->text().isEmpty());
    const int spacing = qRound(services_.display.toPixels(kCaptionSpacing));
    int top = captionColumn_.top();
    for (QLabel* caption :
        std::initializer_list<QLabel*>{ui_.lblHeading, ui_.lblDetails, ui_.lblPart}) {
        if (caption->isHidden()) {
            continue;
        }
        const int height =
            qMax(caption->heightForWidth(captionColumn_.width()), caption->fontMetrics().height());
        caption->setGeometry(captionColumn_.left(), top, captionColumn_.width(), height);
        top += height + spacing;
    }
}

void frmAsanaVideo::askAfterClosing(qint64 practice)
{
    const QString home = screens::frmWelcome;
    if (practice == 0 || !feeling::asked(services_.accounts, practisingUser()) ||
        !forms().isLoaded(home)) {
        return;
    }
    // A window of its own over the home screen, closed with it; nothing waits for it.
    auto* choices = new FeelingChoices(forms().screen(home).window(), FeelingChoices::Room::Window);
    choices->setWindowFlag(Qt::Dialog);
    choices->setWindowTitle(tr("How do you feel?"));
    choices->setAttribute(Qt::WA_DeleteOnClose);
    choices->setContentsMargins(
        programLook::kMargin, programLook::kMargin, programLook::kMargin, programLook::kMargin);
    programLook::dress(choices);
    connect(choices, &FeelingChoices::chosen, this, [this, choices, practice](int rating) {
        journal_.rate(practice, false, rating);
        keepJournal();
        choices->close();
    });
    connect(choices, &FeelingChoices::dismissed, choices, &QWidget::close);
    feelingAfter_ = choices;
    choices->ask(feeling::When::After);
}

void frmAsanaVideo::keepJournal()
{
    if (journal_.waiting() && !journalRetry_.isActive()) {
        journalRetry_.start();
    }
    if (journal_.fullToTell()) {
        // Told from the event loop, not from inside the player's report being handled.
        QTimer::singleShot(0, this, [this] {
            services_.dialogs.tell(
                tr("The disk is full, so your practice cannot be recorded now. Pravanta keeps it "
                   "and records it as soon as there is room again: make some room before you "
                   "end Pravanta."),
                window());
        });
    }
}

void frmAsanaVideo::imgExitOvr_Click()
{
    // The practice left now is asked about once the sound has stopped and the player closed;
    // so is one that had ended, while its question still waits beside the heading.
    qint64 practice = journal_.finishAll(JournalEntry::Outcome::Stopped);
    if (practice == 0 && ui_.feelingChoices && !ui_.feelingChoices->isHidden() &&
        ui_.feelingChoices->when() == feeling::When::After) {
        practice = feelingFor_;
    }
    unload();
    const QString program = screens::frmPProgram;
    if (forms().isLoaded(program) && forms().screen(program).isVisible()) {
        forms().unloadIfLoaded(program);
    }
    forms().show(screens::frmWelcome);
    askAfterClosing(practice);
}
