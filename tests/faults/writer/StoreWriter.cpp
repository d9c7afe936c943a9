// The store writer that the fault tests run.
//   write <store file> <run>  registers users "R<run>U<n>" one after another and saves each new
//                             user's program a few times, until killed; it prints "user NAME"
//                             and "program NAME SAVE" once each write has returned success.
//   probe <store file> <name> tells, one line each, what a session can do with the store.
//   practise <store file> <run> records practices "R<run>P<n>" of user "PRACTISING" one after
//                             another, each heard for 3 seconds, until killed; it prints
//                             "started ITEM" and "ended ITEM" once each write has returned.
//   hold <store file> <item>  starts one practice, prints "started ITEM" and waits to be killed.
#include <cstdio>

#include <QCoreApplication>
#include <QThread>

#include "StoreWork.h"
#include "journal/PracticeRecorder.h"
#include "store/UserStores.h"

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int write(UserStores& store, const QString& run)
{
    if (!store.accounts.problem().isEmpty()) {
        say(QStringLiteral("problem ") + store.accounts.problem());
        return 1;
    }
    constexpr int savesPerUser = 20;
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("R%1U%2").arg(run).arg(n);
        if (store.accounts.addUser(storeWork::userOf(name, n), storeWork::passwordOf(name),
                storeWork::registrationDate) != SaveOutcome::Saved) {
            say(QStringLiteral("failed ") + name);
            return 1;
        }
        say(QStringLiteral("user ") + name);
        for (int save = 1; save <= savesPerUser; ++save) {
            if (!store.accounts.saveProgram(name, storeWork::programOf(save))) {
                say(QStringLiteral("failed ") + name);
                return 1;
            }
            say(QStringLiteral("program %1 %2").arg(name).arg(save));
        }
    }
}

int probe(UserStores& store, const QString& name)
{
    say(QStringLiteral("problem ") + store.accounts.problem());
    say(QStringLiteral("users ") + store.accounts.userNames().join(u','));
    say(QStringLiteral("login %1")
            .arg(store.accounts.checkPassword(name, storeWork::passwordOf(name))));
    say(QStringLiteral("program %1").arg(store.accounts.program(name).has_value()));
    const QString newcomer = name + QStringLiteral(" TOO");
    say(QStringLiteral("add %1").arg(
        static_cast<int>(store.accounts.addUser(storeWork::userOf(newcomer, 2),
            storeWork::passwordOf(newcomer), storeWork::registrationDate))));
    say(QStringLiteral("save %1").arg(store.accounts.saveProgram(name, storeWork::programOf(1))));
    say(QStringLiteral("music %1").arg(store.accounts.setBgMusic(name, false)));
    return 0;
}

int practise(UserStores& store, const QString& run, bool hold)
{
    if (!store.accounts.problem().isEmpty()) {
        say(QStringLiteral("problem ") + store.accounts.problem());
        return 1;
    }
    // Practice is kept for registered users only; each run finds the one the first registered.
    if (!store.accounts.exists(storeWork::practisingUser)) {
        store.accounts.addUser(storeWork::userOf(storeWork::practisingUser, 1),
            storeWork::passwordOf(storeWork::practisingUser), storeWork::registrationDate);
    }
    PracticeRecorder recorder(store.journal, [] { return QDateTime::currentDateTime(); });
    for (int n = 0;; ++n) {
        const QString item = hold ? run : QStringLiteral("R%1P%2").arg(run).arg(n);
        recorder.start(storeWork::practisingUser, JournalEntry::Kind::Relief, item);
        say(QStringLiteral("started ") + item);
        if (hold) {
            for (;;) {
                QThread::sleep(1);
            }
        }
        for (qint64 at = 0; at <= 3000; at += 250) {
            recorder.heard(at);
        }
        recorder.finish(JournalEntry::Outcome::Ended);
        say(QStringLiteral("ended ") + item);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList modes = {"write", "probe", "practise", "hold"};
    if (args.size() != 4 || !modes.contains(args[1])) {
        std::fprintf(stderr,
            "usage: %s write|probe|practise|hold <store file> <run, name or item>\n", argv[0]);
        return 2;
    }
    UserStores store(args[2]);
    if (args[1] == u"write") {
        return write(store, args[3]);
    }
    if (args[1] == u"probe") {
        return probe(store, args[3]);
    }
    return practise(store, args[3], args[1] == u"hold");
}
