/*
 * Starts the program detached, without arguments; an empty name fails at once.
 */
#include "desktop/ProgramStarter.h"

#include <QProcess>

bool DetachedProgramStarter::start(const QString& program)
{
    return !program.isEmpty() && QProcess::startDetached(program, {});
}
