#!/usr/bin/python3
"""Start-up benchmark: time from process start to a titled window being shown, and peak memory.

Two programs, A and B, are started in turn (A B A B ...) on an X server. For each run the clock
starts just before the process is spawned and stops when a top-level window with the expected
title is viewable on the server; the process's peak resident set (VmHWM) is read at that moment,
then the process is killed. The medians of the per-run ratios A/B are compared with the goals.

Only the standard library is used; the X server is watched through libX11 with ctypes.
"""

import argparse
import ctypes
import ctypes.util
import os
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


def measure_once(server, program, title, display_name, timeout):
    """Returns (milliseconds to the window shown, peak RSS in MiB) for one start."""
    wait_until_gone(server, title, timeout)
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
            while not server.viewable_window_titled(title):
                if process.poll() is not None:
                    raise MeasureError(
                        f"{program} exited with {process.returncode} before showing"
                        f" \"{title}\"{output_tail(log_path)}")
                if time.monotonic() > deadline:
                    raise MeasureError(
                        f"{program} showed no window \"{title}\" within {timeout:g} s"
                        f"{output_tail(log_path)}")
                time.sleep(POLL_INTERVAL)
            elapsed_ms = (time.monotonic() - started) * 1000
            return elapsed_ms, peak_rss_mb(process.pid)
        finally:
            stop(process)


def summary_row(label, values, unit):
    return (f"  {label:<8} {min(values):9.1f} {statistics.median(values):9.1f}"
            f" {max(values):9.1f}  {unit}")


def report(commands, results, runs):
    print(f"\n{runs} runs each, alternating A and B\n")
    print(f"  {'':<8} {'min':>9} {'median':>9} {'max':>9}")
    for key, (program, title) in commands.items():
        times = [t for t, _ in results[key]]
        memories = [m for _, m in results[key]]
        print(f"{key}: {program}  (window \"{title}\")")
        print(summary_row("shown", times, "ms"))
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
        description="Time two programs from start to a titled window shown on an X server, "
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
        try:
            results = {"A": [], "B": []}
            for run_number in range(arguments.warmup + arguments.runs):
                for key, (program, title) in commands.items():
                    figures = measure_once(server, program, title, display_name,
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
