#pragma once

#include <QString>

// What the desktop does for reminders: while any user has them on, the background reminders
// start with the user's desktop session and run now.
class ReminderDesktop {
public:
    virtual ~ReminderDesktop() = default;

    // Some user has reminders on: the desktop starts the background reminders at login, and they
    // run from now on. False when the desktop's start-up entry cannot be written.
    virtual bool remindersOn() = 0;
    // No user has reminders on: the start-up entry goes. The background reminders stop by
    // themselves once they read that nobody wants reminding.
    virtual bool remindersOff() = 0;
};

// The freedesktop way: an autostart entry in the user's configuration folder
// ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default) that runs `program --reminders`.
class XdgReminderDesktop : public ReminderDesktop {
public:
    explicit XdgReminderDesktop(QString program);

    bool remindersOn() override;
    bool remindersOff() override;

    // Where the autostart entry goes, and what it holds.
    static QString entryPath();
    static QString entryText(const QString& program);
    // A program path as the Exec line of a desktop entry quotes it.
    static QString execQuoted(const QString& program);

private:
    QString program_;
};
