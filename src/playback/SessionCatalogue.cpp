/*
 * Holds the fixed table of audio-guided sessions and the lookups over it. makeCatalogue builds the
 * table, all keeps it in a function-local static for the life of the program, and find and named
 * return pointers into that list, which therefore stay valid. parts splits a session's composition
 * into one name per file so a caller can label each file as it plays.
 */
#include "playback/SessionCatalogue.h"

#include <algorithm>

namespace {
using Kind = PracticeSession::Kind;

// The session audio of the course, each five minutes long except yoga nidra (thirty).
const QString kRelax = QStringLiteral("\\course7\\relaxation\\relax_5min.wav");
// Each path starts with a backslash and is appended directly to the courses folder, which needs no
// separator of its own.
const QString kOm = QStringLiteral("\\course7\\om_chanting\\OM_5min.wav");
const QString kShavasana = QStringLiteral("\\course7\\shavasana\\shavasana_5min.wav");
const QString kDeep = QStringLiteral("\\course7\\pranayama\\Deep_breathing.wav");
const QString kQuiet = QStringLiteral("\\course7\\pranayama\\Quiet_breathing.wav");
const QString kNidra = QStringLiteral("\\course7\\yoganidra\\Yoga-Nidra.wav");
const QString kPranaDharana = QStringLiteral("\\course7\\meditation\\Prana_Dharana.wav");
const QString kOmDharana1 = QStringLiteral("\\course7\\meditation\\Om_Dharana1.wav");
const QString kOmDharana2 = QStringLiteral("\\course7\\meditation\\Om_Dharana2.wav");

// Within each kind no two rows share place and length, so find meets at most one match; a file may
// come twice, as the Omkar file opens and closes RH-60.
QList<PracticeSession> makeCatalogue()
{
    // relief takes the composition before the files and prevention the files before it; each
    // helper's order matches the rows written with it below, and both build the same struct.
    const auto relief = [](const char* place, int minutes, const char* code, const char* heading,
                            const char* composition, QStringList files) {
        // QString::fromLatin1 is enough because every text in the table is plain ASCII.
        return PracticeSession{Kind::Relief, QString::fromLatin1(place), minutes,
            QString::fromLatin1(code), QString::fromLatin1(heading),
            QString::fromLatin1(composition), std::move(files)};
    };
    const auto prevention = [](const char* place, int minutes, const char* code,
                                const char* heading, QStringList files, const char* composition) {
        return PracticeSession{Kind::Prevention, QString::fromLatin1(place), minutes,
            QString::fromLatin1(code), QString::fromLatin1(heading),
            QString::fromLatin1(composition), std::move(files)};
    };
    // Relief sessions calm first (relaxation, shavasana, Omkar) and breathe after; the longer
    // ones are built around yoga nidra and, like the personal program, open and close with Omkar.
    return {
        relief("o", 5, "", "Office - Relief in 5 Minutes (Audio Only)", "Relaxation 5 Mins.",
            {kRelax}),
        relief("h", 5, "", "Home - Relief in 5 Minutes (Audio Only)", "Shavasana 5 Mins.",
            {kShavasana}),
        relief("o", 10, "", "Office - Relief in 10 Minutes (Audio Only)",
            "Relaxation 5 Mins. + Deep Breathing 5 Mins.", {kRelax, kDeep}),
        relief("h", 10, "RH-10", "Home - Relief in 10 Minutes (Audio Only)",
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins.", {kRelax, kOm}),
        relief("o", 15, "", "Office - Relief in 15 Minutes (Audio Only)",
            "Relaxation 5 Mins. + Deep Breathing 5 Mins. + Quiet Breathing 5 Mins.",
            {kRelax, kDeep, kQuiet}),
        relief("h", 15, "", "Home - Relief in 15 Minutes (Audio Only)",
            "Shavasana 5 Mins. + Omkar Chanting 5 Mins. + Deep Breathing 5 Mins.",
            {kShavasana, kOm, kDeep}),
        relief("h", 20, "RH-20", "Home - Relief in 20 Minutes (Audio Only)",
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins. + Shavasana 5 Mins. + Quiet Breathing 5 "
            "Mins.",
            {kRelax, kOm, kShavasana, kQuiet}),
        relief("h", 30, "RH-30", "Home - Relief in 30 Minutes (Audio Only)", "Yoga Nidra 30 Mins.",
            {kNidra}),
        relief("h", 40, "RH-40", "Home - Relief in 40 Minutes (Audio Only)",
            "Deep Breathing 5 Mins. + Yoga Nidra 30 Mins. + Quiet Breathing 5 Mins.",
            {kDeep, kNidra, kQuiet}),
        relief("h", 50, "RH-50", "Home - Relief in 50 Minutes (Audio Only)",
            "Relaxation 5 Mins. + Deep Breathing 5 Mins. + Yoga Nidra 30 Mins. + Omkar Chanting 5 "
            "Mins. + Shavasana 5 Mins.",
            {kRelax, kDeep, kNidra, kOm, kShavasana}),
        relief("h", 60, "RH-60", "Home - Relief in 60 Minutes (Audio Only)",
            "Omkar Chanting 5 Mins. + Relaxation 5 Mins. + Deep Breathing 5 Mins. + Yoga Nidra 30 "
            "Mins. + Quiet Breathing 5 Mins. + Shavasana 5 Mins. + Omkar Chanting 5 Mins.",
            {kOm, kRelax, kDeep, kNidra, kQuiet, kShavasana, kOm}),

        prevention("o", 15, "", "Office - Prevention 15 Minutes (Audio Only)", {kRelax, kOm, kDeep},
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins. + Deep Breathing 5 Mins. "),
        prevention("h", 15, "PH-15", "Home - Prevention 15 Minutes (Audio Only)",
            {kOm, kShavasana, kDeep},
            "Omkar Chanting 5 Mins. + Shavasana 5 Mins. + Deep Breathing 5 Mins. "),
        prevention("o", 30, "", "Office - Prevention 30 Minutes (Audio Only)",
            {kRelax, kOm, kDeep, kQuiet, kPranaDharana},
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins. + Deep Breathing 5 Mins. + Quiet "
            "Breathing 5 Mins. + Prana Dharana  "),
        prevention("h", 30, "PH-30", "Prevention-Home in 30 Minutes (Audio Only)", {kNidra},
            "Yoga Nidra 30 Mins."),
        prevention("h", 45, "PH-45", "Home - Prevention 45 Minutes (Audio Only)",
            {kDeep, kNidra, kOmDharana1, kPranaDharana},
            "Deep Breathing 5 Mins. + Yoga Nidra 30 Mins. + Omkar Dharana  I + Prana Dharana "),
        prevention("h", 60, "PH-60", "Home - Prevention 60 Minutes (Audio Only)",
            {kDeep, kOmDharana1, kOmDharana2, kNidra, kPranaDharana, kQuiet},
            "Deep Breathing 5 Mins. + Omkar Dharana  I + Omkar Dharana  II + Yoga Nidra 30 Mins. "
            "+ Prana Dharana + Quiet Breathing 5 Mins."),
    };
}
} // namespace

namespace sessionCatalogue {

// Built on the first call; the language makes that initialisation happen once even when several
// threads call together, and the list is never changed afterwards.
const QList<PracticeSession>& all()
{
    static const QList<PracticeSession> catalogue = makeCatalogue();
    return catalogue;
}

// A linear scan with exact comparisons: find(Relief, "h", 40) gives RH-40 with deep breathing,
// yoga nidra and quiet breathing, while find(Relief, "o", 20) gives null because no office relief
// session lasts twenty minutes.
const PracticeSession* find(PracticeSession::Kind kind, const QString& place, int minutes)
{
    for (const PracticeSession& session : all()) {
        if (session.kind == kind && session.place == place && session.minutes == minutes) {
            return &session;
        }
    }
    return nullptr;
}

// The heading must match character for character, including the table's own spelling such as
// "Prevention-Home in 30 Minutes (Audio Only)".
const PracticeSession* named(const QString& heading)
{
    const auto& sessions = all();
    const auto found = std::find_if(sessions.begin(), sessions.end(),
        [&heading](const PracticeSession& session) { return session.heading == heading; });
    return found != sessions.end() ? &*found : nullptr;
}

QStringList parts(const PracticeSession& session)
{
    QStringList names;
    // Splitting on + and simplifying each piece removes trailing and doubled spaces, so "Omkar
    // Dharana  I " becomes "Omkar Dharana I", and pieces of spaces alone are dropped.
    for (const QString& part : session.composition.split(u'+', Qt::SkipEmptyParts)) {
        if (const QString name = part.simplified(); !name.isEmpty()) {
            names << name;
        }
    }
    // A count that differs from the files gives an empty list rather than names that would fall on
    // the wrong files; every row of this table has one name per file, four for PH-45.
    return names.size() == session.files.size() ? names : QStringList();
}

} // namespace sessionCatalogue
