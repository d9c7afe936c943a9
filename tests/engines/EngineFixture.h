#pragma once

#include <QString>

#include "support/RealEvents.h"

// The engine tests play the media made at build time from a program folder of their own, with
// the real plugins from the build's program folder.
namespace engines {

inline QString pluginFolder()
{
    return QStringLiteral(PRAVANTA_PLUGIN_DIR);
}

// A program folder whose Courses folder holds tone.wav (1 s), long.wav (4 s), clip.avi (1.5 s,
// 160 x 120, MPEG-4 with PCM sound) and tour.swf (2 s, 160 x 120, with sound).
inline QString programFolder()
{
    return QStringLiteral(PRAVANTA_FIXTURE_DIR);
}

// A course path as the program forms it.
inline QString coursePath(const QString& name)
{
    return programFolder() + QStringLiteral("\\Courses\\") + name;
}

} // namespace engines
