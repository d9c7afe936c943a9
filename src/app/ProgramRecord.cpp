#include "app/ProgramRecord.h"

#include "app/Session.h"

void LoadProgramRecord(Session& session)
{
    for (int slot = 0; slot <= 21; ++slot) {
        session.ProgramRecord[slot] = session.UserAsanaRow[slot];
    }
}
