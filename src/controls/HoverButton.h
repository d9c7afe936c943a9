#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>

// One picture of a hover button pair: the normal picture or its highlighted twin. It is a real
// button: it takes the keyboard focus, answers Space and Enter, and assistive technology sees a
// button with a name and a press action.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, bool highlighted, QWidget* parent = nullptr);

signals:
    void hovered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool highlighted_;
};

// A normal picture and its highlighted twin at the same place. The mouse over the normal picture
// shows the twin (and, where the screen asks for it, hides the normal picture); the screen's
// background hides the twin again. The action is the twin's click. Pressing the normal picture
// by keyboard, mouse or assistive technology clicks the twin, so every way in ends in the one
// action.
class HoverPair : public QObject {
    Q_OBJECT
public:
    enum class Hover { ShowTwin, SwapPictures };

    HoverPair(PictureButton* normal, PictureButton* twin, Hover hover, QObject* parent);

    PictureButton* normal() const { return normal_; }
    PictureButton* twin() const { return twin_; }

    void highlight();
    void reset();

    // Whether the twin hides as the mouse leaves it (it does unless the screen says otherwise).
    void setHidesOnLeave(bool hides) { hidesOnLeave_ = hides; }

private:
    PictureButton* normal_;
    PictureButton* twin_;
    Hover hover_;
    bool hidesOnLeave_ = true;
};
