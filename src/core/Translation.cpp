/*
 * Reads the locale variables into an ordered list of language codes, then installs the program's
 * translation for the first of them that has a file, along with Qt's own file for that language.
 * Both translators stay installed while the object lives and are removed when it is destroyed.
 */
#include "core/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// A language as it is written in the environment without its code set and modifier:
// "hi_IN.UTF-8@x" is "hi_IN".
QString withoutCodeSet(const QString& written)
{
    qsizetype end = written.size();
    for (const QChar stop : {u'.', u'@'}) {
        if (const qsizetype at = written.indexOf(stop); at >= 0 && at < end) {
            end = at;
        }
    }
    return written.left(end);
}

bool isPlainC(const QString& language)
{
    return language.isEmpty() || language == QLatin1String("C") ||
        language == QLatin1String("POSIX");
}

bool isEnglish(const QString& language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

std::unique_ptr<QTranslator> loaded(const QString& file)
{
    // A missing file returns before any translator is made.
    if (!QFileInfo(file).isFile()) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    // A translator that fails to load or install is destroyed on return.
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}
} // namespace

QString translation::folderIn(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("translations"));
}

QStringList translation::wantedLanguages(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty()) {
            break;
        }
    }
    // A C or POSIX locale means English even when LANGUAGE lists other languages.
    if (isPlainC(withoutCodeSet(locale))) {
        return {};
    }
    QStringList asked =
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    if (asked.isEmpty()) {
        asked = {locale};
    }
    QStringList wanted;
    for (const QString& written : asked) {
        const QString language = withoutCodeSet(written);
        // English ends the search rather than being skipped: "hi_IN:en:ta" gives only "hi_IN" and
        // "hi".
        if (isPlainC(language) || isEnglish(language)) {
            break;
        }
        // For a bare language such as "hi" both forms are the same, and the check keeps it listed
        // once.
        for (const QString& form : {language, language.section(u'_', 0, 0)}) {
            if (!wanted.contains(form)) {
                wanted.append(form);
            }
        }
    }
    return wanted;
}

Translation::Translation(const QString& folder, const QStringList& wanted)
{
    for (const QString& language : wanted) {
        // Each failed load leaves program_ null, so only the first language whose file loads is
        // kept.
        program_ = loaded(QDir(folder).filePath(language + QStringLiteral(".qm")));
        if (program_) {
            language_ = language;
            // Qt may ship no file for the language, which leaves qt_ null while the program's
            // texts stay translated.
            qt_ = loaded(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
            return;
        }
    }
}

Translation::Translation(const QString& programFolder)
    : Translation(translation::folderIn(programFolder),
          translation::wantedLanguages(QProcessEnvironment::systemEnvironment()))
{
}

Translation::~Translation()
{
    // Only the translators that were actually loaded are removed; a null one is skipped.
    for (QTranslator* translator : {qt_.get(), program_.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
        }
    }
}
