/*
 * Reads whether the person is at the computer from the desktop's D-Bus services. Each source asks
 * one service through ask(), which blocks for at most kAnswerMs and turns any failure into none.
 * Each source subscribes to its service's signals in its constructor, so a return or a change
 * arrives without polling. The Mutter source hears a return only after watchReturn() has added a
 * watch. DesktopIdle asks its sources in order and merges their answers, while
 * NotificationInhibition reads one property and filters change signals by interface.
 */
#include "desktop/DesktopIdle.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDateTime>
#include <QVariantMap>

namespace {
// A service that has not answered within this is taken as not there.
constexpr int kAnswerMs = 1000;

const QString kMutterService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kMutterInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The first value of the call's answer; none when the call failed.
std::optional<QVariant> ask(QDBusConnection& bus, const QString& service, const QString& path,
    const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    // A bus that is not connected answers none at once, without waiting out the timeout.
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    // This blocks the calling thread for up to kAnswerMs. An error reply or a timeout comes back
    // as an error message rather than a reply, and so gives none.
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerMs);
    // A reply without arguments also gives none, so callers can use the first value without
    // checking for it.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return std::nullopt;
    }
    return answer.arguments().constFirst();
}
} // namespace

MutterIdleSource::MutterIdleSource(QDBusConnection bus) : bus_(std::move(bus))
{
    // The signal is heard only for a watch this object added through watchReturn().
    bus_.connect(kMutterService, kMutterPath, kMutterInterface, QStringLiteral("WatchFired"), this,
        SLOT(watchFired(uint)));
}

std::optional<Presence> MutterIdleSource::presence()
{
    const std::optional<QVariant> idle =
        ask(bus_, kMutterService, kMutterPath, kMutterInterface, QStringLiteral("GetIdletime"));
    // An answer that cannot convert to an unsigned 64-bit count counts as no answer. Away stays
    // false because this monitor reports no lock state.
    if (!idle || !idle->canConvert<qulonglong>()) {
        return std::nullopt;
    }
    return Presence{static_cast<qint64>(idle->toULongLong()), false};
}

bool MutterIdleSource::watchReturn()
{
    // A watch is added only when none is pending, so repeated calls while the person is away do
    // not pile up watches. A failed call or an id of 0 leaves watch_ at 0 and returns false, and
    // the next call tries again.
    if (watch_ == 0) {
        const std::optional<QVariant> id = ask(bus_, kMutterService, kMutterPath,
            kMutterInterface, QStringLiteral("AddUserActiveWatch"));
        watch_ = id ? id->toUInt() : 0;
    }
    return watch_ != 0;
}

void MutterIdleSource::watchFired(uint id)
{
    // A user-active watch fires once and is gone.
    if (id != 0 && id == watch_) {
        // Clearing watch_ lets the next watchReturn() add a fresh watch; ids of other watches on
        // the same monitor are ignored.
        watch_ = 0;
        emit returned();
    }
}

ScreenSaverIdleSource::ScreenSaverIdleSource(QDBusConnection bus) : bus_(std::move(bus))
{
    bus_.connect(kSaverService, kSaverPath, kSaverInterface, QStringLiteral("ActiveChanged"), this,
        SLOT(activeChanged(bool)));
}

std::optional<Presence> ScreenSaverIdleSource::presence()
{
    const std::optional<QVariant> idle = ask(
        bus_, kSaverService, kSaverPath, kSaverInterface, QStringLiteral("GetSessionIdleTime"));
    if (!idle) {
        return std::nullopt;
    }
    const std::optional<QVariant> active =
        ask(bus_, kSaverService, kSaverPath, kSaverInterface, QStringLiteral("GetActive"));
    // Seconds become milliseconds, so 90 gives 90000. A failed GetActive counts as not active and
    // does not drop the whole answer, since the idle time alone is still usable.
    return Presence{static_cast<qint64>(idle->toUInt()) * 1000, active && active->toBool()};
}

