/*
 * Maps a technique number 1..19 to its catalogue name or UserAsana column, and loads all nineteen
 * names into the session.
 */
#include "medical/AsanaNames.h"

#include "app/Session.h"

// The session array's own indices run 1..19, so technique k is stored at [k] with no offset.
static_assert(decltype(Session::AsanaNames)::kFirst == 1 &&
        decltype(Session::AsanaNames)::kLast == kTechniqueCount,
    "AsanaNames holds one name per technique, numbered from 1");

namespace {
bool inCatalogue(int k)
{
    return k >= 1 && k <= kTechniqueCount;
}
} // namespace

QString asanaName(int k)
{
    // Entry k - 1 because the catalogue counts from 0; k of 0 or 20 gives an empty text.
    return inCatalogue(k) ? QString::fromLatin1(kTechniqueCatalogue[k - 1].catalogueName)
                          : QString();
}

QString userAsanaColumn(int k)
{
    return inCatalogue(k) ? QString::fromLatin1(kTechniqueColumns[static_cast<size_t>(k - 1)])
                          : QString();
}

void LoadAsanaNames(Session& session)
{
    for (int k = 1; k <= kTechniqueCount; ++k) {
        session.AsanaNames[k] = asanaName(k);
    }
}
