/*
 * Turns text into the kept form of a name and holds name boxes to it: capitalsOf filters then
 * upper-cases, isRegisteredName compares a name with that result, and the validator rewrites input
 * in place.
 */
#include "users/Capitals.h"

QString capitalsOf(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Other_Format &&
            category != QChar::Separator_Line && category != QChar::Separator_Paragraph) {
            kept.append(c);
        }
    }
    return kept.toUpper();
}

bool isRegisteredName(const QString& name, int longest)
{
    // The name must equal its own capitalsOf result, trimmed, so "Ann" or " ANN" fail.
    return !name.isEmpty() && name.size() <= longest && name == capitalsOf(name).trimmed();
}

QValidator::State CapitalsValidator::validate(QString& input, int& position) const
{
    // The cursor stays after the same characters it followed.
    const qsizetype before = capitalsOf(input.left(position)).size();
    input = capitalsOf(input);
    // qMin keeps the cursor inside the text should upper-casing change its length.
    position = static_cast<int>(qMin(before, input.size()));
    return Acceptable;
}
