/*
 * Builds the five rating buttons, "Not now" and the scale in one grid, laid out on one line or
 * stacked, and keeps them hidden until ask() sets the question and shows them. Each button hides
 * the widget and then emits chosen() with its rating or dismissed(). In a window of their own,
 * keys press the same buttons. The digit and Esc keys find their buttons by the object names the
 * constructor gives them, so those names and keyPressEvent must change together.
 */
#include "journal/FeelingChoices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QString questionText(feeling::When when)
{
    return when == feeling::When::Before
        ? QCoreApplication::translate("FeelingChoices", "How do you feel as you begin?")
        : QCoreApplication::translate("FeelingChoices", "How do you feel now?");
}
} // namespace

FeelingChoices::FeelingChoices(QWidget* parent, Room room)
    : QWidget(parent), question_(new QLabel(this))
{
    setObjectName(QStringLiteral("feelingChoices"));
    setAccessibleName(tr("How do you feel?"));
    const bool row = room == Room::Row;
    // In a row: the question, the five choices with "Not now", their scale; in a window the
    // question above the choices and the scale under them.
    const int choicesRow = row ? 0 : 1;
    // lastColumn is one past "Not now". In a row it is 1 + 5 + 1 = 7, the scale's column. In a
    // window it is 0 + 5 + 1 = 6, the span of the question and of the scale.
    const int firstChoice = row ? 1 : 0;
    const int lastColumn = firstChoice + feeling::kMostStressed + 1;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    question_->setObjectName(QStringLiteral("lblFeeling"));
    question_->setWordWrap(!row);
    question_->setContentsMargins(0, 0, row ? 8 : 0, 0);
    // In a window the question spans the choices and "Not now" above them; in a row it keeps
    // column 0 alone.
    grid->addWidget(question_, 0, 0, 1, row ? 1 : lastColumn);
    for (int rating = feeling::kCalm; rating <= feeling::kMostStressed; ++rating) {
        auto* choice = new QPushButton(QString::number(rating), this);
        // The rating in the name is what keyPressEvent looks up for a digit key.
        choice->setObjectName(QStringLiteral("cmdFeeling%1").arg(rating));
        const QString name = feeling::names().at(rating - 1);
        choice->setAccessibleName(QStringLiteral("%1 %2").arg(rating).arg(name));
        choice->setToolTip(feeling::tips().at(rating - 1));
        // The choices never take the keyboard from the player; Tab still reaches them.
        choice->setFocusPolicy(Qt::TabFocus);
        // A digit's width, not a word's.
        choice->setFixedWidth(choice->fontMetrics().height() * 2);
        grid->addWidget(choice, choicesRow, firstChoice + rating - 1);
        // The rating is captured by value, so each button emits its own. The widget hides before
        // it emits, so a slot that calls ask() again leaves it shown.
        connect(choice, &QPushButton::clicked, this, [this, rating] {
            hide();
            emit chosen(rating);
        });
    }
    auto* later = new QPushButton(row ? QStringLiteral("\u2715") : tr("Not now"), this);
    later->setObjectName(QStringLiteral("cmdFeelingLater"));
    later->setAccessibleName(tr("Not now"));
    later->setToolTip(tr("Leave the question unanswered."));
    later->setFocusPolicy(Qt::TabFocus);
    // The cross is as narrow as a digit's button. The written "Not now" gets its text's width plus
    // a line height of room.
    later->setFixedWidth(row ? later->fontMetrics().height() * 2
                             : later->fontMetrics().horizontalAdvance(later->text()) +
                later->fontMetrics().height());
    // The column right after rating 5's.
    grid->addWidget(later, choicesRow, firstChoice + feeling::kMostStressed);
    connect(later, &QPushButton::clicked, this, [this] {
        hide();
        emit dismissed();
    });
    auto* scale = new QLabel(tr("1 calm \u2026 5 very stressed"), this);
    scale->setObjectName(QStringLiteral("lblFeelingScale"));
    if (row) {
        scale->setContentsMargins(8, 0, 0, 0);
        grid->addWidget(scale, 0, lastColumn);
        // The scale's column takes all spare width, so the buttons stay packed at the left.
        grid->setColumnStretch(lastColumn, 1);
    } else {
        grid->addWidget(scale, 2, 0, 1, lastColumn);
    }
    // Nothing shows until ask().
    hide();
}

void FeelingChoices::keyPressEvent(QKeyEvent* event)
{
    QPushButton* pressed = nullptr;
    const int key = event->key();
    // Qt's digit key codes are consecutive, so Key_0 + 1 to Key_0 + 5 are the keys 1 to 5, and key
    // − Key_0 is the rating: Key_3 finds "cmdFeeling3".
    if (key >= Qt::Key_0 + feeling::kCalm && key <= Qt::Key_0 + feeling::kMostStressed) {
        pressed = findChild<QPushButton*>(QStringLiteral("cmdFeeling%1").arg(key - Qt::Key_0));
    } else if (key == Qt::Key_Escape) {
        pressed = findChild<QPushButton*>(QStringLiteral("cmdFeelingLater"));
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // qobject_cast gives null when the keyboard is on anything but a push button, and Enter
        // then does nothing here.
        pressed = qobject_cast<QPushButton*>(focusWidget());
    }
    // Keys are taken only in a window of their own, and never from a held key's repeats.
    // Otherwise, and for every other key, the base class passes the event on to the parent.
    if (!isWindow() || !pressed || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // click() emits clicked, so a key takes the mouse's path: hide, then the signal.
    pressed->click();
}

void FeelingChoices::ask(feeling::When when)
{
    // Kept so that whoever gets the answer can tell from when() which question it was.
    when_ = when;
    question_->setText(questionText(when));
    setAccessibleDescription(questionText(when));
    show();
    raise();
}
