#include "desktop/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
constexpr const char* kPath = "/org/pravanta/Pravanta";
constexpr const char* kInterface = "org.pravanta.Pravanta.Instance";
// Long enough for a busy first copy to answer: it may be waiting out the users' store another
// program holds (five seconds), and answers once it is back in its event loop. A copy that never
// answers is taken for gone.
constexpr int kAnswerWaitMs = 15000;
} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    if (registered_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QString::fromLatin1(kPath));
        bus.unregisterService(QString::fromLatin1(kService));
    }
}

bool SingleInstance::claim(const QString& userName, const QString& heading)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return true;
    }
    // The object first, so that a call that comes as soon as the name is taken finds it.
    if (!bus.registerObject(
            QString::fromLatin1(kPath), this, QDBusConnection::ExportScriptableSlots)) {
        return true;
    }
    if (bus.registerService(QString::fromLatin1(kService))) {
        registered_ = true;
        return true;
    }
    bus.unregisterObject(QString::fromLatin1(kPath));
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService),
        QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
        heading.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Play"));
    call << userName;
    if (!heading.isEmpty()) {
        call << heading;
    }
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerWaitMs);
    // A first copy that cannot answer is hung or ending: this one runs rather than leave the
    // person with no window.
    return answer.type() != QDBusMessage::ReplyMessage;
}

void SingleInstance::Activate(const QString& userName)
{
    // Answered at once: what the request leads to (a question about the store, say) may wait for
    // the user, and the later copy waits for this answer before it ends.
    QMetaObject::invokeMethod(
        this, [this, userName] { emit asked(userName); }, Qt::QueuedConnection);
}

void SingleInstance::Play(const QString& userName, const QString& heading)
{
    QMetaObject::invokeMethod(
        this, [this, userName, heading] { emit playAsked(userName, heading); },
        Qt::QueuedConnection);
}
