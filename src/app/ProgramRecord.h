#pragma once

struct ProgramState;

// Takes the personal program's working copy of the prescription: all 22 slots of UserAsanaRow
// into ProgramRecord. The program and practice screens take it when they load.
void LoadProgramRecord(ProgramState& program);
