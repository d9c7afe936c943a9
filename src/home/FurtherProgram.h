#pragma once

#include <QList>
#include <QString>

struct Session;

// The further program: every one of the nineteen techniques with what the user's prescription
// allows, the six practices outside the program table included.
struct FurtherProgramRow {
    QString technique;
    QString practice; // "Not Allowed.", "Allowed.", or repetitions or seconds; empty when unknown
};

// From UserAsanaRow, in catalogue order.
QList<FurtherProgramRow> furtherProgram(const Session& session);
