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

QList<JournalEntry> trend(const QList<JournalEntry>& newestFirst)
{
    QList<JournalEntry> pairs;
    for (const JournalEntry& entry : newestFirst) {
        if (entry.feelBefore >= kCalm && entry.feelBefore <= kMostStressed &&
            entry.feelAfter >= kCalm && entry.feelAfter <= kMostStressed) {
            pairs << entry;
        }
    }
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

QString trendText(const QList<JournalEntry>& trend)
{
    if (trend.isEmpty()) {
        return QStringLiteral("No ratings yet.");
    }
    QStringList lines;
    for (const JournalEntry& entry : trend) {
        lines << QStringLiteral("%1: %2 before, %3 after")
                     .arg(entry.startedAt.date().toString(QStringLiteral("MMM d")))
                     .arg(entry.feelBefore)
                     .arg(entry.feelAfter);
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace feeling
