// The media plugin: course players and the quick tour's movie, on Qt Multimedia and FFmpeg's
// libraries, which the program loads only when a screen first plays something.

#include <QObject>

#include "MovieWidget.h"
#include "PlayerWidget.h"
#include "engines/MediaPlugin.h"
#include "plugins/SoftwareDrawing.h"

class MediaEnginePlugin : public QObject, public MediaPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MediaPlugin_iid)
    Q_INTERFACES(MediaPlugin)

public:
    MediaEnginePlugin() { drawWithoutOpenGL(); }

    MediaPlayer* create(MediaLocator locate, QWidget* parent) override
    {
        return new PlayerWidget(std::move(locate), parent);
    }

    Movie* createMovie(MediaLocator locate, QWidget* parent) override
    {
        return new MovieWidget(std::move(locate), parent);
    }
};

#include "MediaEnginePlugin.moc"
