/*
 * Gives the five ratings' names and tips in the user's language, keeps each user's choice of being
 * asked, and turns journal entries into the trend of rated practices and its words. The texts are
 * only marked in their tables and translated at each call, in the same "feeling" context they were
 * marked with. given() is the one screen for a rating: trend() keeps an entry by it, and
 * trendText() writes an answer by it.
 */
#include "journal/Feeling.h"

#include <algorithm>
#include <span>

#include <QLocale>
#include <QCoreApplication>

namespace feeling {
namespace {
// Indexed by rating minus one, calm first; names() and tips() keep that order.
constexpr const char* kNames[] = {QT_TRANSLATE_NOOP("feeling", "Calm"),
    QT_TRANSLATE_NOOP("feeling", "Relaxed"), QT_TRANSLATE_NOOP("feeling", "A little tense"),
    QT_TRANSLATE_NOOP("feeling", "Stressed"), QT_TRANSLATE_NOOP("feeling", "Very stressed")};
constexpr const char* kTips[] = {QT_TRANSLATE_NOOP("feeling", "1: I feel calm."),
    QT_TRANSLATE_NOOP("feeling", "2: I feel mostly relaxed."),
    QT_TRANSLATE_NOOP("feeling", "3: I feel a little tense."),
    QT_TRANSLATE_NOOP("feeling", "4: I feel stressed."),
    QT_TRANSLATE_NOOP("feeling", "5: I feel very stressed.")};

// A lookup in any other context than the one the texts were marked with would find no translation
// and give the English.
QStringList translated(std::span<const char* const> texts)
{
    QStringList all;
    for (const char* text : texts) {
        all << QCoreApplication::translate("feeling", text);
    }
    return all;
}
} // namespace

QStringList names()
{
    return translated(kNames);
}

QStringList tips()
{
    return translated(kTips);
}

bool asked(AccountStore& accounts, const QString& userName)
{
    // Only the exact value "False" turns the question off; any other value leaves it on.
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
    // 3 gives 3; 0, 6 or -1 give 0, so an out-of-range value reads as a question not answered.
    return rating >= kCalm && rating <= kMostStressed ? rating : 0;
}

QList<JournalEntry> trend(const QList<JournalEntry>& newestFirst)
{
    QList<JournalEntry> rated;
    for (const JournalEntry& entry : newestFirst) {
        // An entry with only one of its two ratings is kept; one with neither is left out.
        if (given(entry.feelBefore) > 0 || given(entry.feelAfter) > 0) {
            rated << entry;
        }
    }
    // The store's newest first becomes oldest first: entries of Mar 5, 4 and 3 come out as Mar 3,
    // 4 and 5.
    std::reverse(rated.begin(), rated.end());
    return rated;
}

QString trendText(const QList<JournalEntry>& trend)
{
    if (trend.isEmpty()) {
        return QCoreApplication::translate("feeling", "No ratings yet.");
    }
    QStringList lines;
    for (const JournalEntry& entry : trend) {
        QStringList answers;
        // Only the answers given are written. For a list from trend(), every line has at least
        // one.
        if (given(entry.feelBefore) > 0) {
            answers << QCoreApplication::translate("feeling", "%1 before").arg(entry.feelBefore);
        }
        if (given(entry.feelAfter) > 0) {
            answers << QCoreApplication::translate("feeling", "%1 after").arg(entry.feelAfter);
        }
        lines << QStringLiteral("%1: %2").arg(
            QLocale().toString(entry.startedAt.date(), QStringLiteral("MMM d")), answers.join(u", "));
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace feeling
