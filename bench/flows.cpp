// The three waits a new user meets after the questionnaire, on the real screens with the real
// plugins, the sample course and a user store on a real file:
//
//   save       the questionnaire's Save clicked with all sixteen answers given, until the
//              program screen's table has been painted and its window flushed (and, apart,
//              until the click's own handling has returned);
//   play       the program screen's Play clicked, until the technique player's media is playing
//              and until its position moves (the pipeline's clock runs: the sound is flowing);
//   schedule   a cell of the learning schedule clicked, until the home screen's browser has
//              loaded the course page, and until the browser has painted after that load.
//
// The first round in a process is what a new user meets: the home screen, and with it the web
// engine and the media plugin, starts during that first save. Later rounds find everything
// running.
//
//   bench_flows [--folder <program folder>] [--runs N]
//
// The program folder holds the plugins and Courses/ (by default the folder of this program).
// Each figure is printed as "figure <name> <round> <ms>", then min / median / max of each.
// Runs in the desktop session it is started in (the speed benchmark gives it one of its own).
// Exits with 1 when a flow did not finish.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "PaintProbe.h"
#include "ProcFiles.h"
#include "ProgramScreens.h"
#include "app/CoursePath.h"
#include "app/Forms.h"
#include "app/Services.h"
#include "app/Session.h"
#include "controls/DisplayMetrics.h"
#include "desktop/Clock.h"
#include "engines/ApplicationStart.h"
#include "engines/Browser.h"
#include "engines/BrowserLoader.h"
#include "engines/HelpLoader.h"
#include "engines/MediaLoader.h"
#include "engines/PrintLoader.h"
#include "grids/CellGrid.h"
#include "home/frmWelcome.h"
#include "playback/frmAsanaVideo.h"
#include "program/LearningSchedule.h"
#include "store/UserStores.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::isInside;
using bench::PaintProbe;

double msSince(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Runs the event loop until `done` holds; false after `timeoutMs`. A real event loop, so that
// the media pipeline's messages arrive as they do in the program.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const auto start = Clock::now();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || msSince(start) > timeoutMs) {
            loop.quit();
        }
    });
    check.start(1);
    if (!done()) {
        loop.exec();
    }
    return done();
}

void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

// Answers every message box with its escape answer and remembers it: on these flows none may
// come, and one that does is reported with the figures.
class AnsweringDialogs : public Dialogs {
public:
    Answer ask(const Message& message, QWidget*) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(message.text));
        ++count;
        return escapeAnswer(message.buttons);
    }
    int count = 0;
};

// True when a library whose file name contains `name` is mapped into this process.
bool mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// Every screen of the program, on the real services, as main() wires them.
struct Program {
    Program(const QString& folder, const QString& store)
        : files(appPathFrom(folder)), browsers(folder, files), media(folder, files),
          printing(folder), help(folder, files), users(store),
          forms([this] { ended = true; }), services{session, forms, dialogs, display, clock,
                                               browsers, media, printing, users.accounts,
                                               users.journal, users.reminderSettings,
                                               users.userFiles, users.workBreaks, help}
    {
        session.AppPath = appPathFrom(folder);
        addProgramScreens(forms, services);
    }

    template <typename T> T* control(const char* screen, const char* name)
    {
        return forms.screen(QString::fromLatin1(screen)).control<T>(QString::fromLatin1(name));
    }
    bool click(const char* screen, const char* name)
    {
        auto* button = control<QAbstractButton>(screen, name);
        if (!button) {
            std::fprintf(stderr, "no button %s on %s\n", name, screen);
            return false;
        }
        button->click();
        return true;
    }
    bool visible(const char* screen)
    {
        return forms.screen(QString::fromLatin1(screen)).isVisible();
    }

    bool ended = false;
    Session session;
    ScreenMetrics display;
    SystemClock clock;
    AnsweringDialogs dialogs;
    CourseFiles files;
    BrowserLoader browsers;
    MediaLoader media;
    PrintLoader printing;
    HelpLoader help;
    UserStores users;
    Forms forms;
    Services services;
};

// The browser's loads, followed through its signals by name: this program does not link the web
// engine; the browser plugin brings it, as in the program.
class LoadWatch : public QObject {
    Q_OBJECT
public:
    explicit LoadWatch(QObject* view)
    {
        connect(view, SIGNAL(loadStarted()), this, SLOT(started()));
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(finished(bool)));
    }
    int finishedLoads = 0;
    bool lastOk = false;
    bool loading = false;
    Clock::time_point finishedAt;
    // Called as a load finishes, before anything else runs.
    std::function<void()> onFinished;

