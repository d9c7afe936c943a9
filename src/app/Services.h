#pragma once

#include "app/Forms.h"
#include "app/Session.h"
#include "controls/Dialogs.h"
#include "controls/DisplayMetrics.h"
#include "core/CourseFiles.h"
#include "desktop/Clock.h"
#include "desktop/ReminderDesktop.h"
#include "engines/Browser.h"
#include "engines/HelpViewer.h"
#include "engines/MediaPlayer.h"
#include "engines/Printing.h"
#include "store/AccountStore.h"
#include "store/JournalStore.h"
#include "store/ReminderStore.h"
#include "store/UserFileStore.h"
#include "store/WorkBreakStore.h"

// What a screen may reach: the session state, the other screens, and the outside world through
// its seams. main() makes the real ones; tests make doubles.
struct Services {
    Session& session;
    Forms& forms;
    Dialogs& dialogs;
    const DisplayMetrics& display;
    const Clock& clock;
    Browsers& browsers;
    MediaPlayers& media;
    Printing& printing;
    // The registered users, one store per concern.
    AccountStore& accounts;
    JournalStore& journal;
    ReminderStore& reminderSettings;
    UserFileStore& userFiles;
    WorkBreakStore& workBreakSettings;
    HelpViewer& help;
    // The desktop's side of reminders; none where a run has no desktop of its own (tests).
    ReminderDesktop* reminders = nullptr;

    // Course paths are formed from AppPath, which start-up sets.
    CourseFiles courseFiles() const { return CourseFiles(session.AppPath); }

    // The program's help file at `topic`, one of its pages ("questionnaire.htm"; empty for its
    // first page), in front of `owner`; false when there is no help file to show.
    bool showHelp(const QString& topic, QWidget* owner) const
    {
        return help.showTopic(session.AppPath + QStringLiteral("\\help.chm"), topic, owner);
    }
};
