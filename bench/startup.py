#!/usr/bin/python3
"""Start-up benchmark: time from process start to a titled window painted, and peak memory.

Two programs, A and B, are started in turn (A B A B ...) on an X server. For each run the clock
starts just before the process is spawned and stops when a top-level window with the expected
title is viewable on the server and painted (see XServer.painted); the process's peak resident set
(VmHWM) is read at that moment, then the process is killed. The medians of the per-run ratios A/B
are compared with the goals.

Only the standard library is used; the X server is watched through libX11 with ctypes.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TIME_GOAL = 1.15
MEMORY_GOAL = 1.2
POLL_INTERVAL = 0.001
IS_VIEWABLE = 2
CREATE_NOTIFY = 16
UNMAP_NOTIFY = 18
MAP_NOTIFY = 19
CONFIGURE_NOTIFY = 22
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0
# A window counts as painted once what it has drawn covers this share of a grid of its cells.
PAINT_GRID = (32, 24)
PAINTED_SHARE = 0.9
ANY_PROPERTY_TYPE = 0
SUCCESS = 0


class MeasureError(Exception):
    """A figure could not be taken; the benchmark has no result."""


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XWindowEvent(ctypes.Structure):
    """The start shared by CreateNotify, MapNotify, UnmapNotify and ConfigureNotify: the window,
    and for the first and last its position and size."""
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int),
    ]


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
        ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
        ("area", XRectangle), ("geometry", XRectangle),
    ]


# Windows come and go between the tree query and the questions about them; Xlib's default
# handler would end this process on the resulting BadWindow, so errors are ignored.
XErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_x_errors = XErrorHandler(lambda display, event: 0)


def load_xlib():
    try:
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError as error:
        raise MeasureError(f"cannot load libX11: {error}") from error
    ulong, vp, ulong_p = ctypes.c_ulong, ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong)
    xlib.XOpenDisplay.restype = vp
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [vp]
    xlib.XDefaultRootWindow.restype = ulong
    xlib.XDefaultRootWindow.argtypes = [vp]
    xlib.XSetErrorHandler.argtypes = [XErrorHandler]
    xlib.XSetErrorHandler.restype = vp
    xlib.XInternAtom.restype = ulong
    xlib.XInternAtom.argtypes = [vp, ctypes.c_char_p, ctypes.c_int]
    xlib.XQueryTree.argtypes = [vp, ulong, ulong_p, ulong_p,
                                ctypes.POINTER(ulong_p), ctypes.POINTER(ctypes.c_uint)]
    xlib.XGetWindowAttributes.argtypes = [vp, ulong, ctypes.POINTER(XWindowAttributes)]
    xlib.XFetchName.argtypes = [vp, ulong, ctypes.POINTER(ctypes.c_char_p)]
    xlib.XGetWindowProperty.argtypes = [
        vp, ulong, ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ulong,
        ulong_p, ctypes.POINTER(ctypes.c_int), ulong_p, ulong_p,
        ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
    xlib.XFree.argtypes = [vp]
    xlib.XSelectInput.argtypes = [vp, ulong, ctypes.c_long]
    xlib.XFlush.argtypes = [vp]
    xlib.XPending.argtypes = [vp]
    xlib.XConnectionNumber.argtypes = [vp]
    xlib.XNextEvent.argtypes = [vp, ctypes.POINTER(XEvent)]
    xlib.XSetErrorHandler(_ignore_x_errors)
    return xlib


class XServer:
    """A connection to the display on which the windows are watched."""

    def __init__(self, xlib, display_name):
        self.xlib = xlib
        self.display = xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise MeasureError(f"cannot connect to X display {display_name}")
        self.root = xlib.XDefaultRootWindow(self.display)
        self.net_wm_name = xlib.XInternAtom(self.display, b"_NET_WM_NAME", False)

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def _children(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.xlib.XQueryTree(self.display, self.root, ctypes.byref(root),
                                    ctypes.byref(parent), ctypes.byref(children),
                                    ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self.xlib.XFree(children)
        return windows

    def _is_viewable(self, window):
        attributes = XWindowAttributes()
        if not self.xlib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def _titles(self, window):
        titles = []
        name = ctypes.c_char_p()
        if self.xlib.XFetchName(self.display, window, ctypes.byref(name)) and name:
            titles.append(name.value.decode("latin-1"))
            self.xlib.XFree(name)
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        items, remaining = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        status = self.xlib.XGetWindowProperty(
            self.display, window, self.net_wm_name, 0, 1024, False, ANY_PROPERTY_TYPE,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(items),
            ctypes.byref(remaining), ctypes.byref(data))
        if status == SUCCESS and data:
            if actual_format.value == 8:
                titles.append(ctypes.string_at(data, items.value).decode("utf-8", "replace"))
            self.xlib.XFree(data)
        return titles

    def viewable_window_titled(self, title):
        """True when a top-level window with this title is viewable now."""
        return any(self._is_viewable(window) and title in self._titles(window)
                   for window in self._children())


class PaintWatch:
    """Tells when top-level windows are painted, from the server's own reports (the DAMAGE
    extension) of every area drawn on the screen, watched from before the program starts: a
    window of the root, once mapped, counts as painted when the areas drawn inside it cover nine
    in ten cells of a grid over it. Qt leaves its windows without a background, so the server
    draws nothing into them when they are mapped: what covers them is the program's first paint.
    The time is taken as each report comes in, so a splash that is on the screen for a few
    milliseconds is not missed."""

    class Window:
        def __init__(self, report):
            self.place(report)
            self.mapped = False

        def place(self, report):
            self.x, self.y = report.x, report.y
            self.width, self.height = report.width, report.height
            self.covered = set()

        def cover(self, area):
            """Counts an area drawn on the screen (root coordinates); True once painted."""
            columns, rows = PAINT_GRID
            for column in range(columns):
                x = self.x + (2 * column + 1) * self.width // (2 * columns)
                if not area.x <= x < area.x + area.width:
                    continue
                for row in range(rows):
                    y = self.y + (2 * row + 1) * self.height // (2 * rows)
                    if area.y <= y < area.y + area.height:
                        self.covered.add((column, row))
            return len(self.covered) >= PAINTED_SHARE * columns * rows

    def __init__(self, server):
        self.server = server
        xlib = server.xlib
        try:
            self.damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        except OSError as error:
            raise MeasureError(f"cannot load libXdamage: {error}") from error
        vp, ulong = ctypes.c_void_p, ctypes.c_ulong
        self.damage.XDamageQueryExtension.argtypes = [
            vp, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.argtypes = [vp, ulong, ctypes.c_int]
        self.damage.XDamageCreate.restype = ulong
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(server.display, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            raise MeasureError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        xlib.XSelectInput(server.display, server.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.damage.XDamageCreate(server.display, server.root, DAMAGE_REPORT_RAW_RECTANGLES)
        xlib.XFlush(server.display)
        self.windows = {}
        self.painted = {}

    def restart(self):
        """Forgets what was seen: the next run's windows are new."""
        self._read(lambda: None)
        self.windows.clear()
        self.painted.clear()

    def _read(self, now):
        """Handles every report that has come in."""
        xlib, display = self.server.xlib, self.server.display
        event = XEvent()
        while xlib.XPending(display):
            xlib.XNextEvent(display, ctypes.byref(event))
            if event.type == self.damage_notify:
                area = ctypes.cast(ctypes.byref(event),
                                   ctypes.POINTER(XDamageNotifyEvent)).contents.area
                for handle, window in self.windows.items():
                    if window.mapped and window.cover(area):
                        at = now()
                        for title in self.server._titles(handle):
                            self.painted.setdefault(title, at)
                continue
            report = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XWindowEvent)).contents
            if event.type == CREATE_NOTIFY:
                self.windows[report.window] = PaintWatch.Window(report)
            elif event.type in (MAP_NOTIFY, UNMAP_NOTIFY) and report.window in self.windows:
                self.windows[report.window].mapped = event.type == MAP_NOTIFY
            elif event.type == CONFIGURE_NOTIFY and report.window in self.windows:
                window = self.windows[report.window]
                if ((window.x, window.y, window.width, window.height)
                        != (report.x, report.y, report.width, report.height)):
                    window.place(report)

    def wait(self, seconds):
        """Waits up to `seconds` for reports, then handles those that came."""
        select.select([self.server.xlib.XConnectionNumber(self.server.display)], [], [], seconds)
        self._read(time.monotonic)


