/*
 * Maps clip names to file paths, and volume control positions to player volumes and back.
 */
#include "home/BackgroundMusic.h"

#include <QtGlobal>

namespace music {

namespace {
constexpr int kSilent = -10000;
}

QString clipFile(const QString& appPath, const QString& clip)
{
    if (clip.isEmpty()) {
        return QString();
    }
    if (clip.startsWith(QLatin1String("\\Courses\\"), Qt::CaseInsensitive)) {
        return appPath + clip;
    }
    return appPath + QStringLiteral("\\Courses\\WaveFiles\\") + clip;
}

int volumeAt(int position)
{
    position = qBound(0, position, 10);
    return position == 0 ? kSilent : (position - 10) * 100;
}

int positionOf(int volume)
{
    if (volume <= kSilent) {
        return 0;
    }
    // Rounds to the nearest position: -500 gives 5, and -1234 gives 10 + (-12) = -2, which is
    // raised to 1.
    return qBound(1, 10 + qRound(volume / 100.0), 10);
}

} // namespace music
