/*
 * Filters each request a page makes, using the locator to test local paths and the offline flag to
 * test web schemes. Other schemes pass whatever the flag says.
 */
#include "RequestGuard.h"

RequestGuard::RequestGuard(BrowserPlugin::PageLocator locate, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), locate_(std::move(locate))
{
}

bool RequestGuard::isWebAddress(const QUrl& address)
{
    // The scheme is lowered before the check, so "HTTPS" counts too.
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("ws"), QStringLiteral("wss"), QStringLiteral("ftp")};
    return schemes.contains(address.scheme().toLower());
}

bool RequestGuard::isCourseFile(const QUrl& address) const
{
    // The locator answers only for files inside the program folder (links leading out included).
    return !locate_(address.toLocalFile()).isEmpty();
}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl address = info.requestUrl();
    if (address.isLocalFile()) {
        const bool forPage = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        const bool fromLocalPage = info.firstPartyUrl().isLocalFile();
        // A local file is blocked when the locator rejects it, or when a web page requests it as a
        // sub-resource. A local page may load course files of either kind, and typing a course
        // file as the main frame works from anywhere.
        if (!isCourseFile(address) || (!forPage && !fromLocalPage)) {
            info.block(true);
        }
    } else if (offline_ && isWebAddress(address)) {
        info.block(true);
    }
}
