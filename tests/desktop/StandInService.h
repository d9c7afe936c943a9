#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QThread>

// A service name on a connection of its own, with `object` at `path`, served from a thread.
class StandInService {
public:
    StandInService(const QString& name, const QString& path, QObject* object)
        : name_(name), object_(object)
    {
        object_->moveToThread(&thread_);
        thread_.start();
        // Registered from its own thread, where the bus delivers its calls.
        QMetaObject::invokeMethod(
            object_,
            [this, path] {
                QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_);
                registered_ = bus.isConnected() && bus.registerService(name_) &&
                    bus.registerObject(path, object_,
                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                            QDBusConnection::ExportAllProperties);
            },
            Qt::BlockingQueuedConnection);
    }
    ~StandInService()
    {
        QMetaObject::invokeMethod(
            object_,
            [this] {
                QDBusConnection::disconnectFromBus(name_);
                delete object_;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool registered() const { return registered_; }
    // Sends a signal from the service `name`'s connection, as that service does.
    static void signal(const QString& name, const QString& path, const QString& interface,
        const QString& member, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, member);
        message.setArguments(arguments);
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, name).send(message);
    }
    // Runs `call` on the service's thread, as the service would act by itself.
    template <typename F> void act(F call) { QMetaObject::invokeMethod(object_, call); }

private:
    QString name_;
    QObject* object_;
    QThread thread_;
    bool registered_ = false;
};
