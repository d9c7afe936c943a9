// The sample course's rule table: the file the build writes into Courses/ beside the program,
// checked against its readable source and against what the course promises clinically.

#include <array>
#include <optional>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/CourseFiles.h"
#include "medical/AsanaNames.h"
#include "medical/RuleTable.h"

namespace {

using Levels = std::array<std::array<int, RuleTable::kTechniques>, RuleTable::kColumns>;

// PRAVANTA_BINARY_DIR and PRAVANTA_SOURCE_DIR are string literals supplied by the build; the
// script and its readable source come from the source tree, and the built table from the build
// tree.
const QString kBinaryDir = QStringLiteral(PRAVANTA_BINARY_DIR);
const QString kScript = QStringLiteral(PRAVANTA_SOURCE_DIR "/course/rules/build_rule_table.py");
const QString kSource = QStringLiteral(PRAVANTA_SOURCE_DIR "/course/rules/rule_table.txt");

QString builtTablePath()
{
    // The fixture's CourseFiles(kBinaryDir) loads the table from this same place; the tests below
    // read it as CR LF text lines.
    return kBinaryDir + QStringLiteral("/Courses/WinSys007.dll");
}

// The defaults, not finished and exit code -1, are what a caller sees when python3 could not be
// found.
struct ScriptRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ScriptRun runScript(const QStringList& arguments)
{
    ScriptRun run;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        // ADD_FAILURE records the failure without stopping, and the unfinished run returned here
        // makes each caller's ASSERT on finished stop the test.
        ADD_FAILURE() << "python3 is not on PATH; the course build needs it too";
        return run;
    }
    QProcess process;
    process.start(python, QStringList{kScript} + arguments);
    // finished is true only if the script ends within 30 seconds without crashing; the exit code
    // is read either way, so callers check both.
    run.finished = process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The script's --dump: one line per column, "column v1 ... v19", '#' starts a comment.
std::optional<Levels> parseDump(const QByteArray& dump)
{
    Levels levels{};
    std::array<bool, RuleTable::kColumns> seen{};
    for (QByteArray line : dump.split('\n')) {
        // Everything from the first '#' on is dropped before trimming, so a line holding only a
        // comment becomes empty and is skipped.
        line = line.left(line.indexOf('#') < 0 ? line.size() : line.indexOf('#')).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The whole dump is unreadable if any line lacks exactly one column index plus one value
        // per technique, or if an index falls outside 0 to kColumns - 1 or appears twice.
        if (fields.size() != 1 + RuleTable::kTechniques) {
            return std::nullopt;
        }
        bool ok = false;
        const int c = fields[0].toInt(&ok);
        if (!ok || c < 0 || c >= RuleTable::kColumns || seen[c]) {
            return std::nullopt;
        }
        seen[c] = true;
        for (int t = 0; t < RuleTable::kTechniques; ++t) {
            levels[c][t] = fields[1 + t].toInt(&ok);
            if (!ok) {
                return std::nullopt;
            }
        }
    }
    // The dump must cover every column: a single missing index returns nullopt even if all the
    // lines present parsed.
    for (bool s : seen) {
        if (!s) {
            return std::nullopt;
        }
    }
    return levels;
}

class CourseRuleTable : public testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test of this fixture goes
        // on with an unloaded table.
        ASSERT_TRUE(QFile::exists(builtTablePath()))
            << builtTablePath().toStdString() << " is missing: build the target 'course'";
        ASSERT_TRUE(LoadRuleTable(table, CourseFiles(kBinaryDir)));
        // Every cell must have been read, as counted by linesRead.
        ASSERT_EQ(table.linesRead(), RuleTable::kCells);
    }

    // The level of catalogue technique k for answer column c; every cell must be a number.
    int level(int c, int k) const
    {
        // table.value takes the technique counted from 0, while k counts the catalogue from 1, so
        // technique 1 is read at index 0.
        const std::optional<qint16> v = table.value(c, k - 1);
        EXPECT_TRUE(v.has_value()) << "column " << c << ", technique " << k;
        // A missing value has already failed the test through the EXPECT; returning -1 lets the
        // caller go on.
        return v.value_or(-1);
    }
    // A level of 100 is what these tests count as barred.
    bool barred(int c, int k) const { return level(c, k) == 100; }

    RuleTable table;
};

TEST_F(CourseRuleTable, BuiltFileHasNineHundredFiftyCrLfLines)
{
    QFile file(builtTablePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 950 CR LF pairs, together with endsWith below, means 950 lines each ended with CR LF, the
    // last one included.
    EXPECT_EQ(bytes.count("\r\n"), 950);
    EXPECT_EQ(bytes.count('\r'), 950); // no CR and no LF outside a CR LF pair
    EXPECT_EQ(bytes.count('\n'), 950);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("\r\n\r\n")) << "no blank lines";
}

TEST_F(CourseRuleTable, ReadsBackToTheTableOfItsSource)
{
    // With --dump the script prints the table it reads from the source instead of writing the
    // built file; parseDump turns that text into levels by column.
    const ScriptRun run = runScript({QStringLiteral("--dump"), kSource});
    ASSERT_TRUE(run.finished && run.exitCode == 0) << run.err.toStdString();
    const std::optional<Levels> dumped = parseDump(run.out);
    ASSERT_TRUE(dumped.has_value()) << "unreadable dump:\n" << run.out.toStdString();
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        for (int t = 0; t < RuleTable::kTechniques; ++t) {
            // t counts from 0 here, so the message adds 1 to name the technique by its catalogue
            // number.
            EXPECT_EQ(table.value(c, t), (*dumped)[c][t])
                << "column " << c << ", technique " << t + 1;
        }
    }
}

