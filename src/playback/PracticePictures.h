#pragma once

#include "controls/Picture.h"

// The playback screens' own pictures, drawn by the program: the emblem shown while a technique
// plays, and a figure seated in meditation that greets a woman or a man on the practice screen.
class PracticePicture : public Picture {
    Q_OBJECT
public:
    enum class Subject { Emblem, Woman, Man };

    PracticePicture(Subject subject, QWidget* parent = nullptr);

    Subject subject() const { return subject_; }
    // A name written under the picture; none by default.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Subject subject_;
    QString caption_;
};
