#include "HelpWindow.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "HelpArchive.h"

// Answers the help pages' requests from the help file.
class HelpWindow::Pages : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    std::shared_ptr<const HelpArchive> archive;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        const std::optional<QByteArray> content = archive ? archive->read(path) : std::nullopt;
        if (!content) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QString type =
            QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
        auto* body = new QBuffer(job);
        body->setData(*content);
        body->open(QIODevice::ReadOnly);
        job->reply(type.toUtf8(), body);
    }
};

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      // A profile of its own, kept in memory: help leaves nothing on disk and its scheme does not
      // reach the course browser.
      profile_(new QWebEngineProfile(this)), pages_(new Pages(this)),
      view_(new QWebEngineView(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    profile_->installUrlSchemeHandler(scheme, pages_);
    view_->setObjectName(QStringLiteral("helpPage"));
    view_->setPage(new QWebEnginePage(profile_, view_));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(760, 560);
}

HelpWindow::~HelpWindow()
{
    // A profile must outlive its pages.
    delete view_;
}

void HelpWindow::showTopic(
    std::shared_ptr<const HelpArchive> archive, const QString& title, const QString& topic)
{
    pages_->archive = std::move(archive);
    setWindowTitle(title);
    QUrl address;
    address.setScheme(QLatin1String(scheme));
    const qsizetype part = topic.indexOf(u'#');
    address.setPath(topic.left(part));
    if (part >= 0) {
        address.setFragment(topic.mid(part + 1));
    }
    view_->load(address);
    show();
    raise();
    activateWindow();
}
