// Speed of the practice journal, on a real store file in the build folder:
//   - a journal write: a practice begun and completed, each its own transaction with its commit;
//   - the progress screen opened on five years of practice (about 15,000 entries, made by
//     journal_fixture.py): from show() to its window painted;
//   - "Save my data..." of that user (the store read, the file written whole), and "Add from
//     file" of that file into another computer's store (read, checked and added).
// Usage: bench_journal <journal_fixture.py> [writes] [openings]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <variant>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ProgramScreens.h"
#include "app/Forms.h"
#include "app/Services.h"
#include "controls/DisplayMetrics.h"
#include "core/WholeFile.h"
#include "engines/BrowserLoader.h"
#include "engines/HelpLoader.h"
#include "engines/MediaLoader.h"
#include "engines/PrintLoader.h"
#include "journal/UserFile.h"
#include "journal/frmProgress.h"
#include "store/UserStores.h"

namespace {

using Timer = std::chrono::steady_clock;

double msSince(Timer::time_point start)
{
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const std::vector<double>& ms, double goal)
{
    std::printf("%-44s median %7.2f ms  max %7.2f ms  (%zu runs)  goal <= %.0f ms: %s\n", what,
        median(ms), *std::max_element(ms.begin(), ms.end()), ms.size(), goal,
        median(ms) <= goal ? "met" : "MISSED");
}

class NoDialogs : public Dialogs {
public:
    Answer ask(const Message& message, QWidget*) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(message.text));
        return escapeAnswer(message.buttons);
    }
};

UserRecord benchUser()
{
    UserRecord user;
    user.userName = QStringLiteral("BENCH");
    user.firstName = QStringLiteral("Bench");
    user.registeredOn = QDate::currentDate();
    return user;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <journal_fixture.py> [writes] [openings]\n", argv[0]);
        return 2;
    }
    const QString fixture = QString::fromLocal8Bit(argv[1]);
    const int writes = argc > 2 ? std::atoi(argv[2]) : 200;
    const int openings = argc > 3 ? std::atoi(argv[3]) : 15;

    // On the disk of the build folder, not a memory file system: a commit waits for the disk.
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-journal-XXXXXX"));
    const QString storePath = folder.filePath(QStringLiteral("users.sqlite"));
    {
        UserStores store(storePath);
        if (store.accounts.addUser(benchUser(), QStringLiteral("bench"),
                QStringLiteral("1/1/2026")) != SaveOutcome::Saved) {
            std::fprintf(
                stderr, "cannot make the store: %s\n", qPrintable(store.accounts.problem()));
            return 1;
        }
        std::vector<double> begin;
        std::vector<double> complete;
        JournalEntry entry;
        entry.kind = JournalEntry::Kind::Relief;
        entry.item = QStringLiteral("RH-10");
        for (int i = 0; i < writes; ++i) {
            entry.startedAt = QDateTime::currentDateTime();
            Timer::time_point start = Timer::now();
            const qint64 entryNo = store.journal.beginEntry(QStringLiteral("BENCH"), entry);
            begin.push_back(msSince(start));
            start = Timer::now();
            const bool done =
                store.journal.completeEntry(entryNo, 600, JournalEntry::Outcome::Ended);
            complete.push_back(msSince(start));
            if (entryNo == 0 || !done) {
                std::fprintf(stderr, "a journal write failed\n");
                return 1;
            }
        }
        report("journal write: practice begun", begin, 5);
        report("journal write: practice completed", complete, 5);
    }

    QProcess script;
    script.start(QStringLiteral("/usr/bin/python3"), {fixture, storePath, QStringLiteral("BENCH")});
    if (!script.waitForFinished(120000) || script.exitCode() != 0) {
        std::fprintf(
            stderr, "the fixture script failed: %s\n", script.readAllStandardError().constData());
        return 1;
    }
    std::printf(
        "journal fixture: %s entries\n", script.readAllStandardOutput().trimmed().constData());

    Session session;
    session.AppPath = QCoreApplication::applicationDirPath();
    session.CurrentUserName = QStringLiteral("BENCH");
    for (int k = 1; k <= 19; ++k) {
        session.UserAsanaRow[2 + k] = 200;
    }
    ScreenMetrics display;
    SystemClock clock;
    NoDialogs dialogs;
    const CourseFiles files(session.AppPath);
    BrowserLoader browsers(session.AppPath, files);
    MediaLoader media(session.AppPath, files);
    PrintLoader printing(session.AppPath);
    HelpLoader help(session.AppPath, files);
    UserStores users(storePath);

    std::vector<double> opened;
    for (int i = 0; i < openings; ++i) {
        // A run of its own each time: closing the only screen ends a run.
        Forms forms([] {});
        Services services{session, forms, dialogs, display, clock, browsers, media, printing,
            users.accounts, users.journal, users.reminderSettings, users.userFiles, users.workBreaks, help};
        addProgramScreens(forms, services);
        Screen& progress = forms.screen(QString::fromLatin1(frmProgress::kName));
        const Timer::time_point start = Timer::now();
        progress.show();
        progress.window()->repaint(); // painted now, not at the next turn of the loop
        QCoreApplication::processEvents();
        opened.push_back(msSince(start));
    }
    report("progress screen opened, five years of practice", opened, 100);

    const QString userFilePath = folder.filePath(QStringLiteral("BENCH.pravanta.json"));
    std::vector<double> saved;
    std::vector<double> added;
    for (int i = 0; i < openings; ++i) {
        Timer::time_point start = Timer::now();
        const std::optional<UserArchive> archive = users.userFiles.archive(QStringLiteral("BENCH"));
        const bool written = archive &&
            wholeFile::write(userFilePath, userFile::write(*archive),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        saved.push_back(msSince(start));
        // Another computer's store, open already as the login screen has it.
        UserStores there(folder.filePath(QStringLiteral("there-%1.sqlite").arg(i)));
        there.accounts.locked();
        start = Timer::now();
        QFile file(userFilePath);
        const std::variant<UserArchive, QString> read = file.open(QIODevice::ReadOnly)
            ? userFile::read(file.read(userFile::kLargestFile + 1))
            : std::variant<UserArchive, QString>(QStringLiteral("unreadable"));
        const bool restored = std::holds_alternative<UserArchive>(read) &&
            there.userFiles.restore(std::get<UserArchive>(read), false) == SaveOutcome::Saved;
        added.push_back(msSince(start));
        if (!written || !restored) {
            std::fprintf(stderr, "saving or adding the user file failed\n");
            return 1;
        }
    }
    report("\"Save my data...\", five years of practice", saved, 300);
    report("\"Add from file\", five years of practice", added, 500);
    return 0;
}
