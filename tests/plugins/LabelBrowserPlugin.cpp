// A browser plugin for the loader's tests: a label that shows the address it would load, so the
// tests see what reached the plugin without a web engine.

#include <QLabel>
#include <QObject>

#include "engines/Browser.h"
#include "engines/BrowserPlugin.h"

namespace {

class LabelBrowser : public QLabel, public Browser {
public:
    LabelBrowser(BrowserPlugin::PageLocator locate, QWidget* parent)
        : QLabel(parent), locate_(std::move(locate))
    {
    }

    QWidget* widget() override { return this; }

    void navigate(const QString& target) override
    {
        if (beforeNavigate_) {
            beforeNavigate_(target);
        }
        const QUrl address = locate_(target);
        setText(offline_ && !address.isLocalFile() ? QString() : address.toString());
    }

    void setOffline(bool offline) override { offline_ = offline; }

    void setBeforeNavigate(BeforeNavigate handler) override
    {
        beforeNavigate_ = std::move(handler);
    }

private:
    BrowserPlugin::PageLocator locate_;
    BeforeNavigate beforeNavigate_;
    bool offline_ = false;
};

} // namespace

class LabelBrowserPlugin : public QObject, public BrowserPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserPlugin_iid)
    Q_INTERFACES(BrowserPlugin)

public:
    Browser* create(PageLocator locate, QWidget* parent) override
    {
        return new LabelBrowser(std::move(locate), parent);
    }
};

#include "LabelBrowserPlugin.moc"
