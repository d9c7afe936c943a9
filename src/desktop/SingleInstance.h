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
    // taken `userName` (may be empty) from it, with `heading`, the practice to play for that
    // user, when there is one.
    bool claim(const QString& userName, const QString& heading = QString());

public slots:
    // What a later copy asks of this one over the bus.
    Q_SCRIPTABLE void Activate(const QString& userName);
    Q_SCRIPTABLE void Play(const QString& userName, const QString& heading);

signals:
    // A later copy was started: come forward, choosing `userName` if nobody is logged in.
    void asked(const QString& userName);
    // A later copy was started to play the practice of that heading for `userName`: what it
    // says is outside input, checked before anything is done with it.
    void playAsked(const QString& userName, const QString& heading);

private:
    bool registered_ = false;
};
