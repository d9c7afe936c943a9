// The browser plugin: course pages and web pages on Qt WebEngine, which the program loads only
// when the home screen first needs its browser.

#include <QObject>

#include "WebBrowser.h"
#include "engines/BrowserPlugin.h"
#include "plugins/WebEngineStart.h"

class BrowserEnginePlugin : public QObject, public BrowserPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserPlugin_iid)
    Q_INTERFACES(BrowserPlugin)

public:
    Browser* create(PageLocator locate, QWidget* parent) override
    {
        startWebEngine();
        return new WebBrowser(std::move(locate), parent);
    }
};

#include "BrowserEnginePlugin.moc"