private slots:
    void started() { loading = true; }
    void finished(bool ok)
    {
        finishedAt = Clock::now();
        loading = false;
        lastOk = ok;
        ++finishedLoads;
        if (onFinished) {
            onFinished();
        }
    }
};

// The figures of every round, printed as they are taken and summed up at the end.
class Figures {
public:
    void add(const char* name, int round, double ms)
    {
        std::printf("figure %s %d %.1f\n", name, round, ms);
        std::fflush(stdout);
        if (order_.end() == std::find(order_.begin(), order_.end(), name)) {
            order_.push_back(name);
        }
        all_[name].push_back({round, ms});
    }

    void summary() const
    {
        std::printf("\n%-22s %8s   %8s %8s %8s  %s\n", "", "round 1", "min", "median", "max",
            "(later rounds)");
        for (const std::string& name : order_) {
            std::optional<double> first;
            std::vector<double> later;
            for (const auto& [round, ms] : all_.at(name)) {
                if (round == 1) {
                    first = ms;
                } else {
                    later.push_back(ms);
                }
            }
            std::printf("%-22s ", name.c_str());
            first ? std::printf("%8.1f   ", *first) : std::printf("%8s   ", "-");
            if (later.empty()) {
                std::printf("%8s %8s %8s\n", "-", "-", "-");
                continue;
            }
            std::sort(later.begin(), later.end());
            const size_t half = later.size() / 2;
            const double median =
                later.size() % 2 ? later[half] : (later[half - 1] + later[half]) / 2;
            std::printf(
                "%8.1f %8.1f %8.1f  ms (%zu)\n", later.front(), median, later.back(), later.size());
        }
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<std::pair<int, double>>> all_;
};

// Empty until a flow has seen its moment.
using Moment = std::optional<Clock::time_point>;

class Bench {
public:
    explicit Bench(Program& program) : p_(program) { }

    // One round of the three flows; false when one did not finish.
    bool round(int number)
    {
        if (number == 1 ? !registerUser() : !p_.forms.show(QStringLiteral("frmMedicalDetails"))) {
            return fail("the questionnaire did not show");
        }
        settle(300);
        return answerAll() && save(number) && browserIdle() && play(number) && browserIdle() &&
            schedule(number) && browserIdle() && !p_.ended;
    }

    // The rest of a whole session after a first round, for its peak memory (with short media):
    // the program played to its end, a home practice session played to its end, and a course
    // page with its music on the home screen.
    bool restOfSession()
    {
        p_.forms.show(QStringLiteral("frmPProgram"));
        settle(300);
        // The player says that the program is over and closes.
        const int told = p_.dialogs.count;
        if (!playToEnd([this] { p_.click("frmPProgram", "imgPlayOvr"); }) ||
            p_.dialogs.count != told + 1) {
            return fail("the program did not play to its end");
        }
        p_.dialogs.count = told;
        p_.forms.show(QStringLiteral("frmPracticeSession"));
        settle(300);
        if (!playToEnd([this] {
                auto& player = p_.forms.get<frmAsanaVideo>();
                player.playCourse(10, QStringLiteral("h"));
                player.showModal();
            })) {
            return fail("the practice session did not play to its end");
        }
        p_.forms.unloadIfLoaded(QStringLiteral("frmPracticeSession"));
        p_.session.BgMusicOn = true;
        p_.forms.get<frmWelcome>().showPage(
            p_.session.AppPath + QStringLiteral("\\Courses\\Course7\\meditation\\index.htm"));
        settle(3000);
        return browserIdle() && !p_.ended;
    }

