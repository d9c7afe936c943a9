/*
 * Builds one row for each catalogued technique from the session's prescription, turning each
 * numeric code into the text of what that technique allows.
 */
#include "home/FurtherProgram.h"

#include "app/Session.h"
#include "medical/AsanaNames.h"
#include "medical/LevelCodes.h"

namespace {
QString practiceOf(int technique, int code)
{
    // Relaxation to Meditation are practised whole; the program's postures by repetitions, the
    // two held postures by seconds.
    if (code != 100 && technique < Technique::Tadasana) {
        return QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "Allowed."));
    }
    const bool held = technique == Technique::Trikonasana || technique == Technique::Veerasana;
    const QString text = levelText(code, held ? Practice::Seconds : Practice::Repetitions);
    // An empty level text falls back to "Allowed."
    return text.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("LevelCodes", "Allowed.")) : text;
}
} // namespace

QList<FurtherProgramRow> furtherProgram(const Session& session)
{
    QList<FurtherProgramRow> rows;
    for (int k = 1; k <= kTechniqueCount; ++k) {
        FurtherProgramRow row{
            QString::fromLatin1(kTechniqueCatalogue[static_cast<size_t>(k - 1)].catalogueName), {}};
        bool isNumber = false;
        // Technique k reads column 2 + k, so technique 1 reads column 3. A value that is not a
        // number leaves the practice empty.
        const int code = session.UserAsanaRow[2 + k].toInt(&isNumber);
        if (isNumber) {
            row.practice = practiceOf(k, code);
        }
        rows << row;
    }
    return rows;
}
