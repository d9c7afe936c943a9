#pragma once

#include <QObject>
#include <QString>

// One copy of the program's windows per desktop session. The first copy takes the program's
// name on the session bus; a copy started after it (from the menu, or a reminder's "Start
// Pravanta") hands it the user it was asked to choose and ends, and the first comes forward.
// Without a session bus every copy runs, as before there was one.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pravanta.Pravanta.Instance")
public:
    static constexpr const char* kService = "org.pravanta.Pravanta";

    SingleInstance();
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether this copy is the one that runs. False when another copy holds the name and has
    // taken `userName` (may be empty) from it.
    bool claim(const QString& userName);

public slots:
    // What a later copy asks of this one over the bus.
    Q_SCRIPTABLE void Activate(const QString& userName);

signals:
    // A later copy was started: come forward, choosing `userName` if nobody is logged in.
    void asked(const QString& userName);

private:
    bool registered_ = false;
};