    Figures figures;

private:
    // Runs `start`, which shows the technique player modally, until the player has closed or
    // its media has stood at its end (or failed) for a second and a half; then leaves it.
    bool playToEnd(const std::function<void()>& start)
    {
        const auto begun = Clock::now();
        std::optional<Clock::time_point> still;
        bool timedOut = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!p_.forms.isLoaded(QStringLiteral("frmAsanaVideo"))) {
                return;
            }
            int status = 0;
            for (QObject* child : p_.forms.screen(QStringLiteral("frmAsanaVideo"))
                                      .window()
                                      ->findChildren<QObject*>()) {
                if (qstrcmp(child->metaObject()->className(), "QMediaPlayer") == 0) {
                    status = child->property("mediaStatus").toInt();
                }
            }
            // QMediaPlayer::EndOfMedia and InvalidMedia
            if (status == 6 || status == 7) {
                still = still.value_or(Clock::now());
            } else {
                still.reset();
            }
            timedOut = msSince(begun) > 300000;
            if ((still && msSince(*still) > 1500) || timedOut) {
                poll.stop();
                p_.click("frmAsanaVideo", "imgExitOvr");
            }
        });
        poll.start(50);
        start();
        poll.stop();
        return !timedOut;
    }

    bool fail(const char* what)
    {
        std::fprintf(stderr, "bench_flows: %s\n", what);
        return false;
    }

    // A new user registers: the way every new user reaches the questionnaire.
    bool registerUser()
    {
        p_.forms.show(QStringLiteral("frmGeneralDetails"));
        const char* screen = "frmGeneralDetails";
        const std::pair<const char*, const char*> entries[] = {{"txtFirstName", "Asha"},
            {"txtLastName", "Rao"}, {"txtUserName", "asha"}, {"txtPassWord", "Om 108"}};
        for (const auto& [name, text] : entries) {
            auto* edit = p_.control<QLineEdit>(screen, name);
            if (!edit) {
                return fail("no registration field");
            }
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        auto* year = p_.control<QComboBox>(screen, "cmbYear");
        if (!year) {
            return fail("no registration field");
        }
        year->setEditText(QStringLiteral("1980"));
        return p_.click(screen, "OptSex2") && p_.click(screen, "imgNextOvr") &&
            p_.visible("frmMedicalDetails");
    }

    bool answerAll()
    {
        for (const char* option :
            {"OptAngry2", "OptFear2", "OptShout1", "OptBlame2", "OptTired2", "OptUneasy2",
                "OptConcentrate2", "OptMemory2", "OptSleep3", "OptDream2", "OptBackache1",
                "OptHeadache1", "OptHypertension1", "OptSurgery1", "OptHeart1", "OptSchedule2"}) {
            if (!p_.click("frmMedicalDetails", option)) {
                return false;
            }
        }
        return true;
    }

    static bool isProgramTable(QWidget* widget)
    {
        auto* grid = qobject_cast<CellGrid*>(widget->parentWidget());
        return grid && widget == grid->viewport() && grid->objectName() == QLatin1String("flex");
    }

    bool save(int number)
    {
        const bool engineBefore = mapped("libQt6WebEngineCore");
        probe_.arm(isProgramTable);
        probe_.windowsShown.clear();
        probe_.noteWindows = number == 1;
        const auto start = Clock::now();
        if (!p_.click("frmMedicalDetails", "imgSaveOvr")) {
            return false;
        }
        // What the save does before the event loop turns again: the prescription, the store,
        // and the screens it loads.
        figures.add("save_handler", number, msSince(start));
        if (!waitFor([this] { return probe_.painted(); }, 60000)) {
            return fail("the program screen was not painted after Save");
        }
        figures.add("save_to_program", number, msSince(start, probe_.paintedAt()));
        probe_.disarm();
        // The home screen makes its browser and background player once the program is drawn;
        // the browser is watched from then on.
        if (!waitFor([this] { return view() != nullptr; }, 60000)) {
            return fail("the home screen made no browser after Save");
        }
        figures.add("save_to_home_complete", number, msSince(start));
        if (number == 1 && !firstPage(start)) {
            return false;
        }
        if (number == 1) {
            probe_.noteWindows = false;
            std::printf("web engine mapped before the first save: %s, after it: %s\n",
                engineBefore ? "yes" : "no", mapped("libQt6WebEngineCore") ? "yes" : "no");
            // The home screen comes first, and with it the browser and the background player.
            for (const auto& [window, at] : probe_.windowsShown) {
                if (window && window == p_.forms.screen(QStringLiteral("frmWelcome")).window()) {
                    figures.add("save_to_home_shown", number, msSince(start, at));
                }
            }
        }
        return p_.visible("frmPProgram") || fail("the program screen is not shown after Save");
    }

    // The home screen's first course page, in the browser it has just made (the web engine
    // starts with it): loaded, and painted after the load. Its address is printed for the
    // contender that shows the same page in a web view of its own.
    bool firstPage(Clock::time_point start)
    {
        QWidget* browser = view();
        watch_->onFinished = [this, browser] {
            probe_.arm([browser](QWidget* widget) { return isInside(widget, browser); });
        };
        const bool loaded = waitFor([this] { return watch_->finishedLoads > 0; }, 60000);
        watch_->onFinished = nullptr;
        if (!loaded || !watch_->lastOk) {
            return fail("the home screen's first course page did not load");
        }
        figures.add("save_to_page_loaded", 1, msSince(start, watch_->finishedAt));
        if (!waitFor([this] { return probe_.painted(); }, 3000)) {
            return fail("the home screen's first course page was not painted");
        }
        figures.add("save_to_page_painted", 1, msSince(start, probe_.paintedAt()));
        probe_.disarm();
        std::printf("first course page %s %d %d\n",
            browser->property("url").toUrl().toString().toLocal8Bit().constData(), browser->width(),
            browser->height());
        return true;
    }

    // The home screen's browser, watched from the first moment it exists.
    QWidget* view()
    {
        if (!p_.forms.isLoaded(QStringLiteral("frmWelcome"))) {
            return nullptr;
        }
        Browser* browser = p_.forms.get<frmWelcome>().webshow();
        QWidget* widget = browser ? browser->widget() : nullptr;
        if (widget && widget != watched_) {
            watched_ = widget;
            watch_ = std::make_unique<LoadWatch>(widget);
            // Its first page was asked for as the home screen loaded, before this watch began.
            watch_->loading = true;
        }
        return widget;
    }

    // Waits for the browser to finish what it was given, so that one flow does not pay for the
    // page load of the one before.
    bool browserIdle()
    {
        if (!view()) {
            return fail("the home screen has no browser");
        }
        if (!waitFor([this] { return !watch_->loading; }, 30000)) {
            return fail("the browser kept loading");
        }
        settle(200);
        return true;
    }

    bool play(int number)
    {
        QPointer<QObject> engine;
        Moment playing;
        Moment sound;
        bool exited = false;
        const auto start = Clock::now();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!engine && p_.forms.isLoaded(QStringLiteral("frmAsanaVideo"))) {
                for (QObject* child : p_.forms.screen(QStringLiteral("frmAsanaVideo"))
                                          .window()
                                          ->findChildren<QObject*>()) {
                    if (qstrcmp(child->metaObject()->className(), "QMediaPlayer") == 0) {
                        engine = child;
                        break;
                    }
                }
            }
            if (engine) {
                // QMediaPlayer::PlayingState; the position is the pipeline's, asked afresh.
                if (!playing && engine->property("playbackState").toInt() == 1) {
                    playing = Clock::now();
                }
                if (!sound && engine->property("position").toLongLong() > 0) {
                    sound = Clock::now();
                }
            }
            if (!exited && (sound || msSince(start) > 15000)) {
                exited = true;
                poll.stop();
                p_.click("frmAsanaVideo", "imgExitOvr");
            }
        });
        poll.start(1);
        // The player is modal: this returns once it has been left.
        p_.click("frmPProgram", "imgPlayOvr");
        poll.stop();
        if (!exited) {
            return fail("the player closed before it played");
        }
        if (!playing || !sound) {
            return fail("the player did not play within 15 s");
        }
        figures.add("play_to_playing", number, msSince(start, *playing));
        figures.add("play_to_sound", number, msSince(start, *sound));
        return p_.visible("frmWelcome") || fail("the home screen is not shown after the player");
    }

    bool schedule(int number)
    {
        probe_.arm(isProgramTable);
        p_.forms.show(QStringLiteral("frmPProgram"));
        if (!waitFor([this] { return probe_.painted(); }, 10000)) {
            return fail("the program screen was not painted");
        }
        settle(200);
        auto* grid = p_.control<CellGrid>("frmPProgram", "flexSchedule");
        if (!grid) {
            return fail("no learning schedule");
        }
        // A group's cell if there is one, else a technique's: both open a course page.
        std::optional<QModelIndex> target;
        for (int row = 0; row < grid->rows(); ++row) {
            for (int col = 0; col < grid->cols(); ++col) {
                const QString text = grid->cellText(row, col).trimmed();
                if (isScheduleLabel(text) || schedulePage(text).isEmpty()) {
                    continue;
                }
                if (!target || text.startsWith(QLatin1String("Group"))) {
                    const bool group = text.startsWith(QLatin1String("Group"));
                    target = grid->model()->index(row, col);
                    if (group) {
                        row = grid->rows();
                        break;
                    }
                }
            }
        }
        if (!target) {
            return fail("no schedule cell opens a page");
        }
        if (number == 1) {
            std::printf("schedule cell clicked: \"%s\"\n",
                qPrintable(grid->cellText(target->row(), target->column()).trimmed()));
        }
        QWidget* browser = view();
        if (!browser) {
            return fail("the home screen has no browser");
        }
        const int before = watch_->finishedLoads;
        probe_.disarm();
        // The page is shown by the first paint of the browser once its load has finished.
        watch_->onFinished = [this, browser] {
            probe_.arm([browser](QWidget* widget) { return isInside(widget, browser); });
        };
        const QRect cell = grid->visualRect(*target);
        const auto start = Clock::now();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center() + QPoint(4, 0));
        const bool loaded = waitFor([&] { return watch_->finishedLoads > before; }, 30000);
        watch_->onFinished = nullptr;
        if (!loaded || !watch_->lastOk) {
            return fail("the course page did not load");
        }
        figures.add("schedule_to_loaded", number, msSince(start, watch_->finishedAt));
        if (waitFor([this] { return probe_.painted(); }, 3000)) {
            figures.add("schedule_to_painted", number, msSince(start, probe_.paintedAt()));
            if (number == 1) {
                std::printf("course page painted by a %s\n", probe_.paintedClass.constData());
            }
        } else if (number == 1) {
            std::printf("the browser was not seen painting after the load\n");
        }
        probe_.disarm();
        return p_.visible("frmWelcome") || fail("the home screen is not shown");
    }

    Program& p_;
    PaintProbe probe_;
    QPointer<QWidget> watched_;
    std::unique_ptr<LoadWatch> watch_;
};

