#pragma once

#include <array>

#include <QString>

#include "store/UserRecords.h"

struct Session;

// The catalogue of the nineteen techniques (module mdlAsana). Technique k (1..19) is rule-table
// technique index k - 1, store column userAsanaColumn(k) of table UserAsana and slot 2 + k of
// UserAsanaRow and ProgramRecord. Wherever the program speaks of "technique k", it means entry k
// of this list.

inline constexpr int kTechniqueCount = 19;
static_assert(kTechniqueColumns.size() == kTechniqueCount, "the store keeps a level per technique");

// Catalogue positions by name, for code that needs one technique ("slot 13 is Trikonasana").
namespace Technique {
enum : int {
    Relaxation = 1,
    Shavasana,
    YogaNidra,
    Omkar,
    Pranayama,
    Meditation,
    Tadasana,
    TiryakTadasana,
    Katichakrasana,
    Hastapadasana,
    Trikonasana,
    Veerasana,
    JanusanchalanaI,
    JanusanchalanaII,
    JanusanchalanaIII,
    ChakrasanaI,
    ChakrasanaII,
    ChakrasanaIII,
    Vajrasana,
};
} // namespace Technique
static_assert(Technique::Vajrasana == kTechniqueCount);

struct CatalogueEntry {
    const char* catalogueName; // the system's reference name, as AsanaNames holds it
};

// Entry k - 1 is technique k.
inline constexpr std::array<CatalogueEntry, kTechniqueCount> kTechniqueCatalogue{{
    {"Relaxation"},
    {"Shavasana"},
    {"Yoga - Nidra"},
    {"Omkar"},
    {"Pranayama"},
    {"Meditation"},
    {"Tadasana"},
    {"Tiryak Tadasana"},
    {"Katichakrasana"},
    {"Hastapadasana"},
    {"Trikonasana"},
    {"Veerasana"},
    {"Janusanchalana - I"},
    {"Janusanchalana - II"},
    {"Janusanchalana - III"},
    {"Chakrasana - I"},
    {"Chakrasana - II"},
    {"Chakrasana - III"},
    {"Vajrasana (chain)"},
}};

// Catalogue name and UserAsana column of technique k; empty outside 1..19.
QString asanaName(int k);
QString userAsanaColumn(int k);

// Slot of technique k in UserAsanaRow and ProgramRecord.
constexpr int userAsanaSlot(int k)
{
    return 2 + k;
}

// Fills slots 1..19 of Session::AsanaNames with the catalogue names in order.
void LoadAsanaNames(Session& session);
