#pragma once

#include <QString>

class QSettings;

// The maker's pages: the web site, its credits page and its page about the program. Each is a
// web address or a course path under the program folder; out of the box they are the course
// folder's own pages, which show without a network.
struct MakersPages {
    QString webSite = QStringLiteral("\\Courses\\index.htm");
    QString credits = QStringLiteral("\\Courses\\credits.htm");
    QString aboutProgram = QStringLiteral("\\Courses\\softwarecreated.htm");

    // The addresses kept in the group "MakersPages" of `settings` (keys WebSite, Credits and
    // AboutProgram); a key that is missing or empty keeps its default.
    static MakersPages read(QSettings& settings);
    // The settings of the program's user: Pravanta.ini in the user's configuration folder.
    static MakersPages read();

    static bool isWebAddress(const QString& page);
    // Where webshow goes for `page`: a web address as it stands, else the course path after the
    // program folder. The browser shows nothing for a path that names no course file.
    static QString target(const QString& appPath, const QString& page);
};
