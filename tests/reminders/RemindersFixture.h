#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "store/UserStores.h"

// A stand-in for the program: a script that writes each command line it gets into a file.
inline QString writeStandIn(const QTemporaryDir& temp)
{
    const QString script = temp.filePath(QStringLiteral("stand-in"));
    QFile file(script);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n")
                       .arg(temp.filePath(QStringLiteral("started")))
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return script;
}

// The command lines the stand-in got, one a line.
inline QString standInStarts(const QTemporaryDir& temp)
{
    QFile file(temp.filePath(QStringLiteral("started")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The environment of a desktop user whose home and folders are in `temp`, on the session bus at
// `busAddress`; the runtime folder is made, private as a desktop's is.
inline QProcessEnvironment desktopUserIn(const QTemporaryDir& temp, const QString& busAddress)
{
    QDir().mkpath(temp.filePath(QStringLiteral("run")));
    QFile::setPermissions(temp.filePath(QStringLiteral("run")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("HOME"), temp.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), temp.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp.filePath(QStringLiteral("run")));
    return env;
}

// A reminder time a few seconds from now, to the second.
inline QTime secondsFromNow(int seconds)
{
    const QTime now = QTime::currentTime().addSecs(seconds);
    return QTime(now.hour(), now.minute(), now.second());
}

// A real store with ASHA, her program (every technique allowed) and a daily reminder due in
// `seconds` from when the store is written.
inline bool makeStoreWithReminder(const QString& path, int seconds)
{
    UserStores store(path);
    UserRecord asha;
    asha.userName = QStringLiteral("ASHA");
    asha.firstName = QStringLiteral("ASHA");
    StoredProgram program;
    program.createdOn = QStringLiteral("12/1/2026");
    program.levels.fill(200);
    program.answers.fill(5);
    return store.accounts.addUser(asha, QStringLiteral("pw"), QStringLiteral("12/1/2026")) ==
        SaveOutcome::Saved &&
        store.accounts.saveProgram(QStringLiteral("ASHA"), program) &&
        store.reminderSettings.setReminder(QStringLiteral("ASHA"),
            ReminderSetting{true, ReminderSetting::kEveryDay, secondsFromNow(seconds)});
}