void ScreenSaverIdleSource::activeChanged(bool active)
{
    // Only the saver going off counts as a return; its coming on is seen through GetActive in
    // presence().
    if (!active) {
        emit returned();
    }
}

LogindIdleSource::LogindIdleSource(QDBusConnection bus) : bus_(std::move(bus))
{
    // This listens to PropertiesChanged on the session object of the system bus. Any change to any
    // property emits changed().
    bus_.connect(kLogindService, kSessionPath, kProperties, QStringLiteral("PropertiesChanged"),
        this, SLOT(propertiesChanged(QDBusMessage)));
}

std::optional<Presence> LogindIdleSource::presence()
{
    const std::optional<QVariant> all = ask(bus_, kLogindService, kSessionPath, kProperties,
        QStringLiteral("GetAll"), {kSessionInterface});
    if (!all) {
        return std::nullopt;
    }
    // GetAll answers a map that arrives as a QDBusArgument, which is why qdbus_cast is needed
    // here.
    const QVariantMap hints = qdbus_cast<QVariantMap>(*all);
    // Without both hints the lock and activity cannot be told, so the source gives none rather
    // than a guess.
    if (!hints.contains(QStringLiteral("LockedHint")) || !hints.contains(QStringLiteral("Active"))) {
        return std::nullopt;
    }
    Presence presence;
    presence.away = hints.value(QStringLiteral("LockedHint")).toBool() ||
        !hints.value(QStringLiteral("Active")).toBool();
    // While IdleHint is false, idleMs stays 0.
    if (hints.value(QStringLiteral("IdleHint")).toBool()) {
        // Microseconds of the wall clock.
        const qint64 since = hints.value(QStringLiteral("IdleSinceHint")).toLongLong() / 1000;
        // For example, a hint of 5000000000 µs gives since = 5000000 ms; with now at 5060000 ms
        // the idle time is 60000 ms. The max keeps the result at 0 if the clock stands before the
        // hint.
        presence.idleMs = std::max<qint64>(0, QDateTime::currentMSecsSinceEpoch() - since);
    }
    return presence;
}

void LogindIdleSource::propertiesChanged(const QDBusMessage&)
{
    // The message is not read; listeners ask presence() again.
    emit changed();
}

NotificationInhibition::NotificationInhibition(QDBusConnection bus) : bus_(std::move(bus))
{
    // This subscribes to property changes of every interface on the object; propertiesChanged()
    // keeps only those of the notifications interface.
    bus_.connect(kNotificationsService, kNotificationsPath, kProperties, QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QDBusMessage)));
}

bool NotificationInhibition::inhibited()
{
    const std::optional<QVariant> inhibited = ask(bus_, kNotificationsService, kNotificationsPath,
        kProperties, QStringLiteral("Get"), {kNotificationsInterface, QStringLiteral("Inhibited")});
    // Get answers a variant wrapped in a variant, and the inner QDBusVariant holds the bool. A
    // server without the property answers an error, which gives false.
    return inhibited && qvariant_cast<QDBusVariant>(*inhibited).variant().toBool();
}

void NotificationInhibition::propertiesChanged(const QDBusMessage& message)
{
    // The first argument of PropertiesChanged names the interface whose properties changed.
    if (!message.arguments().isEmpty() && message.arguments().constFirst() == kNotificationsInterface) {
        emit changed();
    }
}

std::optional<Presence> DesktopIdle::presence()
{
    // With no sources, or none that answers, the result stays none.
    std::optional<Presence> found;
    for (IdleSource* source : sources_) {
        const std::optional<Presence> said = source->presence();
        if (!said) {
            continue;
        }
        if (!found) {
            // The first answer fixes idleMs, and later answers only add to away. For example, if
            // the first says 5000 ms and not away and a later one says away, the result is 5000
            // ms, away.
            found = said;
        }
        found->away = found->away || said->away;
    }
    return found;
}
