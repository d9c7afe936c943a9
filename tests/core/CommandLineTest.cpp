/*
 * Tests parseCommandLine, which turns the program's arguments into a CommandLine. The fields
 * checked are error, reminders, user, program, play, help and version. Accepted lines must give an
 * empty error, and a value after an option is taken whole even when it looks like an option.
 * Refused lines must give the first reason and leave the other checked fields unset. userArguments
 * and playArguments must build arguments that parse back to exactly the text given.
 * commandLineHelp must list only the program's own options.
 */
#include <gtest/gtest.h>

#include "core/CommandLine.h"

namespace {

// A user's name is whatever registration let through, and it reaches the command line when a
// reminder's action starts the program: it never starts another mode than the one asked for.
TEST(CommandLineTest, OptionsAreReadOnlyWhereTheyStandAndAValueIsNeverAnOption)
{
    // help and version default to false, so most rows leave them out.
    struct Case {
        QStringList arguments;
        bool reminders;
        const char* user;
        const char* program;
        bool help = false;
        bool version = false;
    };
    // Rows to note: "--" given after --user becomes the name, so the --reminders after it still
    // counts. The last --user wins. Qt's -session takes the next argument as its value, so
    // --reminders is not seen there. Several flags, such as -v and --help, can be set together.
    const Case cases[] = {
        {{}, false, "", ""},
        {{"--reminders"}, true, "", ""},
        {{"--reminders", "--program", "/opt/p"}, true, "", "/opt/p"},
        {{"--reminders", "--program=/opt/p"}, true, "", "/opt/p"},
        {{"--user", "ASHA"}, false, "ASHA", ""},
        {{"--user=ASHA"}, false, "ASHA", ""},
        {{"--user=--reminders"}, false, "--reminders", ""},
        {{"--user", "--reminders"}, false, "--reminders", ""},
        {{"--user=--program"}, false, "--program", ""},
        {{"--user=A B=C"}, false, "A B=C", ""},
        {{"--user="}, false, "", ""},
        {{"--"}, false, "", ""},
        {{"--user", "--", "--reminders"}, true, "--", ""}, // "--" was the value
        {{"--user=RAVI", "--user=ASHA"}, false, "ASHA", ""},
        {{"-reminders", "-program", "/opt/p"}, true, "", "/opt/p"},
        // Qt's own options, and their values, are the window application's.
        {{"-platform", "offscreen", "-style=fusion", "-reverse", "--user=ASHA"}, false, "ASHA", ""},
        {{"-session", "--reminders"}, false, "", ""},
        // Help and the version, with one dash or two.
        {{"--help"}, false, "", "", true},
        {{"-h"}, false, "", "", true},
        {{"--version"}, false, "", "", false, true},
        {{"-v"}, false, "", "", false, true},
        {{"--reminders", "-v", "--help"}, true, "", "", true, true},
        {{"--user", "--help"}, false, "--help", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // The program name is put first as the zeroth argument, as a real start would pass it, so
        // the cases list only what follows it.
        const CommandLine line = parseCommandLine(QStringList{"pravanta"} + c.arguments);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.reminders, c.reminders);
        EXPECT_EQ(line.user, c.user);
        EXPECT_EQ(line.program, c.program);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
    }
}

TEST(CommandLineTest, ALineItCannotTakeIsRefusedSayingWhy)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // The first fault found decides the error: "--bogus" is reported even though "--help" follows.
    // The rows also show that a dash-led combined short form is one unknown option and that a bare
    // "--" turns everything after it into an unexpected argument. --play needs a non-empty --user
    // and a non-empty heading, and cannot be combined with --reminders.
    const Case cases[] = {
        {{"--users=ASHA"}, "Unknown option 'users'."},
        {{"--reminder"}, "Unknown option 'reminder'."},
        {{"-hv"}, "Unknown option 'hv'."},
        {{"--user"}, "Missing value after '--user'."},
        {{"--reminders", "--program"}, "Missing value after '--program'."},
        {{"--reminders=yes"}, "Unexpected value after '--reminders'."},
        {{"reminders"}, "Unexpected argument 'reminders'."},
        {{"-"}, "Unexpected argument '-'."},
        {{"--", "--reminders"}, "Unexpected argument '--reminders'."},
        {{"--user=ASHA", "RAVI"}, "Unexpected argument 'RAVI'."},
        {{"--reminders", "--bogus", "--help"}, "Unknown option 'bogus'."},
        {{"--play=Office"}, "Option '--play' needs '--user'."},
        {{"--play", "Office", "--user="}, "Option '--play' needs '--user'."},
        {{"--user=ASHA", "--play="}, "Option '--play' needs a heading."},
        {{"--user=ASHA", "--play"}, "Missing value after '--play'."},
        {{"--reminders", "--user=ASHA", "--play=Office"},
            "Option '--play' cannot go with '--reminders'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = parseCommandLine(QStringList{"pravanta"} + c.arguments);
        EXPECT_EQ(line.error, c.error);
        // Nothing of a refused line is acted on.
        EXPECT_FALSE(line.reminders);
        EXPECT_FALSE(line.help);
        EXPECT_EQ(line.user, "");
    }
}

TEST(CommandLineTest, TheProgramStartedForAUserFindsThatUserWhateverTheName)
{
    // The names include an empty one and ones shaped like options or option terminators; each must
    // come back unchanged and without switching modes.
    for (const char* name : {"ASHA", "--reminders", "--", "-", "--user=RAVI", "A B", "", "-h"}) {
        SCOPED_TRACE(name);
        const CommandLine line =
            parseCommandLine(QStringList{"pravanta"} + userArguments(QString::fromUtf8(name)));
        EXPECT_EQ(line.error, "");
        EXPECT_FALSE(line.reminders);
        EXPECT_FALSE(line.help);
        EXPECT_EQ(line.user, name);
    }
}

TEST(CommandLineTest, TheProgramStartedToPlayForAUserGetsUserAndHeadingWhateverTheyHold)
{
    // All 64 user and heading pairings are tried, covering texts with spaces, quotes, equals
    // signs, dashes and path separators.
    const char* texts[] = {"ASHA", "--reminders", "--", "-h", "A B=C", "Office - Relief in 5 "
                                                                        "Minutes (Audio Only)",
        "x'; DROP TABLE Users; --", "../../etc/passwd"};
    for (const char* user : texts) {
        for (const char* heading : texts) {
            SCOPED_TRACE(std::string(user) + " / " + heading);
            const CommandLine line = parseCommandLine(QStringList{"pravanta"} +
                playArguments(QString::fromUtf8(user), QString::fromUtf8(heading)));
            EXPECT_EQ(line.error, "");
            EXPECT_FALSE(line.reminders);
            EXPECT_FALSE(line.help);
            EXPECT_EQ(line.user, user);
            EXPECT_EQ(line.play, heading);
        }
    }
}

TEST(CommandLineTest, HelpNamesTheProgramAndItsOwnOptionsOnly)
{
    const QString help = commandLineHelp(QStringLiteral("pravanta"));
    // The usage line takes the program name it is given rather than a fixed one.
    EXPECT_TRUE(help.startsWith("Usage: pravanta [options]\n")) << help.toStdString();
    for (const char* option :
        {"--reminders", "--user <name>", "--play <heading>", "--program <path>", "-h, --help",
            "-v, --version"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    }
    // Qt's own options are accepted on the line but must not appear in the help.
    for (const char* qtOption : {"platform", "style", "session"}) {
        EXPECT_FALSE(help.contains(QLatin1String(qtOption))) << qtOption;
    }
}

} // namespace
