#include "desktop/X11Session.h"

#include <dlfcn.h>

#include <algorithm>

#include <QList>
#include <QSocketNotifier>
#include <QtGlobal>

namespace {
// What of Xlib's types is used here, as Xlib lays them out.
using Display = struct XDisplay;
using XId = unsigned long;
struct XScreenSaverInfo {
    XId window;
    int state;
    int kind;
    unsigned long tilOrSince;
    unsigned long idle;
    unsigned long eventMask;
};
constexpr int kScreenSaverOn = 1;
constexpr XId kAnyType = 0; // AnyPropertyType

// The synchronization extension's types, as libXext lays them out.
struct SyncValue {
    int hi;
    unsigned int lo;
};
struct SyncSystemCounter {
    char* name;
    XId counter;
    SyncValue resolution;
};
struct SyncTrigger {
    XId counter;
    int valueType;
    SyncValue waitValue;
    int testType;
};
struct SyncAlarmAttributes {
    SyncTrigger trigger;
    SyncValue delta;
    int events;
    int state;
};
constexpr unsigned long kSyncCounter = 1UL << 0;
constexpr unsigned long kSyncValueType = 1UL << 1;
constexpr unsigned long kSyncValue = 1UL << 2;
constexpr unsigned long kSyncTestType = 1UL << 3;
constexpr unsigned long kSyncDelta = 1UL << 4;
constexpr unsigned long kSyncEvents = 1UL << 5;
constexpr int kSyncAbsolute = 0;
constexpr int kSyncNegativeComparison = 3;
constexpr int kSyncAlarmNotify = 1;
// An XEvent: a union of 24 longs, its type the first int.
struct Event {
    long pad[24];
};

// Xlib ends the program on an error it is not told to take otherwise: a window that closed
// between two questions is such an error, and only means "not full screen".
int ignoreError(Display*, void*)
{
    return 0;
}
} // namespace

struct X11Session::Xlib {
    void* x11 = nullptr;
    void* xss = nullptr;
    Display* display = nullptr;

    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    XId (*rootWindow)(Display*) = nullptr;
    XId (*internAtom)(Display*, const char*, int) = nullptr;
    int (*getWindowProperty)(Display*, XId, XId, long, long, int, XId, XId*, int*,
        unsigned long*, unsigned long*, unsigned char**) = nullptr;
    int (*free)(void*) = nullptr;
    void* (*setErrorHandler)(int (*)(Display*, void*)) = nullptr;
    int (*queryExtension)(Display*, int*, int*) = nullptr;
    XScreenSaverInfo* (*allocInfo)() = nullptr;
    int (*queryInfo)(Display*, XId, XScreenSaverInfo*) = nullptr;
    int (*connectionNumber)(Display*) = nullptr;
    int (*pending)(Display*) = nullptr;
    int (*nextEvent)(Display*, Event*) = nullptr;
    int (*flush)(Display*) = nullptr;

    // The synchronization extension, when the server and libXext have it.
    void* xext = nullptr;
    int (*syncQueryExtension)(Display*, int*, int*) = nullptr;
    int (*syncInitialize)(Display*, int*, int*) = nullptr;
    SyncSystemCounter* (*syncListCounters)(Display*, int*) = nullptr;
    void (*syncFreeCounters)(SyncSystemCounter*) = nullptr;
    XId (*syncCreateAlarm)(Display*, unsigned long, SyncAlarmAttributes*) = nullptr;
    int (*syncChangeAlarm)(Display*, XId, unsigned long, SyncAlarmAttributes*) = nullptr;
    int (*syncDestroyAlarm)(Display*, XId) = nullptr;
    int (*syncQueryCounter)(Display*, XId, SyncValue*) = nullptr;
    bool syncTried = false;
    int syncEventBase = 0;
    XId idleCounter = 0;
    XId alarm = 0;

    ~Xlib()
    {
        if (display != nullptr) {
            if (alarm != 0) {
                syncDestroyAlarm(display, alarm);
            }
            closeDisplay(display);
        }
        if (xext != nullptr) {
            dlclose(xext);
        }
        if (xss != nullptr) {
            dlclose(xss);
        }
        if (x11 != nullptr) {
            dlclose(x11);
        }
    }

