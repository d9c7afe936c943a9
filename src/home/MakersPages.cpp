/*
 * Reads the maker's three page addresses from the user's INI settings, and turns a stored page
 * into what the browser opens: a web address unchanged, otherwise the path joined onto the program
 * folder.
 */
#include "home/MakersPages.h"

#include <QSettings>

MakersPages MakersPages::read(QSettings& settings)
{
    MakersPages pages;
    settings.beginGroup(QStringLiteral("MakersPages"));
    for (auto [key, page] :
        {std::pair{"WebSite", &pages.webSite}, std::pair{"Credits", &pages.credits},
            std::pair{"AboutProgram", &pages.aboutProgram}}) {
        // Trimmed first, so a value of only spaces counts as empty and keeps the default.
        const QString value = settings.value(QLatin1String(key)).toString().trimmed();
        if (!value.isEmpty()) {
            *page = value;
        }
    }
    settings.endGroup();
    return pages;
}

MakersPages MakersPages::read()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pravanta"),
        QStringLiteral("Pravanta"));
    return read(settings);
}

bool MakersPages::isWebAddress(const QString& page)
{
    return page.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        page.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString MakersPages::target(const QString& appPath, const QString& page)
{
    // A plain join: with appPath C:\P, the default credits page becomes C:\P\Courses\credits.htm.
    return isWebAddress(page) ? page : appPath + page;
}
