#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include "app/IndexedArray.h"
#include "medical/LevelCodes.h"

class Grid;
class QImage;
struct ProgramItem;
struct ProgramState;
struct Session;

// The prescription as the program groups it: each group's texts, which groups are left out, and
// how many Janusanchalana and Chakrasana types are barred.
struct ProgramGroups {
    OneBased<QString, 4> Group1Text; // Tadasana, Tiryak Tadasana, Kati Chakrasana, Hastapadasana
    OneBased<QString, 6> Group2Text; // Janusanchalana I to III, Chakrasana I to III
    OneBased<QString, 2> Group3Text; // Veerasana, Trikonasana
    QString Group4Text; // Vajrasana (chain)
    bool Group1Skipped = false;
    bool Group2Skipped = false;
    bool Group3Skipped = false;
    bool Group4Skipped = false;
    qint16 JanuBarred = 0;
    qint16 ChakraBarred = 0;
};

// Turns the level codes of ProgramRecord into PrescriptionTexts (a code the table does not know
// leaves its text as the last build left it) and groups them.
ProgramGroups PProgram(ProgramState& program);

// Fills the program table and the playlist from the grouped prescription.
class ProgramTable {
public:
    ProgramTable(Grid& flex, Session& session);

    // Marks a row as a group row of that outline level; a group row of a level other than 0
    // shows its time in bold.
    void DoGroup(const QVariant& row, const QVariant& level);

    void BuildProgramGrid(const ProgramGroups& groups, QDate today, const QImage& wallpaper);

    // Duration of each playlist entry of the last build; entries after the last are 0.
    const OneBased<qint16, 20>& EntrySeconds() const { return entrySeconds_; }
    // The program's length in whole minutes, a half minute going to the even number.
    static int roundedMinutes(int seconds);

private:
    void writeTechnique(int row, const ProgramItem& item);
    void writeHeader(int row, const QString& name, const QString& time);
    void topBorder(int row, int col, quint32 color);
    int block1(int row, const ProgramGroups& groups);
    int block2(int row, const ProgramGroups& groups);
    int block3(int row, const ProgramGroups& groups);
    int block4(int row);

    Grid& flex_;
    Session& session_;
    double TimeColumn = 5;
    OneBased<qint16, 20> entrySeconds_;
    int entries_ = 0;
};
