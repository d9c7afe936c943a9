/*
 * Shows a help file in a top-level window with Back and Forward buttons, a topics tree and a web
 * view whose pages come straight out of a HelpArchive through a custom scheme. showTopic refills
 * the tree from the archive's contents sitemap, gives the archive to the Pages scheme handler, and
 * loads the requested page. From then on, Pages answers every request the view makes in that
 * scheme from that archive. Clicking a topic loads its page, and every address change in the view
 * selects the matching topic, so the tree also follows links clicked inside pages.
 */
#include "HelpWindow.h"

#include <algorithm>

#include <QBuffer>
#include <QHBoxLayout>
#include <QMimeDatabase>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "HelpArchive.h"
#include "HelpContents.h"
#include "plugins/WebContextMenu.h"

// Answers the help pages' requests from the help file.
class HelpWindow::Pages : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    std::shared_ptr<const HelpArchive> archive;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        // The fully decoded path lets a link such as "%20" match a stored name that contains a
        // space. read then matches regardless of ASCII case.
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        // Until showTopic sets an archive, every request fails as not found.
        const std::optional<QByteArray> content = archive ? archive->read(path) : std::nullopt;
        if (!content) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The type is chosen from the file name's extension only, never from the content.
        const QString type =
            QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
        // The buffer is parented to the job, so it goes when the job does.
        auto* body = new QBuffer(job);
        body->setData(*content);
        body->open(QIODevice::ReadOnly);
        job->reply(type.toUtf8(), body);
    }
};

namespace {
// Each tree item holds its topic's page here, or an empty string when the topic has no page.
constexpr int kPageRole = Qt::UserRole;

// The address of a page inside the help file: "/page.htm#part" becomes chm:/page.htm#part.
QUrl pageAddress(const QString& page)
{
    QUrl address;
    address.setScheme(QLatin1String(HelpWindow::kScheme));
    // Example: for "/a.htm#b", part is 6, so the path is "/a.htm" and the fragment is "b". For
    // "/a.htm", part is -1 and left(-1) yields the whole string.
    const qsizetype part = page.indexOf(u'#');
    address.setPath(page.left(part));
    if (part >= 0) {
        address.setFragment(page.mid(part + 1));
    }
    return address;
}
} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      // A profile of its own, kept in memory: help leaves nothing on disk and its scheme does not
      // reach the course browser.
      profile_(new QWebEngineProfile(this)), pages_(new Pages(this)),
      view_(new QWebEngineView(this)), topics_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    profile_->installUrlSchemeHandler(kScheme, pages_);
    view_->setObjectName(QStringLiteral("helpPage"));
    view_->setPage(new QWebEnginePage(profile_, view_));
    offerWorkingContextMenu(view_);

    // Back and Forward follow the page's history, and are enabled when it has somewhere to go.
    auto* bar = new QHBoxLayout;
    for (const auto& [name, action] : {std::pair{"helpBack", QWebEnginePage::Back},
             std::pair{"helpForward", QWebEnginePage::Forward}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(view_->pageAction(action));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(button);
    }
    bar->addStretch();

    topics_->setObjectName(QStringLiteral("helpTopics"));
    topics_->setHeaderHidden(true);
    topics_->setAccessibleName(tr("Topics"));
    connect(topics_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString page = item->data(0, kPageRole).toString();
        if (!page.isEmpty()) {
            view_->load(pageAddress(page));
        }
    });
    // A single click is forwarded to the itemActivated handler, so one click opens a topic just as
    // activation does.
    connect(topics_, &QTreeWidget::itemClicked, topics_, &QTreeWidget::itemActivated);
    // Every address change, including links followed inside a page, moves the tree's selection.
    connect(view_, &QWebEngineView::urlChanged, this, &HelpWindow::markTopic);

    auto* panes = new QSplitter(this);
    panes->addWidget(topics_);
    panes->addWidget(view_);
    panes->setStretchFactor(1, 1);
    // These are only starting widths; the stretch factor above gives later growth to the view.
    panes->setSizes({200, 560});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(panes, 1);
    resize(760, 560);
}

// Deleting the view here takes its page down while profile_, another child, still exists, instead
// of leaving the order to QWidget's own deletion of its children.
HelpWindow::~HelpWindow()
{
    // A profile must outlive its pages.
    delete view_;
}

void HelpWindow::showTopic(
    std::shared_ptr<const HelpArchive> archive, const QString& title, const QString& topic)
{
    // This must come before the move on the next line, which leaves archive empty.
    fillTopics(*archive);
    pages_->archive = std::move(archive);
    setWindowTitle(title);
    // The handler already holds the new archive, so this load is answered from the new file.
    view_->load(pageAddress(topic));
    show();
    raise();
    activateWindow();
}

void HelpWindow::fillTopics(const HelpArchive& archive)
{
    topics_->clear();
    const std::optional<QString> contents = archive.contentsFile();
    const std::optional<QByteArray> sitemap = contents ? archive.read(*contents) : std::nullopt;
    const QList<HelpTopic> entries = sitemap ? readHelpContents(*sitemap) : QList<HelpTopic>();
    // The last item at each depth, to hang deeper ones under.
    QList<QTreeWidgetItem*> parents;
    for (const HelpTopic& entry : entries) {
        // A topic that jumps several levels deeper hangs under the last item one level up.
        // Example: depths 0 then 2 give 0 then 1, so the second topic becomes a child of the
        // first.
        const int depth = std::min<int>(entry.depth, static_cast<int>(parents.size()));
        // This drops the remembered items deeper than this entry, so later siblings do not hang
        // under them.
        parents.resize(depth);
        auto* item =
            depth == 0 ? new QTreeWidgetItem(topics_) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.name);
        item->setData(0, kPageRole, entry.page);
        parents.append(item);
    }
    topics_->expandAll();
    // A flat list needs no room for branches.
    topics_->setRootIsDecorated(std::any_of(
        entries.begin(), entries.end(), [](const HelpTopic& entry) { return entry.depth > 0; }));
    // The tree is hidden when the file names no contents, the sitemap cannot be read, or no topic
    // reads as one.
    topics_->setVisible(!entries.isEmpty());
}

void HelpWindow::markTopic(const QUrl& page)
{
    // The first topic of the page shown, whatever part of it; none when it is no topic.
    QTreeWidgetItem* found = nullptr;
    // The walk goes in tree order and stops at the first match. Only paths are compared, and case
    // is ignored, so two topics on one page select the first.
    for (QTreeWidgetItemIterator it(topics_); *it && !found; ++it) {
        const QString topic = (*it)->data(0, kPageRole).toString();
        if (!topic.isEmpty() &&
            pageAddress(topic).path().compare(page.path(), Qt::CaseInsensitive) == 0) {
            found = *it;
        }
    }
    // With no match, found is null and the selection is cleared.
    topics_->setCurrentItem(found);
}
