#include "journal/Feeling.h"

#include <algorithm>

namespace feeling {
const QStringList& names()
{
    static const QStringList names = {
        "Calm", "Relaxed", "A little tense", "Stressed", "Very stressed"};
    return names;
}

const QStringList& tips()
{
    static const QStringList tips = {"1: I feel calm.", "2: I feel mostly relaxed.",
        "3: I feel a little tense.", "4: I feel stressed.", "5: I feel very stressed."};
    return tips;
}

bool asked(AccountStore& accounts, const QString& userName)
{
    return !userName.isEmpty() &&
        accounts.preference(userName, kAskPreference) != QLatin1String("False");
}

void setAsked(AccountStore& accounts, const QString& userName, bool on)
{
    accounts.setPreference(
        userName, kAskPreference, on ? QStringLiteral("True") : QStringLiteral("False"));
}

int given(int rating)
{
    return rating >= kCalm && rating <= kMostStressed ? rating : 0;
}

QList<JournalEntry> trend(const QList<JournalEntry>& newestFirst)
{
    QList<JournalEntry> rated;
    for (const JournalEntry& entry : newestFirst) {
        if (given(entry.feelBefore) > 0 || given(entry.feelAfter) > 0) {
            rated << entry;
        }
    }
    std::reverse(rated.begin(), rated.end());
    return rated;
}

QString trendText(const QList<JournalEntry>& trend)
{
    if (trend.isEmpty()) {
        return QStringLiteral("No ratings yet.");
    }
    QStringList lines;
    for (const JournalEntry& entry : trend) {
        QStringList answers;
        if (given(entry.feelBefore) > 0) {
            answers << QStringLiteral("%1 before").arg(entry.feelBefore);
        }
        if (given(entry.feelAfter) > 0) {
            answers << QStringLiteral("%1 after").arg(entry.feelAfter);
        }
        lines << QStringLiteral("%1: %2").arg(
            entry.startedAt.date().toString(QStringLiteral("MMM d")), answers.join(u", "));
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace feeling
