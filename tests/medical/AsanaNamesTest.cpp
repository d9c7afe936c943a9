/*
 * Checks the technique catalogue lookups: LoadAsanaNames fills a Session's AsanaNames by catalogue
 * number, while asanaName, userAsanaColumn and userAsanaSlot map a number or a Technique
 * enumerator to a display name, a column name and a slot. One table, kCatalogue, drives the
 * checks, so a change to the catalogue is made there once.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "medical/AsanaNames.h"

namespace {

// k is the catalogue number from 1 to 19; in every row slot is k + 2, e.g. Relaxation has k 1 and
// slot 3, and Vajrasana has k 19 and slot 21.
struct CatalogueRow {
    int k;
    const char* name;
    const char* column;
    int slot;
};

// The technique catalogue, row by row.
const CatalogueRow kCatalogue[] = {
    {1, "Relaxation", "Relaxation", 3},
    {2, "Shavasana", "Shavasana", 4},
    {3, "Yoga - Nidra", "YogaNidra", 5},
    {4, "Omkar", "Omkar", 6},
    {5, "Pranayama", "Pranayama", 7},
    {6, "Meditation", "Meditation", 8},
    {7, "Tadasana", "Tadasana", 9},
    {8, "Tiryak Tadasana", "TiryakTadasana", 10},
    {9, "Katichakrasana", "Katichakrasana", 11},
    {10, "Hastapadasana", "Hastapadasana", 12},
    {11, "Trikonasana", "Trikonasana", 13},
    {12, "Veerasana", "Veerasana", 14},
    {13, "Janusanchalana - I", "JanusanchalanaI", 15},
    {14, "Janusanchalana - II", "JanusanchalanaII", 16},
    {15, "Janusanchalana - III", "JanusanchalanaIII", 17},
    {16, "Chakrasana - I", "ChakrasanaI", 18},
    {17, "Chakrasana - II", "ChakrasanaII", 19},
    {18, "Chakrasana - III", "ChakrasanaIII", 20},
    {19, "Vajrasana (chain)", "Vajrasana", 21},
};

TEST(AsanaNames, LoadFillsSlotsOneToNineteenInCatalogueOrder)
{
    Session session;
    LoadAsanaNames(session);
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.k);
        EXPECT_EQ(session.AsanaNames[row.k], QString::fromLatin1(row.name));
    }
}

TEST(AsanaNames, LoadingAgainOverwritesWhateverWasThere)
{
    Session session;
    // Filling every entry first and then loading twice shows that a load replaces earlier contents
    // and that a second load gives the same result.
    session.AsanaNames.fill(QStringLiteral("stale"));
    LoadAsanaNames(session);
    LoadAsanaNames(session);
    EXPECT_EQ(session.AsanaNames[1], "Relaxation");
    EXPECT_EQ(session.AsanaNames[19], "Vajrasana (chain)");
}

TEST(AsanaNames, NamesColumnsAndSlotsOfEveryTechnique)
{
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.k);
        EXPECT_EQ(asanaName(row.k), QString::fromLatin1(row.name));
        EXPECT_EQ(userAsanaColumn(row.k), QString::fromLatin1(row.column));
        EXPECT_EQ(userAsanaSlot(row.k), row.slot);
    }
}

TEST(AsanaNames, NoNameOutsideTheCatalogue)
{
    // 0 and 20 lie just outside the numbers 1 to 19, and -1 checks that a negative number also
    // gives an empty column.
    EXPECT_TRUE(asanaName(0).isEmpty());
    EXPECT_TRUE(asanaName(20).isEmpty());
    EXPECT_TRUE(userAsanaColumn(-1).isEmpty());
    EXPECT_TRUE(userAsanaColumn(20).isEmpty());
}

TEST(AsanaNames, PositionsByNameMatchTheCatalogue)
{
    // The personal program looks techniques up by position: slot 13 is Trikonasana, 14 Veerasana.
    EXPECT_EQ(userAsanaSlot(Technique::Trikonasana), 13);
    // These pass Technique enumerators where the other tests pass row numbers, so each enumerator
    // must equal its catalogue k: Veerasana is row 12, and 12 + 2 = 14.
    EXPECT_EQ(userAsanaSlot(Technique::Veerasana), 14);
    EXPECT_EQ(asanaName(Technique::YogaNidra), "Yoga - Nidra");
    EXPECT_EQ(asanaName(Technique::JanusanchalanaI), "Janusanchalana - I");
    EXPECT_EQ(asanaName(Technique::ChakrasanaIII), "Chakrasana - III");
    EXPECT_EQ(userAsanaColumn(Technique::Vajrasana), "Vajrasana");
}

} // namespace
