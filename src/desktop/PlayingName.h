#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

// Whether the program is playing a practice, told on the session bus: the copy that plays holds
// the name kService while its player is open, and the background mode watches the name's owner,
// so that no work break is offered over a practice and nothing has to ask in the meantime. A
// copy that ends or crashes lets go of the name with its connection.
namespace playingName {
inline constexpr const char* kService = "org.pravanta.Pravanta.Playing";
}

class PlayingName {
public:
    explicit PlayingName(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PlayingName();
    PlayingName(const PlayingName&) = delete;
    PlayingName& operator=(const PlayingName&) = delete;

    // Something plays: the name is taken (nothing happens without a bus).
    void hold();
    // Nothing plays any more.
    void release();

private:
    QDBusConnection bus_;
    bool held_ = false;
};

class PlayingWatch : public QObject {
    Q_OBJECT
public:
    explicit PlayingWatch(QDBusConnection bus = QDBusConnection::sessionBus());

    // Whether a copy of the program plays now, as the bus last told.
    bool playing() const { return playing_; }

signals:
    void changed();

private:
    void set(bool playing);

    QDBusServiceWatcher watcher_;
    bool playing_ = false;
};
