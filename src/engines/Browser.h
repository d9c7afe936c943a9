#pragma once

#include <functional>

#include <QString>

class QWidget;

// The one display area for course pages, on the home screen. Every screen that shows a page
// navigates this browser. Its widget is placed, sized (from twips) and shown or hidden like any
// other control; the browser lives as long as that widget.
class Browser {
public:
    // Receives the target address of each navigation before the page loads.
    using BeforeNavigate = std::function<void(const QString& address)>;

    virtual ~Browser() = default;

    virtual QWidget* widget() = 0;

    // `target` is a course path as the program forms it (AppPath & "\Courses\index.htm") or a web
    // address. The browser finds course files itself, so a page that names no file still counts
    // as a navigation: the before-navigate handler hears of it and the browser shows no page.
    virtual void navigate(const QString& target) = 0;

    // While offline the browser fetches nothing from the web; course pages still show.
    virtual void setOffline(bool offline) = 0;

    // The handler is called before every navigation -- those asked for through navigate(), with
    // the target exactly as given, and those the page starts itself (a followed link), with the
    // link's address. Navigation always goes on whatever the handler does.
    virtual void setBeforeNavigate(BeforeNavigate handler) = 0;
};

// Makes the browser for a screen: the real one comes from a plugin loaded on first use.
class Browsers {
public:
    virtual ~Browsers() = default;
    // A new browser whose widget belongs to `parent`, or nullptr when none can be had.
    virtual Browser* create(QWidget* parent) = 0;
};
