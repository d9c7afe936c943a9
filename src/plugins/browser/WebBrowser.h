#pragma once

#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include "engines/Browser.h"
#include "engines/BrowserPlugin.h"

class RequestGuard;

// The course browser on Qt WebEngine. Web addresses that do not answer in time give way to a
// short page that says so, instead of a browser that seems to hang.
class WebBrowser : public QWebEngineView, public Browser {
public:
    // How long a web address may take to answer before the browser gives up on it.
    static constexpr int kAnswerTimeoutMs = 5000;

    WebBrowser(BrowserPlugin::PageLocator locate, QWidget* parent);
    ~WebBrowser() override;

    QWidget* widget() override { return this; }
    void navigate(const QString& target) override;
    void setOffline(bool offline) override;
    void setBeforeNavigate(BeforeNavigate handler) override
    {
        beforeNavigate_ = std::move(handler);
    }

private:
    class Page;

    void announce(const QString& address);
    void showNotice(const QString& text);
    void giveUp();

    BrowserPlugin::PageLocator locate_;
    RequestGuard* guard_;
    Page* page_;
    BeforeNavigate beforeNavigate_;
    QTimer answerTimer_;
    QUrl waitingFor_;
};
