#pragma once

#include <memory>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QTranslator;

// The program's texts in the language the desktop asks for. English is the language the texts
// are written in: it needs no translation, and a text a translation lacks stays English.
namespace translation {
// The folder of the program's translations (`hi.qm`, ...) in the program folder.
QString folderIn(const QString& programFolder);

// The languages the environment asks for, most wanted first, as desktop programs read them: the
// locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set; when it is unset,
// "C" or "POSIX" the texts are English, whatever else is asked. Otherwise LANGUAGE, a list such
// as "hi:en", names the languages in order, and without it the locale does. Each is given as
// written without its code set and modifier ("hi_IN" from "hi_IN.UTF-8@x") and then as its
// language alone ("hi"). English ends the list, since every text has it; an empty list is
// English.
QStringList wantedLanguages(const QProcessEnvironment& environment);
} // namespace translation

// The program's translation in the first wanted language that `folder` holds, with Qt's own
// texts (the standard buttons) in that language where Qt ships them, in use by the running
// application while this object lives. Made after the application.
class Translation {
public:
    Translation(const QString& folder, const QStringList& wanted);
    // The language the desktop's environment asks for, from the translations in the program
    // folder.
    explicit Translation(const QString& programFolder);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language in use ("hi"), or empty for English.
    const QString& language() const { return language_; }

private:
    QString language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};
