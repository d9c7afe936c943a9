/*
 * Checks the fixed catalogue of practice sessions, looked up by kind, place and minutes. It covers
 * the exact prevention contents, the relief headings and codes, and rules that must hold for every
 * entry. find returns a pointer into the catalogue or null, and parts splits a session's
 * composition into the names of its parts. Over all(), the rules checked are: keys are unique, no
 * session has more than twelve files, relief files come only from prevention audio, home codes
 * spell out kind and length, and each composition names one part per file.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "playback/SessionCatalogue.h"

namespace {
using Kind = PracticeSession::Kind;

// One row of expected data. An empty code means the session has none. Relief rows leave files and
// composition empty, because for them only non-emptiness is checked.
struct Expected {
    const char* place;
    int minutes;
    const char* code;
    const char* heading;
    QStringList files;
    const char* composition;
};

TEST(SessionCatalogue, PreventionSessionsAreExactToTheLastBlank)
{
    // Compositions are compared with their trailing blanks and double spaces as written, such as
    // "Prana Dharana  " and "Omkar Dharana  I", so any trimming in the catalogue fails this test.
    // Office sessions carry no code, and PH-30's heading has its own wording.
    const Expected expected[] = {
        {"o", 15, "", "Office - Prevention 15 Minutes (Audio Only)",
            {"\\course7\\relaxation\\relax_5min.wav", "\\course7\\om_chanting\\OM_5min.wav",
                "\\course7\\pranayama\\Deep_breathing.wav"},
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins. + Deep Breathing 5 Mins. "},
        {"h", 15, "PH-15", "Home - Prevention 15 Minutes (Audio Only)",
            {"\\course7\\om_chanting\\OM_5min.wav", "\\course7\\shavasana\\shavasana_5min.wav",
                "\\course7\\pranayama\\Deep_breathing.wav"},
            "Omkar Chanting 5 Mins. + Shavasana 5 Mins. + Deep Breathing 5 Mins. "},
        {"o", 30, "", "Office - Prevention 30 Minutes (Audio Only)",
            {"\\course7\\relaxation\\relax_5min.wav", "\\course7\\om_chanting\\OM_5min.wav",
                "\\course7\\pranayama\\Deep_breathing.wav",
                "\\course7\\pranayama\\Quiet_breathing.wav",
                "\\course7\\meditation\\Prana_Dharana.wav"},
            "Relaxation 5 Mins. + Omkar Chanting 5 Mins. + Deep Breathing 5 Mins. + Quiet "
            "Breathing "
            "5 Mins. + Prana Dharana  "},
        {"h", 30, "PH-30", "Prevention-Home in 30 Minutes (Audio Only)",
            {"\\course7\\yoganidra\\Yoga-Nidra.wav"}, "Yoga Nidra 30 Mins."},
        {"h", 45, "PH-45", "Home - Prevention 45 Minutes (Audio Only)",
            {"\\course7\\pranayama\\Deep_breathing.wav", "\\course7\\yoganidra\\Yoga-Nidra.wav",
                "\\course7\\meditation\\Om_Dharana1.wav",
                "\\course7\\meditation\\Prana_Dharana.wav"},
            "Deep Breathing 5 Mins. + Yoga Nidra 30 Mins. + Omkar Dharana  I + Prana Dharana "},
        {"h", 60, "PH-60", "Home - Prevention 60 Minutes (Audio Only)",
            {"\\course7\\pranayama\\Deep_breathing.wav", "\\course7\\meditation\\Om_Dharana1.wav",
                "\\course7\\meditation\\Om_Dharana2.wav", "\\course7\\yoganidra\\Yoga-Nidra.wav",
                "\\course7\\meditation\\Prana_Dharana.wav",
                "\\course7\\pranayama\\Quiet_breathing.wav"},
            "Deep Breathing 5 Mins. + Omkar Dharana  I + Omkar Dharana  II + Yoga Nidra 30 Mins. + "
            "Prana Dharana + Quiet Breathing 5 Mins."},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.heading);
        const PracticeSession* found =
            sessionCatalogue::find(Kind::Prevention, QString::fromLatin1(e.place), e.minutes);
        // ASSERT ends the test at the first missing session rather than dereferencing null below.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->code, QString::fromLatin1(e.code));
        EXPECT_EQ(found->heading, QString::fromLatin1(e.heading));
        // The files are compared as whole lists, so both their order and their count matter.
        EXPECT_EQ(found->files, e.files);
        EXPECT_EQ(found->composition, QString::fromLatin1(e.composition));
    }
}

TEST(SessionCatalogue, ReliefSessionsHaveTheirHeadingsAndCodes)
{
    const Expected expected[] = {
        {"o", 5, "", "Office - Relief in 5 Minutes (Audio Only)", {}, ""},
        {"h", 5, "", "Home - Relief in 5 Minutes (Audio Only)", {}, ""},
        {"o", 10, "", "Office - Relief in 10 Minutes (Audio Only)", {}, ""},
        {"h", 10, "RH-10", "Home - Relief in 10 Minutes (Audio Only)", {}, ""},
        {"o", 15, "", "Office - Relief in 15 Minutes (Audio Only)", {}, ""},
        {"h", 15, "", "Home - Relief in 15 Minutes (Audio Only)", {}, ""},
        {"h", 20, "RH-20", "Home - Relief in 20 Minutes (Audio Only)", {}, ""},
        {"h", 30, "RH-30", "Home - Relief in 30 Minutes (Audio Only)", {}, ""},
        {"h", 40, "RH-40", "Home - Relief in 40 Minutes (Audio Only)", {}, ""},
        {"h", 50, "RH-50", "Home - Relief in 50 Minutes (Audio Only)", {}, ""},
        {"h", 60, "RH-60", "Home - Relief in 60 Minutes (Audio Only)", {}, ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.heading);
        const PracticeSession* found =
            sessionCatalogue::find(Kind::Relief, QString::fromLatin1(e.place), e.minutes);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->code, QString::fromLatin1(e.code));
        EXPECT_EQ(found->heading, QString::fromLatin1(e.heading));
        // Relief contents are not spelled out here; the test below checks that they come from
        // prevention audio.
        EXPECT_FALSE(found->files.isEmpty());
        EXPECT_FALSE(found->composition.isEmpty());
    }
    // The six prevention rows and eleven relief rows make 17, so the catalogue holds nothing
    // beyond the sessions listed in these two tests.
    EXPECT_EQ(sessionCatalogue::all().size(), 17);
}

// Relief sessions use only the session audio the course holds for the prevention sessions, and
// fit the player's queue (the first file plus eleven queued).
TEST(SessionCatalogue, ReliefSessionsPlayTheCoursesSessionAudio)
{
    // Prevention files are gathered with duplicates; contains needs each relief file to appear
    // only once among them.
    QStringList courseAudio;
    for (const PracticeSession& session : sessionCatalogue::all()) {
        if (session.kind == Kind::Prevention) {
            courseAudio << session.files;
        }
    }
    std::set<std::tuple<Kind, QString, int>> keys;
    for (const PracticeSession& session : sessionCatalogue::all()) {
        SCOPED_TRACE(session.heading.toStdString());
        // insert returns false in .second for a key already seen, so two sessions sharing kind,
        // place and minutes fail here.
        EXPECT_TRUE(keys.insert({session.kind, session.place, session.minutes}).second);
        // A session with 13 files would not fit the player's queue and fails here.
        EXPECT_LE(session.files.size(), 12);
        for (const QString& file : session.files) {
            EXPECT_TRUE(courseAudio.contains(file)) << file.toStdString();
        }
    }
}

TEST(SessionCatalogue, LookupsThatFindNothing)
{
    // Each row misses for one reason. The home prevention 10 and relief 45 lengths do not exist.
    // The upper-case "H" fails because the catalogue's places are lower case and the lookup does
    // not fold case. The remaining rows use an empty place or zero minutes.
    const struct {
        Kind kind;
        const char* place;
        int minutes;
    } missing[] = {
        {Kind::Prevention, "h", 10},
        {Kind::Relief, "h", 45},
        {Kind::Prevention, "H", 15},
        {Kind::Relief, "H", 15},
        {Kind::Relief, "", 10},
        {Kind::Prevention, "h", 0},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(std::string(m.place) + " " + std::to_string(m.minutes));
        EXPECT_EQ(sessionCatalogue::find(m.kind, QString::fromLatin1(m.place), m.minutes), nullptr);
    }
}

TEST(SessionCatalogue, HomeCodesNameTheirKindAndLength)
{
    for (const PracticeSession& session : sessionCatalogue::all()) {
        // Sessions with empty codes are skipped, so only coded sessions must be at home.
        if (session.code.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(session.code.toStdString());
        EXPECT_EQ(session.place, QStringLiteral("h"));
        const QString prefix =
            session.kind == Kind::Relief ? QStringLiteral("RH-") : QStringLiteral("PH-");
        // For example, a home relief session of 20 minutes must carry RH-20.
        EXPECT_EQ(session.code, prefix + QString::number(session.minutes));
    }
}

// The player names the part playing: every session's composition names each of its files.
TEST(SessionCatalogue, EachFileIsAPartTheCompositionNames)
{
    for (const PracticeSession& session : sessionCatalogue::all()) {
        SCOPED_TRACE(session.heading.toStdString());
        // parts must give one name per file. Only the count is checked for every session; the
        // exact names are checked for PH-45 below.
        EXPECT_EQ(sessionCatalogue::parts(session).size(), session.files.size());
    }
    const PracticeSession* ph45 = sessionCatalogue::find(Kind::Prevention, "h", 45);
    ASSERT_NE(ph45, nullptr);
    // Runs of blanks are collapsed and ends are trimmed: "Omkar Dharana  I + Prana Dharana "
    // yields "Omkar Dharana I" and "Prana Dharana".
    EXPECT_EQ(sessionCatalogue::parts(*ph45),
        QStringList({"Deep Breathing 5 Mins.", "Yoga Nidra 30 Mins.", "Omkar Dharana I",
            "Prana Dharana"}));
    // A composition naming one part against four files gives an empty list, not a short one.
    PracticeSession unnamed = *ph45;
    unnamed.composition = QStringLiteral("Yoga Nidra 30 Mins.");
    EXPECT_TRUE(sessionCatalogue::parts(unnamed).isEmpty());
}

} // namespace