    template <typename F> bool find(void* library, F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
        return function != nullptr;
    }

    // The server's IDLETIME counter, found once; false without the extension or the counter.
    bool openSync()
    {
        if (syncTried) {
            return idleCounter != 0;
        }
        syncTried = true;
        xext = dlopen("libXext.so.6", RTLD_NOW | RTLD_LOCAL);
        int error = 0;
        int major = 0;
        int minor = 0;
        if (xext == nullptr ||
            !(find(xext, syncQueryExtension, "XSyncQueryExtension") &&
                find(xext, syncInitialize, "XSyncInitialize") &&
                find(xext, syncListCounters, "XSyncListSystemCounters") &&
                find(xext, syncFreeCounters, "XSyncFreeSystemCounterList") &&
                find(xext, syncCreateAlarm, "XSyncCreateAlarm") &&
                find(xext, syncChangeAlarm, "XSyncChangeAlarm") &&
                find(xext, syncDestroyAlarm, "XSyncDestroyAlarm") &&
                find(xext, syncQueryCounter, "XSyncQueryCounter")) ||
            syncQueryExtension(display, &syncEventBase, &error) == 0 ||
            syncInitialize(display, &major, &minor) == 0) {
            return false;
        }
        int count = 0;
        SyncSystemCounter* counters = syncListCounters(display, &count);
        for (int i = 0; i < count; ++i) {
            if (qstrcmp(counters[i].name, "IDLETIME") == 0) {
                idleCounter = counters[i].counter;
            }
        }
        if (counters != nullptr) {
            syncFreeCounters(counters);
        }
        return idleCounter != 0;
    }

    // A window property's values (atoms or window ids, whatever type a window manager gave them);
    // none when the window has no such property or cannot be read (it is gone).
    std::optional<QList<XId>> property(XId window, XId name)
    {
        XId actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (getWindowProperty(display, window, name, 0, 64, 0, kAnyType, &actualType, &format,
                &count, &left, &data) != 0) {
            return std::nullopt;
        }
        // A property the window does not have comes back without a type.
        std::optional<QList<XId>> values;
        if (actualType != kAnyType) {
            values.emplace();
            if (format == 32 && data != nullptr) {
                // Format 32 comes as longs, whatever their size.
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                values = QList<XId>(longs, longs + count);
            }
        }
        if (data != nullptr) {
            free(data);
        }
        return values;
    }
};

X11Session::X11Session() = default;
X11Session::~X11Session() = default;

bool X11Session::open()
{
    if (tried_) {
        return x_ != nullptr;
    }
    tried_ = true;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    auto x = std::make_unique<Xlib>();
    x->x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    x->xss = dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL);
    if (x->x11 == nullptr || x->xss == nullptr ||
        !(x->find(x->x11, x->openDisplay, "XOpenDisplay") &&
            x->find(x->x11, x->closeDisplay, "XCloseDisplay") &&
            x->find(x->x11, x->rootWindow, "XDefaultRootWindow") &&
            x->find(x->x11, x->internAtom, "XInternAtom") &&
            x->find(x->x11, x->getWindowProperty, "XGetWindowProperty") &&
            x->find(x->x11, x->free, "XFree") &&
            x->find(x->x11, x->setErrorHandler, "XSetErrorHandler") &&
            x->find(x->x11, x->connectionNumber, "XConnectionNumber") &&
            x->find(x->x11, x->pending, "XPending") &&
            x->find(x->x11, x->nextEvent, "XNextEvent") &&
            x->find(x->x11, x->flush, "XFlush") &&
            x->find(x->xss, x->queryExtension, "XScreenSaverQueryExtension") &&
            x->find(x->xss, x->allocInfo, "XScreenSaverAllocInfo") &&
            x->find(x->xss, x->queryInfo, "XScreenSaverQueryInfo"))) {
        return false;
    }
    x->display = x->openDisplay(nullptr);
    if (x->display == nullptr) {
        return false;
    }
    x->setErrorHandler(ignoreError);
    x_ = std::move(x);
    return true;
}

