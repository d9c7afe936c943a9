/*
 * Registers a ScreenProbe factory under the given name, then returns that screen from the rig,
 * cast to a probe.
 */
#include "medical/ScreenProbe.h"

ScreenProbe& addProbe(TestRig& rig, const char* name, QStringList& log)
{
    const QString screen = QString::fromLatin1(name);
    rig.forms.add(screen,
        [screen, &log](Forms& forms) { return std::make_unique<ScreenProbe>(forms, screen, log); });
    return dynamic_cast<ScreenProbe&>(rig.forms.screen(screen));
}