// Peak resident memory (VmHWM) of a process in MiB; 0 when it cannot be read.
double peakMiB(const QString& pid)
{
    return static_cast<double>(std::max(statusKb(pid, "VmHWM"), 0L)) / 1024;
}

// This process's peak and its helpers' (the web engine's processes), which are alive still:
// "memory <what> <MiB>".
void printPeakMemory()
{
    // Parents by process, from /proc/<pid>/stat: the name in parentheses, the state, the parent.
    std::map<QString, QString> parents;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QList<QByteArray> fields =
            entry.toInt() > 0 ? statFields(entry) : QList<QByteArray>();
        if (!fields.isEmpty()) {
            parents[entry] = QString::fromLatin1(fields.value(1));
        }
    }
    const QString self = QString::number(QCoreApplication::applicationPid());
    double helpers = 0;
    int count = 0;
    for (const auto& [pid, parent] : parents) {
        for (QString up = parent; parents.count(up); up = parents[up]) {
            if (up == self) {
                helpers += peakMiB(pid);
                ++count;
                break;
            }
        }
    }
    const double own = peakMiB(self);
    std::printf("memory program %.1f\n", own);
    std::printf("memory helpers %.1f (%d processes)\n", helpers, count);
    std::printf("memory whole %.1f\n", own + helpers);
}

} // namespace