TEST_F(CourseRuleTable, BuiltFileIsWhatTheScriptWritesNow)
{
    // Catches a stale build as well as a script that creates the output folder.
    QTemporaryDir dir;
    const QString output = dir.path() + QStringLiteral("/a/b/WinSys007.dll");
    const ScriptRun run = runScript({kSource, output});
    ASSERT_TRUE(run.finished && run.exitCode == 0) << run.err.toStdString();
    QFile fresh(output);
    QFile built(builtTablePath());
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    // The two files must match byte for byte, line endings included.
    EXPECT_EQ(fresh.readAll(), built.readAll());
}

TEST_F(CourseRuleTable, UsesOnlyTheCodesTheProgramUnderstands)
{
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        for (int k = 1; k <= kTechniqueCount; ++k) {
            const int v = level(c, k);
            // level returns -1 for a missing cell, so a gap fails here just as a code outside
            // these four does.
            EXPECT_TRUE(v == 100 || v == 200 || v == 300 || v == 400)
                << "column " << c << ", technique " << k << ": " << v;
        }
    }
}

TEST_F(CourseRuleTable, RelaxationBreathingAndMeditationStayOpen)
{
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        // The loop runs from Relaxation to Meditation by enumerator value, catalogue rows 1 to 6,
        // so those six must keep consecutive values.
        for (int k = Technique::Relaxation; k <= Technique::Meditation; ++k) {
            EXPECT_FALSE(barred(c, k)) << "column " << c << " bars " << asanaName(k).toStdString();
        }
    }
}

TEST_F(CourseRuleTable, UnansweredColumnsBarNothing)
{
    // Columns 0 and 1 must leave every technique open.
    for (int c : {0, 1}) {
        for (int k = 1; k <= kTechniqueCount; ++k) {
            EXPECT_FALSE(barred(c, k)) << "column " << c << ", technique " << k;
        }
    }
}

TEST_F(CourseRuleTable, StrongHypertensionAndHeartBarForwardBendsAndStrenuousStanding)
{
    for (int c : {40 /* 13.3 hypertension: strong */, 46 /* 15.3 heart: strong */}) {
        EXPECT_TRUE(barred(c, Technique::Hastapadasana)) << c;
        EXPECT_TRUE(barred(c, Technique::Veerasana)) << c;
        EXPECT_TRUE(barred(c, Technique::Trikonasana)) << c;
        EXPECT_TRUE(barred(c, Technique::ChakrasanaIII)) << c;
    }
    // Columns 45 and 37 are checked only for Hastapadasana, while the two strong columns above
    // must bar all four postures.
    EXPECT_TRUE(barred(45 /* 15.2 heart: moderate */, Technique::Hastapadasana));
    EXPECT_TRUE(barred(37 /* 12.3 headache: severe */, Technique::Hastapadasana));
}

TEST_F(CourseRuleTable, RecentSurgeryBarsMostPostures)
{
    const int c = 43; // 14.3 surgery: within 3 months
    int postures = 0;
    int barredPostures = 0;
    // Tadasana to Vajrasana are catalogue rows 7 to 19, which is 13 postures, so at least 11 must
    // be barred, and the two asserted after the loop must be among them.
    for (int k = Technique::Tadasana; k <= Technique::Vajrasana; ++k) {
        ++postures;
        barredPostures += barred(c, k) ? 1 : 0;
    }
    EXPECT_GE(barredPostures, postures - 2);
    EXPECT_TRUE(barred(c, Technique::Hastapadasana));
    EXPECT_TRUE(barred(c, Technique::Vajrasana));
}

TEST_F(CourseRuleTable, SevereBackacheBarsTheHarderLegWork)
{
    const int c = 34; // 11.3 backache: severe
    for (int k : {Technique::JanusanchalanaII, Technique::JanusanchalanaIII,
             Technique::ChakrasanaII, Technique::ChakrasanaIII, Technique::Hastapadasana}) {
        EXPECT_TRUE(barred(c, k)) << asanaName(k).toStdString();
    }
    EXPECT_FALSE(barred(c, Technique::JanusanchalanaI));
    EXPECT_FALSE(barred(c, Technique::ChakrasanaI));
}

TEST_F(CourseRuleTable, GroupTwoAlwaysHasATypeItCanShow)
{
    // The program shows the hardest allowed type, counted from type III down; a
    // column that bars an easier type but not a harder one would drop the family altogether.
    // Such columns nest, so the prescription's minimum over answers keeps the shape too.
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        // first + 1 and first + 2 reach types II and III, so each family's three types must stay
        // consecutive in the catalogue.
        for (int first : {Technique::JanusanchalanaI, Technique::ChakrasanaI}) {
            const bool i = barred(c, first);
            const bool ii = barred(c, first + 1);
            const bool iii = barred(c, first + 2);
            EXPECT_TRUE((!i || ii) && (!ii || iii))
                << "column " << c << " bars " << asanaName(first).toStdString() << " types " << i
                << ii << iii;
        }
    }
}

TEST(CourseRuleTableScript, RefusesASourceThatLeavesAnAnswerOut)
{
    QFile source(kSource);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // The leading newline anchors the match to the start of a line; inserting at at + 1 puts "# "
    // after that newline, so the whole 5.2 line becomes a comment.
    const qsizetype at = text.indexOf("\n5.2 tired");
    ASSERT_GE(at, 0);
    text.insert(at + 1, "# ");

    QTemporaryDir dir;
    const QString broken = dir.path() + QStringLiteral("/rule_table.txt");
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();

    const QString output = dir.path() + QStringLiteral("/WinSys007.dll");
    const ScriptRun run = runScript({broken, output});
    ASSERT_TRUE(run.finished);
    // The script must exit with code 1, name the missing answer 5.2 on stderr, and leave no output
    // file behind.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("5.2")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
