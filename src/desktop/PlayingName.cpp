/*
 * Holds a bus name while something plays, and watches that name's owner for other copies. The
 * bus's registration is the only shared state, so PlayingWatch learns of each hold and release
 * from the owner signals alone.
 */
#include "desktop/PlayingName.h"

#include <QDBusConnectionInterface>

PlayingName::PlayingName(QDBusConnection bus) : bus_(std::move(bus)) { }

PlayingName::~PlayingName()
{
    release();
}

void PlayingName::hold()
{
    if (!held_ && bus_.isConnected()) {
        // A failed registration leaves held_ false, so release() never gives up a name this object
        // does not hold.
        held_ = bus_.registerService(QString::fromLatin1(playingName::kService));
    }
}

void PlayingName::release()
{
    if (held_) {
        bus_.unregisterService(QString::fromLatin1(playingName::kService));
        held_ = false;
    }
}

PlayingWatch::PlayingWatch(QDBusConnection bus)
    : watcher_(QString::fromLatin1(playingName::kService), bus,
          QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { set(true); });
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { set(false); });
    // Once, for a copy that was playing before this one started watching.
    if (QDBusConnectionInterface* names = bus.interface()) {
        // The watcher reports only changes, so the current owner is read once here. The field is
        // set directly, so no changed() fires during construction.
        playing_ = names->isServiceRegistered(QString::fromLatin1(playingName::kService));
    }
}

void PlayingWatch::set(bool playing)
{
    // changed() fires only when the state really changes.
    if (playing != playing_) {
        playing_ = playing;
        emit changed();
    }
}
