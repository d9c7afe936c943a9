#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "store/AccountStore.h"

// "How do you feel?": before and after a whole program or a ready-made session the user may
// rate how stressed they feel, 1 (calm) to 5 (very stressed), or let the question pass. A user
// can turn the question off; it is on until they do.
namespace feeling {
constexpr int kCalm = 1;
constexpr int kMostStressed = 5;

// The preference that turns the question off ("False"); anything else leaves it on.
inline const QString kAskPreference = QStringLiteral("AskFeeling");

enum class When { Before, After };

// The name of each rating, calm first, and what each means.
QStringList names();
QStringList tips();

// Whether `userName` is asked: somebody practising (not an empty name) who has not turned it off.
bool asked(AccountStore& accounts, const QString& userName);
void setAsked(AccountStore& accounts, const QString& userName, bool on);

// A rating as given, or 0 for a question not answered (or a value no rating has).
int given(int rating);
// The practices whose ratings a trend shows: every one rated before, after or both, oldest first
// (from the store's newest first).
QList<JournalEntry> trend(const QList<JournalEntry>& newestFirst);
// The trend in words for a screen reader: "No ratings yet." or one practice a line with the
// answers it has, "Mar 3: 4 before, 2 after", "Mar 4: 3 before", "Mar 5: 2 after".
QString trendText(const QList<JournalEntry>& trend);
} // namespace feeling