def start_xvfb():
    """Starts a private Xvfb on a free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        xvfb.kill()
        xvfb.wait()
        raise MeasureError("Xvfb did not start")
    return xvfb, f":{number}"


def connect(xlib, display_name, timeout):
    deadline = time.monotonic() + timeout
    while True:
        try:
            return XServer(xlib, display_name)
        except MeasureError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)


def clean_environment(display_name, state_dir):
    """The same environment for both programs, as a desktop session gives it, with empty user
    folders of their own."""
    folders = {name: os.path.join(state_dir, name.lower())
               for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                            "XDG_STATE_HOME", "XDG_RUNTIME_DIR")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    environment = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "LANG": "C.UTF-8",
        "DISPLAY": display_name,
        **folders,
    }
    # What else a desktop session gives: its bus (the benchmark targets run in one).
    for name in ("XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"):
        if name in os.environ:
            environment[name] = os.environ[name]
    if os.geteuid() == 0:
        # Chromium refuses to start as root inside its sandbox, and build machines run as root.
        environment["QTWEBENGINE_CHROMIUM_FLAGS"] = "--no-sandbox"
    return environment


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise MeasureError(f"no VmHWM for process {pid}")


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def output_tail(path, lines=20):
    """The end of a program's output, to show with a failure."""
    with open(path, encoding="utf-8", errors="replace") as output:
        text = "".join(output.readlines()[-lines:]).rstrip()
    return f"\n--- its last output ---\n{text}" if text else ""


