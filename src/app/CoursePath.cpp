/*
 * Removes at most one trailing slash or backslash from a folder path; GetAppPath applies this to
 * the running program's folder.
 */
#include "app/CoursePath.h"

#include <QCoreApplication>

#include "app/Session.h"

QString appPathFrom(const QString& programFolder)
{
    if (programFolder.endsWith(QLatin1Char('\\')) || programFolder.endsWith(QLatin1Char('/'))) {
        return programFolder.chopped(1);
    }
    return programFolder;
}

void GetAppPath(Session& session)
{
    session.AppPath = appPathFrom(QCoreApplication::applicationDirPath());
}
