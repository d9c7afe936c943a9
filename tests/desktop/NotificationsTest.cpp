/*
 * Registers a notification server on a session-bus connection of its own through StandInService,
 * then asks DBusNotifications two questions with the same three choices. The server records each
 * offered action list and counts shown messages atomically, so the test's thread can poll while
 * Notify runs on the service thread. Its signals are sent from the service's connection with
 * StandInService::signal. The test checks the actions offered, that a taken action answers with
 * its key, that a closed message answers with an empty key, and that the close following an action
 * adds no second answer.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

#include "desktop/Notifications.h"
#include "desktop/StandInService.h"

// A notification server that keeps the actions of each message it shows, numbered from 1, and
// tells of an action taken or a message closed as a server does.
class StandInNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Appended on the service's thread before shown is raised, so the test reads an entry only
    // after shown counts it.
    QList<QStringList> actions;
    std::atomic<int> shown{0}; // how many actions holds, for the test's thread to wait on
public slots:
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
        const QStringList& offered, const QVariantMap&, int)
    {
        actions.append(offered);
        // The id is the count after this call, so the first message gets 1 and the second 2, the
        // ids the test later takes and closes.
        return static_cast<uint>(++shown);
    }
    void take(uint id, const QString& key)
    {
        // An action is followed by a close with reason code 2, so the client must not answer again
        // for a message it has already answered.
        send("ActionInvoked", {id, key});
        send("NotificationClosed", {id, 2U});
    }
    void close(uint id) { send("NotificationClosed", {id, 2U}); }

private:
    static void send(const char* name, const QVariantList& arguments)
    {
        StandInService::signal("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications", QString::fromLatin1(name), arguments);
    }
};

namespace {

TEST(DBusNotifications, AChoiceIsAnsweredWithItsKeyOrEmptyWhenClosedAndOnlyOnce)
{
    auto* server = new StandInNotificationServer;
    StandInService service(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", server);
    ASSERT_TRUE(service.registered());
    DBusNotifications notifications;
    QStringList answers;
    const QList<Notifications::Choice> choices = {
        {"start", "Start"}, {"later", "In 10 minutes"}, {"skip", "Skip"}};
    notifications.ask("Time for a 5-minute break, ASHA", "", choices,
        [&answers](const QString& key) { answers << "first:" + key; });
    notifications.ask("Time for a 5-minute break, ASHA", "", choices,
        [&answers](const QString& key) { answers << "second:" + key; });
    // Notify arrives asynchronously on the service's thread; polling lets both calls land before
    // the actions are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->shown == 2; }, 5000));
    // Choices go out as alternating key and label, in the order given.
    EXPECT_EQ(server->actions[0],
        (QStringList{"start", "Start", "later", "In 10 minutes", "skip", "Skip"}));

    // act queues the call onto the server's thread, so the signals leave from the service's own
    // connection.
    service.act([server] { server->take(1, "later"); });
    service.act([server] { server->close(2); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));
    // The extra wait gives a duplicate answer from the close after "later" time to arrive and fail
    // the check below.
    QTest::qWait(200);
    EXPECT_EQ(answers, (QStringList{"first:later", "second:"}));
}

} // namespace

#include "NotificationsTest.moc"
