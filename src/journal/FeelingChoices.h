#pragma once

#include <QWidget>

#include "journal/Feeling.h"

class QLabel;

// "How do you feel?" as five choices that wait to be used and can be ignored: nothing stops for
// them. The player shows them in a row of their own while a practice starts and once it has
// ended; after the player has closed they stand in a small window of their own.
class FeelingChoices : public QWidget {
    Q_OBJECT
public:
    // In a row of a screen the question, the choices and their scale stand on one line, and
    // "Not now" is a cross, named and explained for the screen reader and the mouse; in a
    // window of their own they stand one under the other, and "Not now" is written out.
    enum class Room { Row, Window };

    FeelingChoices(QWidget* parent, Room room);

    // Shows the question asked at that time.
    void ask(feeling::When when);
    feeling::When when() const { return when_; }

signals:
    // A rating, calm (1) to very stressed (5); the choices hide.
    void chosen(int rating);
    // "Not now": the choices hide, unanswered.
    void dismissed();

protected:
    // In a window of their own: 1 to 5 choose, Esc is "Not now", Enter presses the choice that
    // has the keyboard. Beside a heading the screen around them takes the keys.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* question_;
    feeling::When when_ = feeling::When::Before;
};
