// The help plugin: the program's help file in a help window on Qt WebEngine, loaded when help is
// first asked for.

#include <QObject>
#include <QPointer>

#include "HelpArchive.h"
#include "HelpWindow.h"
#include "platform/HelpPlugin.h"

class HelpEnginePlugin : public QObject, public HelpPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HelpPlugin_iid)
    Q_INTERFACES(HelpPlugin)

public:
    bool showHelp(const QString& chmFile, QWidget* owner) override
    {
        std::shared_ptr<const HelpArchive> archive = HelpArchive::open(chmFile);
        if (!archive) {
            return false;
        }
        const std::optional<QString> topic = archive->defaultTopic();
        if (!topic || !archive->contains(topic->left(topic->indexOf(u'#')))) {
            return false;
        }
        // One help window at a time: asked again, it shows the default topic again.
        if (!window_ || window_->parentWidget() != owner) {
            delete window_;
            window_ = new HelpWindow(owner);
        }
        const QString title = archive->title().value_or(QStringLiteral("Help"));
        window_->showTopic(std::move(archive), title, *topic);
        return true;
    }

private:
    QPointer<HelpWindow> window_;
};

#include "HelpEnginePlugin.moc"