def wait_until_gone(server, title, timeout):
    """The server drops a killed client's windows a moment later; a run must not see them."""
    deadline = time.monotonic() + timeout
    while server.viewable_window_titled(title):
        if time.monotonic() > deadline:
            raise MeasureError(f"a window \"{title}\" is already shown before the start")
        time.sleep(POLL_INTERVAL)


def measure_once(watch, program, title, display_name, timeout, first=None):
    """Returns (milliseconds to the window painted, peak RSS in MiB then) for one start. With
    `first`, the title of a window the program paints before that one (a splash), returns
    (milliseconds to it painted, milliseconds to the window painted, peak RSS)."""
    wait_until_gone(watch.server, title, timeout)
    if first:
        wait_until_gone(watch.server, first, timeout)
    watch.restart()
    with tempfile.TemporaryDirectory(prefix="startup-bench-") as state_dir:
        environment = clean_environment(display_name, state_dir)
        log_path = os.path.join(state_dir, "output.log")
        with open(log_path, "wb") as log:
            started = time.monotonic()
            process = subprocess.Popen(
                [program], cwd=os.path.dirname(program), env=environment,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        try:
            deadline = started + timeout
            while title not in watch.painted:
                watch.wait(POLL_INTERVAL)
                if process.poll() is not None:
                    raise MeasureError(
                        f"{program} exited with {process.returncode} before painting"
                        f" \"{title}\"{output_tail(log_path)}")
                if time.monotonic() > deadline:
                    raise MeasureError(
                        f"{program} painted no window \"{title}\" within {timeout:g} s"
                        f"{output_tail(log_path)}")
            peak = peak_rss_mb(process.pid)
            elapsed_ms = (watch.painted[title] - started) * 1000
            if not first:
                return elapsed_ms, peak
            if first not in watch.painted:
                raise MeasureError(f"{program} painted \"{title}\" without painting \"{first}\""
                                   " before it")
            return (watch.painted[first] - started) * 1000, elapsed_ms, peak
        finally:
            stop(process)


def summary_row(label, values, unit):
    return (f"  {label:<16} {min(values):9.1f} {statistics.median(values):9.1f}"
            f" {max(values):9.1f}  {unit}")


def report(commands, results, runs):
    print(f"\n{runs} runs each, alternating A and B\n")
    print(f"  {'':<16} {'min':>9} {'median':>9} {'max':>9}")
    for key, (program, title) in commands.items():
        times = [t for t, _ in results[key]]
        memories = [m for _, m in results[key]]
        print(f"{key}: {program}  (window \"{title}\")")
        print(summary_row("painted", times, "ms"))
        print(summary_row("peak RSS", memories, "MiB"))
    time_ratio = statistics.median(a[0] / b[0] for a, b in zip(results["A"], results["B"]))
    memory_ratio = statistics.median(a[1] / b[1] for a, b in zip(results["A"], results["B"]))
    print("\nmedian of per-run ratios A/B")
    for name, ratio, goal in (("time", time_ratio, TIME_GOAL),
                              ("memory", memory_ratio, MEMORY_GOAL)):
        verdict = "met" if ratio <= goal else "NOT met"
        print(f"  {name:<8} {ratio:6.3f}   goal <= {goal:.2f}: {verdict}")


def parse_arguments():
    parser = argparse.ArgumentParser(
        description="Time two programs from start to a titled window painted on an X server, "
                    "and compare their start-up time and peak memory.")
    parser.add_argument("--a", required=True, help="program measured (A)")
    parser.add_argument("--a-title", required=True, help="title of A's window that ends a run")
    parser.add_argument("--b", required=True, help="baseline program (B)")
    parser.add_argument("--b-title", required=True, help="title of B's window that ends a run")
    parser.add_argument("--runs", type=int, default=15, help="timed runs of each (default 15)")
    parser.add_argument("--warmup", type=int, default=1,
                        help="untimed runs of each first, to fill the file cache (default 1)")
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds to wait for a window (default 10)")
    parser.add_argument("--use-display", action="store_true",
                        help="use the X server in $DISPLAY instead of starting an Xvfb")
    arguments = parser.parse_args()
    if arguments.runs < 1 or arguments.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")
    for program in (arguments.a, arguments.b):
        if not os.access(program, os.X_OK):
            parser.error(f"{program} is not an executable file")
    if arguments.use_display and not os.environ.get("DISPLAY"):
        parser.error("--use-display needs DISPLAY to be set")
    return arguments


def run(arguments):
    commands = {"A": (os.path.abspath(arguments.a), arguments.a_title),
                "B": (os.path.abspath(arguments.b), arguments.b_title)}
    xvfb = None
    if arguments.use_display:
        display_name = os.environ["DISPLAY"]
    else:
        if shutil.which("Xvfb") is None:
            raise MeasureError("Xvfb is not installed")
        xvfb, display_name = start_xvfb()
    try:
        server = connect(load_xlib(), display_name, arguments.timeout)
        watch = PaintWatch(server)
        try:
            results = {"A": [], "B": []}
            for run_number in range(arguments.warmup + arguments.runs):
                for key, (program, title) in commands.items():
                    figures = measure_once(watch,  program, title, display_name,
                                           arguments.timeout)
                    if run_number >= arguments.warmup:
                        results[key].append(figures)
            report(commands, results, arguments.runs)
        finally:
            server.close()
    finally:
        if xvfb is not None:
            stop(xvfb)


def main():
    arguments = parse_arguments()
    try:
        run(arguments)
    except MeasureError as error:
        print(f"startup benchmark: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
