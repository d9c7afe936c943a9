#pragma once

#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineView>

// A page's context menu offers only what works in this program: moving through the history,
// reloading, and copying or editing text. Opening a link in a new window or tab, saving or
// downloading, the page's source and the inspector would each need a browser around the page,
// which there is not; their entries would do nothing.
inline void offerWorkingContextMenu(QWebEngineView* view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint& at) {
        QMenu* menu = view->createStandardContextMenu(); // deletes itself when closed
        if (!menu) {
            return;
        }
        for (const QWebEnginePage::WebAction idle : {QWebEnginePage::OpenLinkInNewWindow,
                 QWebEnginePage::OpenLinkInNewTab, QWebEnginePage::OpenLinkInNewBackgroundTab,
                 QWebEnginePage::DownloadLinkToDisk, QWebEnginePage::DownloadImageToDisk,
                 QWebEnginePage::DownloadMediaToDisk, QWebEnginePage::SavePage,
                 QWebEnginePage::ViewSource, QWebEnginePage::InspectElement}) {
            menu->removeAction(view->pageAction(idle));
        }
        menu->setObjectName(QStringLiteral("pageMenu"));
        menu->popup(view->mapToGlobal(at));
    });
}
