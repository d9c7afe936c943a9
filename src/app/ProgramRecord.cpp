/*
 * Copies slots 0 to 21 of UserAsanaRow into ProgramRecord, one by one.
 */
#include "app/ProgramRecord.h"

#include "app/Session.h"

void LoadProgramRecord(ProgramState& program)
{
    for (int slot = 0; slot <= 21; ++slot) {
        program.ProgramRecord[slot] = program.UserAsanaRow[slot];
    }
}
