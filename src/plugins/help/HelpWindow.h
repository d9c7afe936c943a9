#pragma once

#include <memory>

#include <QWidget>

class HelpArchive;
class QTreeWidget;
class QUrl;
class QWebEngineProfile;
class QWebEngineView;

// The help window: the pages of one help file, served from inside the file through the "chm"
// address scheme, so that its links, style sheets and pictures work as they were written. Back
// and Forward move through the pages shown, and the file's topics list stands beside them. It
// belongs to the window that opened it and goes with it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr auto kScheme = "chm";

    explicit HelpWindow(QWidget* owner);
    ~HelpWindow() override;

    // Shows `topic` (a path inside the help file, "/page.htm" or "/page.htm#part") of `archive`,
    // which replaces the file shown before, and brings the window to the front.
    void showTopic(
        std::shared_ptr<const HelpArchive> archive, const QString& title, const QString& topic);

private:
    class Pages;

    void fillTopics(const HelpArchive& archive);
    void markTopic(const QUrl& page);

    QWebEngineProfile* profile_;
    Pages* pages_;
    QWebEngineView* view_;
    QTreeWidget* topics_;
};
