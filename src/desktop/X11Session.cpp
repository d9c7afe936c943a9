#include "desktop/X11Session.h"

#include <dlfcn.h>

#include <QList>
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

    ~Xlib()
    {
        if (display != nullptr) {
            closeDisplay(display);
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
    return states && states->contains(fullScreen);
}
