/*
 * Builds the row of weekday boxes and converts between them and a day bitmask, with bit 0 for
 * Monday. It also makes time edits typable as HH:mm. TimeTyping filters the edit's line field: a
 * click selects the hours, a colon jumps to the minutes, and a second hour digit moves on to the
 * minutes.
 */
#include "reminders/SettingsRows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimeEdit>

namespace {
// The day boxes' labels, Monday first.
QStringList dayNames()
{
    // QT_TRANSLATE_NOOP only marks the names for translation; they are translated below in the
    // same context.
    const char* const names[] = {QT_TRANSLATE_NOOP("SettingsRows", "Mon"),
        QT_TRANSLATE_NOOP("SettingsRows", "Tue"), QT_TRANSLATE_NOOP("SettingsRows", "Wed"),
        QT_TRANSLATE_NOOP("SettingsRows", "Thu"), QT_TRANSLATE_NOOP("SettingsRows", "Fri"),
        QT_TRANSLATE_NOOP("SettingsRows", "Sat"), QT_TRANSLATE_NOOP("SettingsRows", "Sun")};
    QStringList shown;
    for (const char* name : names) {
        shown << QCoreApplication::translate("SettingsRows", name);
    }
    return shown;
}
} // namespace

QList<QCheckBox*> addDayBoxes(QWidget* owner, QBoxLayout* row, int days)
{
    QList<QCheckBox*> boxes;
    const QStringList names = dayNames();
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(names[day - 1], owner);
        box->setObjectName(QStringLiteral("chkDay%1").arg(day));
        // For example, days 5 (binary 101) ticks Monday and Wednesday.
        box->setChecked((days >> (day - 1) & 1) != 0);
        row->addWidget(box);
        boxes << box;
    }
    return boxes;
}

int daysChecked(const QList<QCheckBox*>& boxes)
{
    int days = 0;
    for (int day = 0; day < boxes.size(); ++day) {
        if (boxes[day]->isChecked()) {
            // Box index 0 sets bit 0, the reverse of addDayBoxes.
            days |= 1 << day;
        }
    }
    return days;
}

TimeTyping::TimeTyping(QTimeEdit* box, QLineEdit* field)
    : QObject(box), box_(box), field_(field) { }

void TimeTyping::take(QTimeEdit* box, const QString& spoken)
{
    box->setDisplayFormat(QStringLiteral("HH:mm"));
    box->setAccessibleName(spoken);
    // The filter is installed on the edit's inner QLineEdit and is parented to the box.
    auto* field = box->findChild<QLineEdit*>();
    field->setAccessibleName(spoken);
    field->installEventFilter(new TimeTyping(box, field));
}

bool TimeTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release is delivered first so the field places its cursor; the hour selection is
        // then set over it.
        watched->event(event);
        box_->setSelectedSection(QDateTimeEdit::HourSection);
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    const bool inHours = box_->currentSection() == QDateTimeEdit::HourSection;
    if (typed == QLatin1String(":")) {
        if (inHours) {
            box_->setSelectedSection(QDateTimeEdit::MinuteSection);
        }
        return true;
    }
    // Anything else, such as arrows, Backspace or digits typed in the minutes, is handled as
    // usual.
    if (!inHours || typed.size() != 1 || !typed.front().isDigit()) {
        return false;
    }
    watched->event(event);
    constexpr int kHourDigits = 2; // "HH:mm"
    // For example, typing 0 then 9 leaves the cursor at 2, past the hours, so the minutes are
    // selected next.
    if (field_->cursorPosition() >= kHourDigits) {
        box_->setSelectedSection(QDateTimeEdit::MinuteSection);
    }
    return true;
}
