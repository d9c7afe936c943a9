#pragma once

#include <QString>

// The level codes the rule table gives a technique, and what each means to the one practising:
// 100 bars the technique; 200, 300 and 400 allow it once, three times or twice, or, for a posture
// held rather than repeated, for 15, 60 or 30 seconds. The texts stay English, as the program's
// record keeps and compares them; a screen shows one in the program's language with
// QCoreApplication::translate("LevelCodes", text).

// The text that bars a technique from the program.
inline const QString NotAllowed = QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "Not Allowed."));

enum class Practice { Repetitions, Seconds };

// The text of a level code for a technique practised as `practice`; empty for a code that has
// none.
inline QString levelText(int code, Practice practice)
{
    const bool seconds = practice == Practice::Seconds;
    switch (code) {
    case 100:
        return NotAllowed;
    case 200:
        return seconds ? QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "15 Seconds."))
                       : QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "1 Repetition."));
    case 300:
        return seconds ? QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "60 Seconds."))
                       : QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "3 Repetitions."));
    case 400:
        return seconds ? QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "30 Seconds."))
                       : QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "2 Repetitions."));
    default:
        return QString();
    }
}
