#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A picture control: draws a named piece of artwork and reports the mouse moving over it
// (the screens' background picture hides the highlighted button twins that way).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& artwork, QWidget* parent = nullptr);

    const QString& artwork() const { return artwork_; }

    // Words lettered into the picture, as a designer letters them onto a screen's artwork: the
    // caption of a box beside it, or the question a screen asks above its buttons. They follow
    // their control wherever a layout moves it, and are not drawn while it is hidden.
    enum class Beside {
        Left, // a caption ending just left of the control, level with it
        Above, // a question across the picture, ending just above the control
    };
    void letter(const QString& words, QWidget* control, Beside side);

    // Each lettering where it is drawn now, in the picture's coordinates, and its font; none
    // for a control that is hidden.
    struct Lettering {
        QString words;
        QRect place;
        QFont font;
        int flags;
    };
    QList<Lettering> lettering() const;

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Words {
        QString words;
        QPointer<QWidget> control;
        Beside side;
    };
    QFont letteringFont(Beside side) const;

    QString artwork_;
    QList<Words> words_;
};
