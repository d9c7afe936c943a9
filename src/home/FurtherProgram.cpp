#include "home/FurtherProgram.h"

#include "app/Session.h"
#include "medical/AsanaNames.h"

namespace {
QString practiceOf(int technique, int code)
{
    if (code == 100) {
        return QStringLiteral("Not Allowed.");
    }
    // Relaxation to Meditation are practised whole; the program's postures by repetitions, the
    // two held postures by seconds.
    if (technique < Technique::Tadasana) {
        return QStringLiteral("Allowed.");
    }
    const bool held = technique == Technique::Trikonasana || technique == Technique::Veerasana;
    switch (code) {
    case 200:
        return held ? QStringLiteral("15 Seconds.") : QStringLiteral("1 Repetition.");
    case 300:
        return held ? QStringLiteral("60 Seconds.") : QStringLiteral("3 Repetitions.");
    case 400:
        return held ? QStringLiteral("30 Seconds.") : QStringLiteral("2 Repetitions.");
    default:
        return QStringLiteral("Allowed.");
    }
}
} // namespace

QList<FurtherProgramRow> FurtherProgram(const Session& session)
{
    QList<FurtherProgramRow> rows;
    for (int k = 1; k <= TechniqueCount; ++k) {
        FurtherProgramRow row{
            QString::fromLatin1(TechniqueCatalogue[static_cast<size_t>(k - 1)].catalogueName), {}};
        bool isNumber = false;
        const int code = session.UserAsanaRow[2 + k].toInt(&isNumber);
        if (isNumber) {
            row.practice = practiceOf(k, code);
        }
        rows << row;
    }
    return rows;
}