std::optional<Presence> X11Session::presence()
{
    if (!open()) {
        return std::nullopt;
    }
    int event = 0;
    int error = 0;
    if (x_->queryExtension(x_->display, &event, &error) == 0) {
        return std::nullopt;
    }
    XScreenSaverInfo* info = x_->allocInfo();
    if (info == nullptr) {
        return std::nullopt;
    }
    std::optional<Presence> presence;
    if (x_->queryInfo(x_->display, x_->rootWindow(x_->display), info) != 0) {
        presence = Presence{static_cast<qint64>(info->idle), info->state == kScreenSaverOn};
    }
    x_->free(info);
    takeEvents();
    return presence;
}

std::optional<bool> X11Session::fullScreenFocused()
{
    if (!open()) {
        return std::nullopt;
    }
    const XId active = x_->internAtom(x_->display, "_NET_ACTIVE_WINDOW", 0);
    const XId state = x_->internAtom(x_->display, "_NET_WM_STATE", 0);
    const XId fullScreen = x_->internAtom(x_->display, "_NET_WM_STATE_FULLSCREEN", 0);
    const std::optional<QList<XId>> focused =
        x_->property(x_->rootWindow(x_->display), active);
    if (!focused) {
        return std::nullopt; // no window manager that says which window has the focus
    }
    if (focused->isEmpty() || focused->constFirst() == 0) {
        return false;
    }
    const std::optional<QList<XId>> states = x_->property(focused->constFirst(), state);
    takeEvents();
    return states && states->contains(fullScreen);
}

bool X11Session::watchReturn()
{
    if (!open() || !x_->openSync()) {
        return false;
    }
    // The counter as it stands: asking also brings the server's own idea of it up to date, which
    // the alarm is measured against.
    SyncValue idle{};
    if (x_->syncQueryCounter(x_->display, x_->idleCounter, &idle) == 0) {
        return false;
    }
    if (events_ == nullptr) {
        events_ = new QSocketNotifier(
            x_->connectionNumber(x_->display), QSocketNotifier::Read, this);
        connect(events_, &QSocketNotifier::activated, this, &X11Session::takeEvents);
    }
    // Fires once the idle time falls below what it is now (the test is "at most"), that is at
    // the next input; one alarm, changed for each watch.
    qint64 below = (qint64{idle.hi} << 32 | idle.lo) - 1;
    below = std::max<qint64>(below, 1);
    idle = {static_cast<int>(below >> 32), static_cast<unsigned int>(below & 0xFFFFFFFF)};
    SyncAlarmAttributes alarm{};
    alarm.trigger.counter = x_->idleCounter;
    alarm.trigger.valueType = kSyncAbsolute;
    alarm.trigger.waitValue = idle;
    alarm.trigger.testType = kSyncNegativeComparison;
    alarm.delta = {0, 0};
    alarm.events = 1;
    const unsigned long fields =
        kSyncCounter | kSyncValueType | kSyncValue | kSyncTestType | kSyncDelta | kSyncEvents;
    if (x_->alarm == 0) {
        x_->alarm = x_->syncCreateAlarm(x_->display, fields, &alarm);
    } else {
        x_->syncChangeAlarm(x_->display, x_->alarm, fields, &alarm);
    }
    x_->flush(x_->display);
    takeEvents();
    return x_->alarm != 0;
}

void X11Session::takeEvents()
{
    if (x_ == nullptr) {
        return;
    }
    bool back = false;
    while (x_->pending(x_->display) > 0) {
        Event event{};
        x_->nextEvent(x_->display, &event);
        const int type = *reinterpret_cast<const int*>(&event);
        back = back || (x_->alarm != 0 && type == x_->syncEventBase + kSyncAlarmNotify);
    }
    if (back) {
        // Told from the event loop: this may run inside a question asked by the one told.
        QMetaObject::invokeMethod(this, [this] { emit returned(); }, Qt::QueuedConnection);
    }
}
