/*
 * Drives the real browser plugin, created through BrowserLoader inside a shown widget, against a
 * temporary program folder holding two linked course pages and a picture, with a copy of the
 * picture in a second folder outside the courses. The fixture wraps the web engine's asynchronous
 * calls (loading, scripts, page text) in waits that run the event loop with time limits. WebServer
 * serves one page over local TCP or holds connections without answering. The tests check that
 * navigations are announced, including those from a clicked link, and that course paths in any
 * case map to files. They also check what the context menu offers, that course pages read only
 * course files, that web pages read no local files, that offline mode fetches nothing from the
 * web, and that an address that never answers becomes a notice.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "EngineFixture.h"
#include "core/CourseFiles.h"
#include "engines/BrowserLoader.h"
#include "support/PageMenu.h"

namespace {

using namespace engines;

// A web server on this machine that either answers every request with a page or takes the
// connection and never answers, as a far server behind a network that drops packets.
class WebServer : public QObject {
public:
    // Listens on a free loopback port; address() reads which one was given.
    explicit WebServer(QByteArray page) : page_(std::move(page))
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, since one newConnection signal can stand for
            // several.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                // Answers whatever each readyRead has delivered on that socket.
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
    }

    QString address(const QString& path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    bool silent = false;
    // Counted even when silent, so a test can see that the browser reached the server.
    int connections = 0;
    QStringList requested; // paths of the pages and pictures asked for

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        // The second space-separated word of a request line such as "GET /other HTTP/1.1" is the
        // path; a shorter request gives an empty path.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        // The browser asks for a site's icon by itself, whenever it likes.
        if (path != QStringLiteral("/favicon.ico")) {
            requested << path;
        }
        // The path is recorded but the socket is left open with no reply.
        if (silent) {
            return;
        }
        // The length header plus the close tells the browser where the page ends.
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
            QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray page_;
};

// An ASSERT here returns only from this helper; the calling SetUp goes on.
void write(const QString& file, const QByteArray& content)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

class BrowserEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Course targets are formed as the program folder plus Courses, so the pages must sit
        // there.
        ASSERT_TRUE(QDir(program_.path()).mkpath(QStringLiteral("Courses")));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(program_.filePath(QStringLiteral("Courses/pic.png"))));
        // The same picture outside the courses means a failed load shows a refused read, not a
        // missing file.
        ASSERT_TRUE(picture.save(outside_.filePath(QStringLiteral("pic.png"))));
        write(program_.filePath(QStringLiteral("Courses/index.htm")),
            "<html><head><title>Index</title></head><body>Course index "
            "<a id=\"next\" href=\"second.htm\">next</a></body></html>");
        write(program_.filePath(QStringLiteral("Courses/second.htm")),
            "<html><head><title>Second</title></head><body>Second page</body></html>");

        // create gives null when the plugin does not load, which stops every test here.
        browser_ = loader_.create(&screen_);
        ASSERT_NE(browser_, nullptr);
        view_ = qobject_cast<QWebEngineView*>(browser_->widget());
        ASSERT_NE(view_, nullptr);
        // Records each address the browser announces before it navigates, including links clicked
        // inside a page.
        browser_->setBeforeNavigate([this](const QString& address) { announced_ << address; });
        screen_.resize(640, 480);
        // The view gets the same size as the screen, so the page covers the point the menu test
        // uses.
        view_->resize(640, 480);
        screen_.show();
    }

    QString page(const QString& name) const
    {
        // Joins backslashes onto a path with forward slashes, e.g. /tmp/abc\Courses\index.htm, as
        // the program forms course paths.
        return program_.path() + QStringLiteral("\\Courses\\") + name;
    }

    // Navigates and waits until the page has loaded; false when it never does.
    bool show(const QString& target)
    {
        // The spy exists before navigate so a fast load is not missed; last() takes the latest of
        // several loads, and only a successful one counts.
        QSignalSpy loaded(view_, &QWebEngineView::loadFinished);
        browser_->navigate(target);
        return waitFor([&] { return !loaded.isEmpty(); }, 20000) && loaded.last().first().toBool();
    }

    QVariant run(const QString& script)
    {
        QVariant result;
        bool done = false;
        // The result arrives later through the callback; waitFor runs events until it does.
        view_->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        if (!waitFor([&] { return done; }, 10000)) {
            // On a timeout a failure is recorded and an invalid QVariant is returned.
            ADD_FAILURE() << "no answer to " << script.toStdString();
        }
        return result;
    }

    QString text()
    {
        QString result;
        bool done = false;
        view_->page()->toPlainText([&](const QString& value) {
            result = value;
            done = true;
        });
        if (!waitFor([&] { return done; }, 10000)) {
            ADD_FAILURE() << "the page's text never came";
        }
        return result;
    }

    // What a page learns when it tries to load each picture: "load" or "error".
    QString pictures(const QStringList& addresses)
    {
        // Resetting window.seen keeps an earlier call's results out of the count.
        QString script = QStringLiteral("window.seen = []; ");
        for (const QString& address : addresses) {
            // Each picture gets its own function, so its handlers push its own address, which is
            // placed inside single quotes.
            script += QStringLiteral("(function() { const i = new Image(); "
                                     "i.onload = () => window.seen.push('%1 load'); "
                                     "i.onerror = () => window.seen.push('%1 error'); "
                                     "i.src = '%1'; })(); ")
                          .arg(address);
        }
        run(script);
        const int count = int(addresses.size());
        // Load events come in no fixed order, so the helper waits for the count, then sorts, e.g.
        // "a error, b load".
        if (!waitFor([&] { return run(QStringLiteral("window.seen.length")).toInt() == count; },
                10000)) {
            ADD_FAILURE() << "the pictures never settled";
        }
        QStringList seen = run(QStringLiteral("window.seen")).toStringList();
        seen.sort();
        return seen.join(u", ");
    }

    QTemporaryDir program_;
    QTemporaryDir outside_;
    // Built after program_, since members start in declaration order; it serves course files from
    // that folder.
    BrowserLoader loader_{pluginFolder(), CourseFiles(program_.path())};
    QWidget screen_;
    Browser* browser_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QStringList announced_;
};

TEST_F(BrowserEngineTest, ShowsACoursePageAndAnnouncesEveryNavigation)
{
    // An upper-case name still finds index.htm, and the announcement keeps the target as given.
    const QString index = page(QStringLiteral("INDEX.HTM"));
    ASSERT_TRUE(show(index));
    EXPECT_EQ(view_->title(), QStringLiteral("Index"));
    EXPECT_EQ(announced_, QStringList{index});

    QSignalSpy loaded(view_, &QWebEngineView::loadFinished);
    run(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(waitFor([&] { return !loaded.isEmpty(); }, 20000));
    EXPECT_EQ(view_->title(), QStringLiteral("Second"));
    // A clicked link is announced as a file URL, not in the program's backslash form.
    const QString second =
        QUrl::fromLocalFile(program_.filePath(QStringLiteral("Courses/second.htm"))).toString();
    EXPECT_EQ(announced_, QStringList({index, second}));
}

TEST_F(BrowserEngineTest, ThePagesContextMenuOffersOnlyWhatWorks)
{
    ASSERT_TRUE(show(page(QStringLiteral("index.htm"))));
    // Two pages in turn give the history a Back entry.
    ASSERT_TRUE(show(page(QStringLiteral("second.htm"))));
    const std::optional<QStringList> entries = pageMenuEntries(view_, QPoint(300, 300));
    ASSERT_TRUE(entries.has_value()) << "no context menu";
    EXPECT_TRUE(entries->contains(QStringLiteral("Back"))) << entries->join(u'|').toStdString();
    // None of these may be offered on a course page.
    for (const char* idle : {"Save page", "View page source", "Open link in new window",
             "Open link in new tab", "Save link", "Inspect"}) {
        EXPECT_FALSE(entries->contains(QString::fromLatin1(idle))) << idle;
    }
}

TEST_F(BrowserEngineTest, ATargetThatNamesNoFileIsAnnouncedAndShowsNoPage)
{
    ASSERT_TRUE(show(page(QStringLiteral("index.htm"))));
    const QString missing = page(QStringLiteral("missing.htm"));
    // The load result is not checked; only the announcement and the empty page are.
    show(missing);
    EXPECT_EQ(announced_.last(), missing);
    EXPECT_EQ(text().trimmed(), QString());
}

TEST_F(BrowserEngineTest, CoursePagesReadCourseFilesOnly)
{
    ASSERT_TRUE(show(page(QStringLiteral("index.htm"))));
    // An absolute URL inside the course folder loads and a relative name resolves against the
    // page, but the same picture outside fails.
    const QString inside =
        QUrl::fromLocalFile(program_.filePath(QStringLiteral("Courses/pic.png"))).toString();
    const QString outside =
        QUrl::fromLocalFile(outside_.filePath(QStringLiteral("pic.png"))).toString();
    QStringList expected{inside + QStringLiteral(" load"), outside + QStringLiteral(" error"),
        QStringLiteral("pic.png load")};
    expected.sort();
    EXPECT_EQ(pictures({QStringLiteral("pic.png"), inside, outside}), expected.join(u", "));
}

TEST_F(BrowserEngineTest, WebPagesReadNoLocalFiles)
{
    WebServer server("<html><head><title>Remote</title></head><body>Remote page</body></html>");
    ASSERT_TRUE(show(server.address()));
    EXPECT_EQ(view_->title(), QStringLiteral("Remote"));
    const QString course =
        QUrl::fromLocalFile(program_.filePath(QStringLiteral("Courses/pic.png"))).toString();
    // A remote page cannot load even a course file.
    EXPECT_EQ(pictures({course}), course + QStringLiteral(" error"));
}

TEST_F(BrowserEngineTest, OfflineFetchesNothingFromTheWebButShowsCoursePages)
{
    WebServer server("<html><head><title>Remote</title></head><body>Remote page</body></html>");
    ASSERT_TRUE(show(server.address()));
    // Only the page itself was fetched; WebServer leaves the icon request out.
    ASSERT_EQ(server.requested, QStringList{QStringLiteral("/")});

    browser_->setOffline(true);
    const QString picture = server.address(QStringLiteral("/pic.png"));
    // The picture fails, and the server's request list below confirms nothing reached it.
    EXPECT_EQ(pictures({picture}), picture + QStringLiteral(" error"));
    announced_.clear();
    // The navigation is still announced, but the page shows a notice containing "offline".
    show(server.address(QStringLiteral("/other")));
    EXPECT_EQ(announced_, QStringList{server.address(QStringLiteral("/other"))});
    EXPECT_TRUE(text().contains(QStringLiteral("offline")));
    ASSERT_TRUE(show(page(QStringLiteral("index.htm"))));
    EXPECT_EQ(view_->title(), QStringLiteral("Index"));
    EXPECT_EQ(server.requested, QStringList{QStringLiteral("/")});

    // Back online, the same address reaches the server as its second request.
    browser_->setOffline(false);
    ASSERT_TRUE(show(server.address(QStringLiteral("/other"))));
    EXPECT_EQ(view_->title(), QStringLiteral("Remote"));
    EXPECT_EQ(server.requested, QStringList({QStringLiteral("/"), QStringLiteral("/other")}));
}

TEST_F(BrowserEngineTest, AWebAddressThatDoesNotAnswerGivesWayToANotice)
{
    // No page is needed: the silent server takes the connection and never replies.
    WebServer server({});
    server.silent = true;
    browser_->navigate(server.address(QStringLiteral("/slow")));
    // Waiting for the connection first shows the notice comes from a wait that ran out, not from a
    // refused connection.
    ASSERT_TRUE(waitFor([&] { return server.connections > 0; }, 10000));
    ASSERT_TRUE(waitFor([&] { return text().contains(QStringLiteral("did not answer")); }, 15000));
    EXPECT_TRUE(text().contains(server.address(QStringLiteral("/slow"))));

    // After the notice the browser still shows course pages.
    ASSERT_TRUE(show(page(QStringLiteral("index.htm"))));
    EXPECT_EQ(view_->title(), QStringLiteral("Index"));
}

} // namespace