int main(int argc, char** argv)
{
    // Started as the program starts, in the desktop session it is given (desktop-session).
    prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravanta"));
    QApplication::setQuitOnLastWindowClosed(false);

    QString folder = QCoreApplication::applicationDirPath();
    int runs = 10;
    bool session = false;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const bool valued = i + 1 < arguments.size();
        if (arguments[i] == QLatin1String("--session")) {
            session = true;
            --i;
        } else if (valued && arguments[i] == QLatin1String("--folder")) {
            folder = QDir(arguments[i + 1]).absolutePath();
        } else if (valued && arguments[i] == QLatin1String("--runs")) {
            runs = std::max(1, arguments[i + 1].toInt());
        } else {
            std::fprintf(
                stderr, "usage: %s [--folder <program folder>] [--runs N] [--session]\n", argv[0]);
            return 2;
        }
    }
    if (!QFile::exists(folder + QStringLiteral("/Courses/WinSys007.dll"))) {
        std::fprintf(stderr, "bench_flows: no sample course in %s/Courses\n", qPrintable(folder));
        return 2;
    }
    QTemporaryDir data;
    if (!data.isValid()) {
        std::fprintf(stderr, "bench_flows: no temporary folder\n");
        return 2;
    }
    std::printf("platform %s, program folder %s\n", qPrintable(QGuiApplication::platformName()),
        qPrintable(folder));
    std::printf("%d rounds\n", runs);
    std::printf("web engine mapped at start: %s\n", mapped("libQt6WebEngineCore") ? "yes" : "no");

    int result = 0;
    {
        Program program(folder, data.filePath(QStringLiteral("users.sqlite")));
        Bench bench(program);
        for (int round = 1; round <= runs; ++round) {
            if (!bench.round(round)) {
                result = 1;
                break;
            }
        }
        if (result == 0 && session) {
            if (bench.restOfSession()) {
                printPeakMemory();
            } else {
                result = 1;
            }
        }
        bench.figures.summary();
        if (program.dialogs.count > 0) {
            std::printf("%d message boxes came up on the way\n", program.dialogs.count);
            result = 1;
        }
        program.forms.endProgram();
        settle(100);
    }
    return result;
}

#include "flows.moc"
