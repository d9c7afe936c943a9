#include "WebBrowser.h"

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "RequestGuard.h"
#include "plugins/WebContextMenu.h"

// The page tells its browser of every navigation it starts itself: followed links, scripts,
// forms, redirects. The browser's own loads (navigate() and its notices) are typed; those it
// has announced already.
class WebBrowser::Page : public QWebEnginePage {
public:
    Page(WebBrowser* browser) : QWebEnginePage(browser), browser_(browser) { }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override
    {
        if (type != NavigationTypeTyped) {
            browser_->announce(url.toString());
        }
        return true;
    }

private:
    WebBrowser* browser_;
};

WebBrowser::WebBrowser(BrowserPlugin::PageLocator locate, QWidget* parent)
    : QWebEngineView(parent), locate_(std::move(locate)), guard_(new RequestGuard(locate_, this)),
      page_(new Page(this))
{
    QWebEngineSettings* settings = page_->settings();
    // Course pages may read the course's other files (the guard keeps them inside the program
    // folder) but nothing from the web by script.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page_->setUrlRequestInterceptor(guard_);
    setPage(page_);
    offerWorkingContextMenu(this);

    answerTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, &WebBrowser::giveUp);
    connect(
        page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus &&
                RequestGuard::isWebAddress(info.url())) {
                waitingFor_ = info.url();
                answerTimer_.start(kAnswerTimeoutMs);
            } else if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) {
                answerTimer_.stop();
            }
        });
    // Any sign of an answer from the server: the page has begun to arrive.
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (progress > 10) {
            answerTimer_.stop();
        }
    });
}

WebBrowser::~WebBrowser()
{
    answerTimer_.stop();
    // The page goes before the view it draws into.
    setPage(nullptr);
    delete page_;
}

void WebBrowser::announce(const QString& address)
{
    if (beforeNavigate_) {
        const BeforeNavigate handler = beforeNavigate_;
        handler(address);
    }
}

void WebBrowser::navigate(const QString& target)
{
    announce(target);
    const QUrl address = locate_(target);
    if (address.isEmpty()) {
        showNotice(QString());
    } else if (guard_->offline() && RequestGuard::isWebAddress(address)) {
        showNotice(QCoreApplication::translate(
            "WebBrowser", "This page cannot be shown while working offline:<br>%1")
                       .arg(address.toString().toHtmlEscaped()));
    } else {
        load(address);
    }
}

void WebBrowser::setOffline(bool offline)
{
    guard_->setOffline(offline);
}

void WebBrowser::giveUp()
{
    page_->triggerAction(QWebEnginePage::Stop);
    showNotice(QStringLiteral("The page did not answer. Please check the connection to the "
                              "Internet and try again later.<br>%1")
                   .arg(waitingFor_.toString().toHtmlEscaped()));
}

void WebBrowser::showNotice(const QString& text)
{
    answerTimer_.stop();
    if (text.isEmpty()) {
        page_->setHtml(QString());
        return;
    }
    page_->setHtml(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                                  "<body style=\"font-family: sans-serif; margin: 2em\">"
                                  "<p>%1</p></body></html>")
                       .arg(text));
}
