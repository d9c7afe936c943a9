// The help plugin: the program's help file in a help window on Qt WebEngine, loaded when help is
// first asked for.

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

#include "HelpArchive.h"
#include "HelpWindow.h"
#include "engines/HelpPlugin.h"
#include "plugins/WebEngineStart.h"

namespace {
// The help reader lies beside this plugin, wherever the program folder is.
QString readerPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&readerPath), &info) == 0 || !info.dli_fname) {
        return {};
    }
    return QFileInfo(QFile::decodeName(info.dli_fname))
        .absoluteDir()
        .absoluteFilePath(QLatin1String(HelpArchive::kReaderName));
}
} // namespace

class HelpEnginePlugin : public QObject, public HelpPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HelpPlugin_iid)
    Q_INTERFACES(HelpPlugin)

public:
    bool showHelp(const QString& chmFile, const QString& topic, QWidget* owner) override
    {
        std::shared_ptr<const HelpArchive> archive = HelpArchive::open(chmFile, readerPath());
        if (!archive) {
            return false;
        }
        const auto holds = [&archive](const QString& page) {
            return archive->contains(page.left(page.indexOf(u'#')));
        };
        std::optional<QString> shown = u'/' + topic;
        if (topic.isEmpty() || !holds(*shown)) {
            shown = archive->defaultTopic();
        }
        if (!shown || !holds(*shown)) {
            return false;
        }
        // One help window at a time: asked again, it shows the topic asked for.
        if (!window_ || window_->parentWidget() != owner) {
            startWebEngine();
            delete window_;
            window_ = new HelpWindow(owner);
        }
        const QString title =
            archive->title().value_or(QCoreApplication::translate("HelpEnginePlugin", "Help"));
        window_->showTopic(std::move(archive), title, *shown);
        return true;
    }

private:
    QPointer<HelpWindow> window_;
};

#include "HelpEnginePlugin.moc"
