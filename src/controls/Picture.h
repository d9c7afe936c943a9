#pragma once

#include <QWidget>

// A picture control: draws a named piece of artwork and reports the mouse moving over it
// (the screens' background picture hides the highlighted button twins that way).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& artwork, QWidget* parent = nullptr);

    const QString& artwork() const { return artwork_; }

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString artwork_;
};
