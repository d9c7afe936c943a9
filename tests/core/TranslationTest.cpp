// The program's language comes from the desktop's environment, and its translation is loaded
// from the program folder; a text the translation lacks stays English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/CommandLine.h"
#include "core/Translation.h"

namespace {

// Starts from an empty environment and adds only the given pairs, so no variable of the machine
// running the test can reach a case. Names and values are read as Latin-1.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> set)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : set) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return environment;
}

TEST(TranslationTest, TheLanguagesWantedAreReadAsDesktopProgramsReadThem)
{
    // Each case pairs an environment with the languages wantedLanguages must return, most wanted
    // first. An empty list means every text stays English. For example, "sr_RS.UTF-8@latin" loses
    // its codeset and modifier and gives "sr_RS", then its bare language "sr".
    const struct {
        QProcessEnvironment environment;
        QStringList wanted;
    } cases[] = {
        {environmentOf({}), {}},
        {environmentOf({{"LANG", "C"}}), {}},
        {environmentOf({{"LANG", "C.UTF-8"}}), {}},
        {environmentOf({{"LANG", "POSIX"}}), {}},
        {environmentOf({{"LANG", "hi_IN.UTF-8"}}), {"hi_IN", "hi"}},
        {environmentOf({{"LANG", "hi"}}), {"hi"}},
        {environmentOf({{"LANG", "sr_RS.UTF-8@latin"}}), {"sr_RS", "sr"}},
        {environmentOf({{"LANG", "en_IN.UTF-8"}}), {}},
        // LC_ALL before LC_MESSAGES before LANG; an empty one is unset.
        {environmentOf({{"LANG", "hi_IN.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}), {}},
        {environmentOf({{"LANG", "en_GB"}, {"LC_MESSAGES", "hi_IN"}}), {"hi_IN", "hi"}},
        {environmentOf({{"LC_ALL", "hi_IN"}, {"LC_MESSAGES", "en_US"}}), {"hi_IN", "hi"}},
        {environmentOf({{"LC_ALL", ""}, {"LANG", "hi_IN"}}), {"hi_IN", "hi"}},
        {environmentOf({{"LC_ALL", "C"}, {"LANG", "hi_IN"}}), {}},
        // LANGUAGE lists the languages in order, English ending the list; a locale of C or none
        // keeps every text English whatever it lists.
        {environmentOf({{"LANGUAGE", "hi:en"}, {"LANG", "en_US.UTF-8"}}), {"hi"}},
        {environmentOf({{"LANGUAGE", "fr_FR:hi_IN"}, {"LANG", "en_US"}}),
            {"fr_FR", "fr", "hi_IN", "hi"}},
        {environmentOf({{"LANGUAGE", "en:hi"}, {"LANG", "hi_IN"}}), {}},
        {environmentOf({{"LANGUAGE", "::hi::"}, {"LANG", "de_DE"}}), {"hi"}},
        {environmentOf({{"LANGUAGE", ""}, {"LANG", "hi_IN"}}), {"hi_IN", "hi"}},
        {environmentOf({{"LANGUAGE", "hi"}}), {}},
        {environmentOf({{"LANGUAGE", "hi"}, {"LANG", "C.UTF-8"}}), {}},
    };
    for (const auto& c : cases) {
        // Printing the case's environment beside a failure shows which of the many cases broke.
        EXPECT_EQ(translation::wantedLanguages(c.environment), c.wanted)
            << c.environment.toStringList().join(u' ').toStdString();
    }
}

QString probe(const char* text)
{
    // Looks the text up in the "Probe" context. It comes back translated only while an installed
    // translation has that context and text.
    return QCoreApplication::translate("Probe", text);
}

TEST(TranslationTest, TheFirstWantedLanguageWithATranslationIsUsedWhileItLives)
{
    {
        // Neither fr_FR nor fr finds a translation in the fixtures folder, so the search falls
        // through to eo, the third language wanted.
        const Translation translation(
            QStringLiteral(PRAVANTA_TEST_TRANSLATIONS), {"fr_FR", "fr", "eo"});
        EXPECT_EQ(translation.language(), QStringLiteral("eo"));
        EXPECT_EQ(probe("Hello"), QStringLiteral("Saluton"));
        // Unfinished, and not there at all: English.
        EXPECT_EQ(probe("Not yet translated"), QStringLiteral("Not yet translated"));
        EXPECT_EQ(probe("Goodbye"), QStringLiteral("Goodbye"));
    }
    // Once the Translation leaves its scope the lookup gives English again. The object must
    // therefore live as long as its texts are wanted.
    EXPECT_EQ(probe("Hello"), QStringLiteral("Hello"));
}

TEST(TranslationTest, WithoutATranslationOfAWantedLanguageTheTextsStayEnglish)
{
    const QString fixtures = QStringLiteral(PRAVANTA_TEST_TRANSLATIONS);
    // A new temporary folder holds no translation files, so even eo, which the fixtures folder
    // has, yields nothing there.
    const QTemporaryDir empty;
    // Covers three cases: wanted languages without a file, nothing wanted at all, and a known
    // language sought in the wrong folder. In each, language() stays empty.
    for (const auto& [folder, wanted] : {std::pair{fixtures, QStringList{"fr", "de"}},
             std::pair{fixtures, QStringList{}}, std::pair{empty.path(), QStringList{"eo"}}}) {
        const Translation translation(folder, wanted);
        EXPECT_TRUE(translation.language().isEmpty()) << wanted.join(u' ').toStdString();
        EXPECT_EQ(probe("Hello"), QStringLiteral("Hello"));
    }
}

TEST(TranslationTest, TheHelpIsInTheLanguageOfTheTranslationInUse)
{
    // Taken before any Translation exists, so this is the English help to compare against.
    const QString english = commandLineHelp(QStringLiteral("pravanta"));
    EXPECT_TRUE(english.contains(QStringLiteral("Shows this help.")));
    const Translation translation(QStringLiteral(PRAVANTA_TEST_TRANSLATIONS), {"eo"});
    const QString help = commandLineHelp(QStringLiteral("pravanta"));
    EXPECT_TRUE(help.contains(QStringLiteral("Montras ĉi tiun helpon."))) << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("Shows this help.")));
    // The eo fixture does not replace this line, so one help can mix translated and English texts.
    EXPECT_TRUE(help.contains(QStringLiteral("Shows the version.")));
}

// Every language of translations/ is made for the program, in the folder it looks in.
TEST(TranslationTest, TheBuildPutsEachTranslationInTheProgramsFolder)
{
    // Each .ts source names one language. The build must turn it into a .qm with the same base
    // name, so hi.ts would become hi.qm.
    const QStringList sources =
        QDir(QStringLiteral(PRAVANTA_SOURCE_DIR "/translations")).entryList({"*.ts"});
    // Without any source the loop below would check nothing and pass.
    ASSERT_FALSE(sources.isEmpty());
    // Asks for the folder inside the build tree where the program looks for translations, rather
    // than assuming its layout.
    const QDir built(translation::folderIn(QStringLiteral(PRAVANTA_BINARY_DIR)));
    for (const QString& source : sources) {
        const QString made = QFileInfo(source).completeBaseName() + QStringLiteral(".qm");
        EXPECT_TRUE(built.exists(made)) << made.toStdString();
    }
}

} // namespace
