#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class DisplayMetrics;
class Forms;

// One screen of the program. The Screen object lives for the whole run and keeps the values a
// screen retains between showings; its window and controls exist only while it is loaded.
// Loading creates the controls and runs Form_Load; unloading runs Form_Unload and discards the
// controls; the next use loads it again from the start.
class Screen : public QObject {
    Q_OBJECT
public:
    Screen(Forms& forms, QString name);
    ~Screen() override;

    const QString& name() const { return name_; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    // The window while loaded, null otherwise.
    QWidget* window() const { return window_; }

    void load(); // loads when not loaded
    void show(); // modeless: loads, shows and returns at once
    void showModal(); // loads, shows, and waits until the screen is hidden or unloaded
    void hide(); // keeps the controls and their contents
    void unload(); // runs the close handling, then discards the controls
    void setFocus(); // brings the window to the front with the keyboard focus

    // A control of the loaded screen by its name; null when unloaded or absent.
    template <typename T = QWidget> T* control(const QString& name) const
    {
        return window_ ? window_->findChild<T*>(name) : nullptr;
    }

signals:
    void hidden();
    void unloaded();

protected:
    Forms& forms() const { return forms_; }

    // Creates the window's controls; the window is new and empty.
    virtual void createControls(QWidget* window) = 0;
    virtual void Form_Load() { }
    // The load has run (Form_Load) and the screen is still loaded.
    virtual void loaded() { }
    virtual void Form_Unload() { }
    virtual void Form_KeyUp(int key) { Q_UNUSED(key); }
    // The screen was shown, or its window became the active one; it may be loaded already.
    virtual void Form_Activate() { }
    virtual void Form_Resize() { }
    // The page of the help file about this screen ("questionnaire.htm"), which F1 on it opens;
    // empty for the help's first page.
    virtual QString helpTopic() const { return {}; }
    // The window manager's close button: by default the screen unloads, with its close handling.
    virtual void windowCloseAsked() { unload(); }
    // The program ends now (Exit, an end the user confirmed, the desktop's logout) and the
    // loaded screen goes without its close handling: what it must keep goes to the store here.
    virtual void programEnding() { }

private:
    friend class Forms;
    friend class ScreenWindow;
    void discard(); // drops the controls without close handling
    void closedByUser(); // the window's own close button
    void helpAsked(); // F1 pressed on the screen

    Forms& forms_;
    QString name_;
    QPointer<QWidget> window_;
};

// Owns every screen of the run, one instance each, created on first use from the factory
// registered under its name.
class Forms {
public:
    using Factory = std::function<std::unique_ptr<Screen>(Forms&)>;

    // `quit` leaves the program's event loops; the program passes QCoreApplication::exit.
    explicit Forms(std::function<void()> quit);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    void add(const QString& name, Factory factory);

    // The display the screens are shown on. A loaded screen larger than it shows its controls
    // in a scrollable window of the display's size.
    void setDisplay(const DisplayMetrics* display) { display_ = display; }

    // What F1 on a screen shows: the help at the screen's topic, in front of its window. A run
    // that sets none shows nothing.
    using Help = std::function<void(const QString& topic, QWidget* window)>;
    void setHelp(Help help) { help_ = std::move(help); }

    // The screen of that name, created (not loaded) on first use.
    Screen& screen(const QString& name);
    template <typename T> T& get()
    {
        return dynamic_cast<T&>(screen(QString::fromLatin1(T::kName)));
    }

    bool has(const QString& name) const;
    bool isLoaded(const QString& name) const;
    void unloadIfLoaded(const QString& name);

    // Screens of other subsystems are reached by name, as the program's screens name each
    // other. A screen that does not exist is passed over: the result is false.
    bool show(const QString& name);
    bool showModal(const QString& name);

    // A screen of another subsystem by what it is asked to do: the screen registered under
    // `name` as an I (one of the small interfaces in app/), created (not loaded) on first use.
    // Null when no screen of that name is registered or it is not an I; the caller passes it
    // over, so a screen a run leaves out stays out.
    template <typename I> I* find(const QString& name)
    {
        Screen* target = registered(name);
        I* neighbour = dynamic_cast<I*>(target);
        if (target && !neighbour) {
            qWarning("Screen %s is not the kind asked for", qPrintable(name));
        }
        return neighbour;
    }
    // The same for an interface that one screen implements, the one it names (I::kName).
    template <typename I> I* find() { return find<I>(QString::fromLatin1(I::kName)); }
    // Every screen made so far that is an I (one of the interfaces in app/ that several screens
    // implement), in the order of their names. A screen not yet made has shown nothing and holds
    // nothing.
    template <typename I> std::vector<I*> made()
    {
        std::vector<I*> found;
        for (const auto& [name, screen] : screens_) {
            if (I* one = dynamic_cast<I*>(screen.get())) {
                found.push_back(one);
            }
        }
        return found;
    }

    // Ends the run: every screen closes at once, without its close handling, and the program's
    // event loops end. After this no screen loads again.
    void endProgram();
    bool ended() const { return ended_; }

    // Brings the run to the front, as when it is started a second time: the box the run waits
    // on, or else the screen shown last.
    void bringForward();

private:
    friend class Screen;
    Screen* registered(const QString& name);
    void screenWentAway();
    void endWhenNothingShows();
    void fitOnDisplay(QWidget* window) const;

    QObject context_; // owns the pending check, so it dies with the registry
    QPointer<QWidget> lastShown_;
    std::function<void()> quit_;
    Help help_;
    const DisplayMetrics* display_ = nullptr;
    std::map<QString, Factory> factories_;
    std::map<QString, std::unique_ptr<Screen>> screens_;
    bool ended_ = false;
    bool checkPending_ = false;
};
