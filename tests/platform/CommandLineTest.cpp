/*
 * Checks that parseCommandLine reads the reminders switch, the user name and the program path only
 * where they stand as options, and that userArguments builds arguments that parse back to exactly
 * the given name. Each case runs under a trace of its joined arguments, so a failure names its
 * row.
 */
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

namespace {

// A user's name is whatever registration let through, and it reaches the command line when a
// reminder's action starts the program: it never starts another mode than the one asked for.
TEST(CommandLineTest, OptionsAreReadOnlyWhereTheyStandAndAValueIsNeverAnOption)
{
    struct Case {
        QStringList arguments;
        bool reminders;
        const char* user;
        const char* program;
    };
    // Each row lists the arguments after the program's own, then the expected reminders flag, user
    // and program. A value taken by --user, even one like --reminders or --, is never read as an
    // option. After a lone -- nothing is read as an option. A bare --user yields an empty name,
    // and an unknown --users= and a word without dashes are ignored.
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
        {{"--", "--reminders"}, false, "", ""},
        {{"--user", "--", "--reminders"}, true, "--", ""}, // "--" was the value
        {{"--user"}, false, "", ""},
        {{"--users=ASHA", "reminders"}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = parseCommandLine(QStringList{"pravanta"} + c.arguments);
        EXPECT_EQ(line.reminders, c.reminders);
        EXPECT_EQ(line.user, c.user);
        EXPECT_EQ(line.program, c.program);
    }
}

TEST(CommandLineTest, TheProgramStartedForAUserFindsThatUserWhateverTheName)
{
    // The names include ones that look like options, the separator, a name with a blank and the
    // empty name; each must come back unchanged and never switch on reminders.
    for (const char* name : {"ASHA", "--reminders", "--", "-", "--user=RAVI", "A B", ""}) {
        SCOPED_TRACE(name);
        const CommandLine line =
            parseCommandLine(QStringList{"pravanta"} + userArguments(QString::fromUtf8(name)));
        EXPECT_FALSE(line.reminders);
        EXPECT_EQ(line.user, name);
    }
}

} // namespace
