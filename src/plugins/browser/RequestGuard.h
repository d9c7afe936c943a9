#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "engines/BrowserPlugin.h"

// Decides which requests a page may make: local files only inside the program folder and only
// for pages that are themselves local, and nothing from the web while the browser is offline.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    RequestGuard(BrowserPlugin::PageLocator locate, QObject* parent);

    void setOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // Addresses fetched from the web, which the offline flag holds back.
    static bool isWebAddress(const QUrl& address);

private:
    bool isCourseFile(const QUrl& address) const;

    BrowserPlugin::PageLocator locate_;
    bool offline_ = false;
};
