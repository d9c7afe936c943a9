#pragma once

#include <QList>
#include <QObject>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QTimeEdit;

// The rows the reminders' and the work breaks' settings boxes share.

// A check box a day, Monday first, named chkDay1 to chkDay7 and added to `row`; those of `days`
// (bit 0 Monday to bit 6 Sunday) checked.
QList<QCheckBox*> addDayBoxes(QWidget* owner, QBoxLayout* row, int days);
// The days checked, in the same bits.
int daysChecked(const QList<QCheckBox*>& boxes);

// A time box of the settings boxes ("HH:mm") whose time can be typed after a click anywhere in
// it. A click leaves the cursor inside a full hour or minute, where a typed digit does not fit
// and is dropped, and the box does not go on to the minutes by itself: after a click the hours
// are selected, two digits of them or a colon go on to the minutes, and a time typed whole
// ("16:42" or "1642") is taken.
class TimeTyping : public QObject {
public:
    // Sets `box` to hours and minutes, gives it and the text field inside it (which takes the
    // focus and is what a screen reader announces) the name `spoken`, and watches the field. The
    // box owns what watches it.
    static void take(QTimeEdit* box, const QString& spoken);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TimeTyping(QTimeEdit* box, QLineEdit* field);

    QTimeEdit* box_;
    QLineEdit* field_;
};
