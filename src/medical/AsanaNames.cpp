#include "medical/AsanaNames.h"

#include "app/Session.h"

static_assert(decltype(Session::AsanaNames)::first == 1 &&
        decltype(Session::AsanaNames)::last == TechniqueCount,
    "AsanaNames holds one name per technique, numbered from 1");

namespace {
bool inCatalogue(int k)
{
    return k >= 1 && k <= TechniqueCount;
}
} // namespace

QString AsanaName(int k)
{
    return inCatalogue(k) ? QString::fromLatin1(TechniqueCatalogue[k - 1].catalogueName)
                          : QString();
}

QString UserAsanaColumn(int k)
{
    return inCatalogue(k) ? QString::fromLatin1(kTechniqueColumns[static_cast<size_t>(k - 1)])
                          : QString();
}

void LoadAsanaNames(Session& session)
{
    for (int k = 1; k <= TechniqueCount; ++k) {
        session.AsanaNames[k] = AsanaName(k);
    }
}
