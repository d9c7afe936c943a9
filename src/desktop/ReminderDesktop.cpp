#include "desktop/ReminderDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/WholeFile.h"

XdgReminderDesktop::XdgReminderDesktop(QString program) : program_(std::move(program)) { }

QString XdgReminderDesktop::entryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart/org.pravanta.Pravanta-reminders.desktop");
}

QString XdgReminderDesktop::execQuoted(const QString& program)
{
    // Inside the quotes a backslash, a double quote, a backquote and a dollar sign are escaped
    // with a backslash; the entry's own escaping then doubles every backslash, and a percent sign
    // is written twice.
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgReminderDesktop::entryText(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Pravanta reminders\n"
                          "Comment=Reminds you of your practice on the days and at the time "
                          "you chose\n"
                          "Exec=%1 --reminders\n"
                          "Icon=org.pravanta.Pravanta\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execQuoted(program));
}

bool XdgReminderDesktop::remindersOn()
{
    const QString path = entryPath();
    const bool written = QDir().mkpath(QFileInfo(path).absolutePath()) &&
        wholeFile::write(path, entryText(program_).toUtf8());
    // Runs now as well; a second one started while one runs ends at once.
    QProcess::startDetached(program_, {QStringLiteral("--reminders")});
    return written;
}

bool XdgReminderDesktop::remindersOff()
{
    const QString path = entryPath();
    return !QFile::exists(path) || QFile::remove(path);
}
