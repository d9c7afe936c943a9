#!/usr/bin/python3
"""Speed of Pravanta, in one run: start-up against a bare window, the waits after the login, and
when the web engine starts.

1. Start to login screen shown and peak memory there, the program against a bare Qt Widgets
   window, alternating runs on a private Xvfb (startup.py's measurement; goals: time <= 1.15x,
   memory <= 1.2x).
2. The web engine waits for the home screen: the program is started to its login screen and left
   there a moment; then it must have no QtWebEngineProcess child and no libQt6WebEngineCore
   mapped (/proc/PID/maps). The other plugins' libraries are listed too.
3. The waits after the login, from bench_flows on the same display: the questionnaire's save to
   the program screen painted, Play to sound, a schedule click to the course page shown. Each
   bench_flows process is a new user: its first round meets the web engine and the media
   player starting, its later rounds find everything running. The processes share one account
   (HOME and XDG folders); the first of them, on that account while still empty, is reported
   apart, since it also pays for the caches the libraries build once per account.
4. Peak memory of a whole session (registration to a course page with music, the program and a
   practice session played to their ends, on one-second media), the program and the web
   engine's processes together, sampled as the session runs; several runs, each judged against
   the goal (<= 250 MB). --session-only measures this alone.

Only the standard library is used.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402  (the start-up measurement, beside this script)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import program_folder  # noqa: E402  (the program folder with one-second media)

LOGIN_TITLE = "Pravanta(Login)"
BARE_TITLE = "Bare window"
MOCKUP_TITLE = "Login mock-up"
# The login against the mock-up of its own controls: time and memory.
MOCKUP_GOALS = (1.15, 1.10)
# How long the program stays at its login screen before the web engine check.
LOGIN_DWELL = 2.0

# Libraries the login screen must not need, by what they are for.
HEAVY_LIBRARIES = (
    ("web engine", "libQt6WebEngineCore"),
    ("media", "libQt6Multimedia"),
    ("printing", "libQt6PrintSupport"),
    ("help files", "libchm"),
    ("OpenGL (Mesa)", "libGLX_mesa"),
)

FLOWS = (
    ("save_to_home_shown", "questionnaire Save -> home screen loaded, shown"),
    ("save_handler", "questionnaire Save -> its handler returned"),
    ("save_to_program", "questionnaire Save -> program screen painted"),
    ("save_to_home_complete", "questionnaire Save -> home screen's browser and music made"),
    ("play_to_playing", "Play -> player playing"),
    ("play_to_sound", "Play -> first sound (position moving)"),
    ("schedule_to_loaded", "schedule click -> course page loaded"),
    ("schedule_to_painted", "schedule click -> course page painted"),
)


def descendants(pid):
    """The processes below pid, as (pid, command name, executable)."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                text = stat.read()
        except OSError:
            continue
        # The command name is in parentheses and may hold spaces; the parent follows the state.
        name = text[text.index("(") + 1:text.rindex(")")]
        parent = int(text[text.rindex(")") + 2:].split()[1])
        children.setdefault(parent, []).append((int(entry), name))
    found, todo = [], [pid]
    while todo:
        for child, name in children.get(todo.pop(), []):
            try:
                executable = os.readlink(f"/proc/{child}/exe")
            except OSError:
                executable = ""
            found.append((child, name, executable))
            todo.append(child)
    return found


def mapped_libraries(pid):
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        return maps.read()


def check_web_engine(server, program, display_name, timeout):
    """Starts the program to its login screen and reports whether the web engine has started."""
    startup.wait_until_gone(server, LOGIN_TITLE, timeout)
    with tempfile.TemporaryDirectory(prefix="speed-bench-") as state_dir:
        environment = startup.clean_environment(display_name, state_dir)
        log_path = os.path.join(state_dir, "output.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen(
                [program], cwd=os.path.dirname(program), env=environment,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        try:
            deadline = time.monotonic() + timeout
            while not server.viewable_window_titled(LOGIN_TITLE):
                if process.poll() is not None or time.monotonic() > deadline:
                    raise startup.MeasureError(
                        f"{program} did not show its login screen{startup.output_tail(log_path)}")
                time.sleep(startup.POLL_INTERVAL)
            time.sleep(LOGIN_DWELL)
            if process.poll() is not None:
                raise startup.MeasureError(f"{program} ended at its login screen")
            maps = mapped_libraries(process.pid)
            helpers = [(pid, name) for pid, name, executable in descendants(process.pid)
                       if "QtWebEngineProcess" in name or "QtWebEngineProcess" in executable]
        finally:
            startup.stop(process)
    print(f"\nAt the login screen ({LOGIN_DWELL:g} s after it showed)")
    for what, library in HEAVY_LIBRARIES:
        print(f"  {what:<14} {library:<22} {'MAPPED' if library in maps else 'not mapped'}")
    print(f"  QtWebEngineProcess children: {len(helpers)}"
          + "".join(f"\n    pid {pid} {name}" for pid, name in helpers))
    started = bool(helpers) or "libQt6WebEngineCore" in maps
    verdict = ("started before the home screen needs it: NOT met" if started
               else "not started before the home screen needs it: met")
    print(f"  web engine {verdict}")


def run_flows_once(flows, program_folder, environment, rounds, timeout):
    """One bench_flows process; returns its figures as {name: [(round, ms)]} and its notes."""
    try:
        finished = subprocess.run(
            [flows, "--folder", program_folder, "--runs", str(rounds)],
            env=environment, stdin=subprocess.DEVNULL, capture_output=True, text=True,
            timeout=timeout, start_new_session=True)
    except subprocess.TimeoutExpired as error:
        raise startup.MeasureError(f"bench_flows did not finish in {timeout:g} s") from error
    figures, notes = {}, set()
    for line in finished.stdout.splitlines():
        words = line.split()
        if len(words) == 4 and words[0] == "figure":
            figures.setdefault(words[1], []).append((int(words[2]), float(words[3])))
        elif line.startswith(("platform ", "web engine mapped", "schedule cell",
                              "course page painted", "the browser was not")):
            notes.add(line.replace(program_folder, "<program folder>"))
    if finished.returncode != 0:
        tail = "\n".join((finished.stdout + finished.stderr).splitlines()[-20:])
        raise startup.MeasureError(f"bench_flows failed ({finished.returncode}):\n{tail}")
    return figures, notes


def run_flows(flows, program_folder, display_name, processes, rounds, timeout):
    """Runs bench_flows: once on an account where nothing has run (empty caches), then
    `processes` times on that account, each process a new user of the program.

    Returns the empty-cache process's figures, the others' as
    {figure: {"first": [...], "later": [...]}}, and the notes."""
    with tempfile.TemporaryDirectory(prefix="speed-bench-") as state_dir:
        environment = startup.clean_environment(display_name, state_dir)
        fresh, notes = run_flows_once(flows, program_folder, environment, 1, timeout)
        figures = {name: {"first": [], "later": []} for name, _ in FLOWS}
        for _ in range(processes):
            taken, more_notes = run_flows_once(flows, program_folder, environment, rounds, timeout)
            notes |= more_notes
            for name, values in taken.items():
                for round_number, ms in values:
                    if name in figures:
                        kind = "first" if round_number == 1 else "later"
                        figures[name][kind].append(ms)
    return fresh, figures, sorted(notes)


# Peak memory of a whole session, the program and the web engine's processes together (MB).
SESSION_MEMORY_GOAL = 250
# How often the whole session's memory is sampled (s).
SESSION_SAMPLE_SECONDS = 0.1


def process_tree(root):
    """The process and all its descendants, by pid."""
    return [root] + [pid for pid, _, _ in descendants(root)]


def proportional_kib(pid):
    """The process's proportional set size (its private pages, and its share of each page it
    shares with others) in KiB; 0 once it has gone."""
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            for line in rollup:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except (OSError, ValueError):
        pass
    return 0


def command_line(pid):
    """The process's arguments; empty once it has gone."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read().decode(errors="replace").split("\0")
    except OSError:
        return []


def parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return 0


def process_kind(pid, root):
    """What a process of the session is: the program, a web engine process by its type (zygote,
    utility, ...; a renderer is forked by a zygote and keeps its arguments), or its command
    name."""
    if pid == root:
        return "program"
    kinds = [word[len("--type="):] for word in command_line(pid) if word.startswith("--type=")]
    if not kinds:
        try:
            with open(f"/proc/{pid}/comm") as comm:
                return comm.read().strip()
        except OSError:
            return "gone"
    if kinds[0] == "zygote" and "--type=zygote" in command_line(parent_of(pid)):
        return "renderer"
    return kinds[0]


def sample_memory_until(process, deadline):
    """Samples the process tree's memory until the process ends (TimeoutExpired after the
    deadline, a time.monotonic() value); returns the largest sum of the processes'
    proportional set sizes (MiB) and each process's share of it then, as [(kind, MiB)]. Summed
    so, each page in memory counts once, however many processes map it."""
    peak, parts = 0, []
    while process.poll() is None:
        if time.monotonic() > deadline:
            raise subprocess.TimeoutExpired(process.args, 0)
        sizes = [(pid, proportional_kib(pid)) for pid in process_tree(process.pid)]
        total = sum(kib for _, kib in sizes)
        if total > peak:
            peak = total
            parts = [(process_kind(pid, process.pid), kib / 1024) for pid, kib in sizes]
        time.sleep(SESSION_SAMPLE_SECONDS)
    return peak / 1024, parts


def one_session(flows, build_folder, display_name, timeout):
    """One bench_flows process through a whole session on a copy of the program folder whose
    media last a second: registration, questionnaire, program, the program played to its end,
    a practice session played to its end, a course page with music. Returns the peak of the
    processes' proportional set sizes with its parts (sample_memory_until), and each process's
    own peak resident size as {"program"|"helpers"|"whole": (MiB, note)}."""
    with tempfile.TemporaryDirectory(prefix="speed-session-") as work:
        folder = os.path.join(work, "program")
        program_folder.main(build_folder, folder)
        state_dir = os.path.join(work, "state")
        environment = startup.clean_environment(display_name, state_dir)
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            running = subprocess.Popen(
                [flows, "--folder", folder, "--runs", "1", "--session"], env=environment,
                stdin=subprocess.DEVNULL, stdout=out, stderr=err, text=True,
                start_new_session=True)
            started = time.monotonic()
            try:
                proportional, parts = sample_memory_until(running, started + timeout)
            except subprocess.TimeoutExpired as error:
                running.kill()
                running.wait()
                raise startup.MeasureError(
                    f"the whole session did not end in {timeout:g} s") from error
            out.seek(0)
            err.seek(0)
            finished = subprocess.CompletedProcess(running.args, running.returncode, out.read(),
                                                   err.read())
    memory = {}
    for line in finished.stdout.splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "memory":
            memory[words[1]] = (float(words[2]), " ".join(words[3:]))
    if finished.returncode != 0 or "whole" not in memory:
        tail = "\n".join((finished.stdout + finished.stderr).splitlines()[-20:])
        raise startup.MeasureError(f"the whole session failed ({finished.returncode}):\n{tail}")
    return proportional, parts, memory


def whole_session(flows, build_folder, display_name, timeout, sessions):
    """The whole session's peak memory, `sessions` times; prints each run and the verdict."""
    mib = 1024 * 1024 / 1e6
    print("\nWhole session (registration, questionnaire, program played to its end, a practice "
          "session,\na course page with music; one-second media), peak memory:")
    peaks = []
    for number in range(1, sessions + 1):
        proportional, parts, memory = one_session(flows, build_folder, display_name,
                                                  timeout)
        peaks.append(proportional * mib)
        print(f"\n  run {number}: in memory at the peak {proportional:8.1f} MiB = "
              f"{proportional * mib:6.1f} MB ({len(parts)} processes)")
        for kind, value in sorted(parts, key=lambda part: -part[1]):
            print(f"    {kind:<26} {value:8.1f} MiB")
        for name, label in (("program", "the program's own peak"),
                            ("helpers", "its helper processes' peaks"),
                            ("whole", "sum of the peaks")):
            value, note = memory[name]
            print(f"    {label:<26} {value:8.1f} MiB = {value * mib:6.1f} MB {note}")
    print("\n  In memory at the peak: the largest sum of the processes' proportional set sizes, "
          f"sampled every {SESSION_SAMPLE_SECONDS * 1000:g} ms\n  (a page they share counts "
          "once). The sum of each process's own peak resident size counts\n  again what they "
          "share, and peaks that came at different times: an upper bound.")
    print(f"\n  in memory at the peak, MB: min {min(peaks):.1f}, median "
          f"{statistics.median(peaks):.1f}, max {max(peaks):.1f} ({sessions} runs)")
    verdict = "met" if max(peaks) <= SESSION_MEMORY_GOAL else "NOT met"
    print(f"  goal <= {SESSION_MEMORY_GOAL} MB in memory at the peak, in every run: {verdict}")


def stats(values):
    if not values:
        return f"{'-':>8} {'-':>8} {'-':>8}"
    return (f"{min(values):8.1f} {statistics.median(values):8.1f} {max(values):8.1f}")


def report_flows(fresh, figures, notes, processes, rounds):
    print(f"\nAfter the login: {processes} processes of {rounds} rounds each, every process a "
          f"new user on an account\nwhere the program has run before")
    for note in notes:
        print(f"  {note}")
    print(f"\n  {'':<48} {'first round (new user)':>26}   {'later rounds':>26}")
    print(f"  {'':<48} {'min':>8} {'median':>8} {'max':>8}   {'min':>8} {'median':>8} {'max':>8}")
    for name, label in FLOWS:
        values = figures[name]
        print(f"  {label:<48} {stats(values['first'])}   {stats(values['later'])}  ms")
    print("\nThe first process, on an account where nothing had run (empty caches: GStreamer "
          "builds its\nplugin registry), one round:")
    for name, label in FLOWS:
        values = [ms for round_number, ms in fresh.get(name, []) if round_number == 1]
        shown = f"{values[0]:8.1f}" if values else f"{'-':>8}"
        print(f"  {label:<48} {shown}  ms")


def report_startup(commands, results, runs):
    """Each contender's times and peaks, then the program against the mock-up and the bare
    window: medians of the per-run ratios."""
    print(f"\n{runs} runs each, in turn\n")
    print(f"  {'':<8} {'min':>9} {'median':>9} {'max':>9}")
    for key, (program, title) in commands.items():
        print(f"{key}: {program}  (window \"{title}\")")
        print(startup.summary_row("shown", [t for t, _ in results[key]], "ms"))
        print(startup.summary_row("peak RSS", [m for _, m in results[key]], "MiB"))
    for other, goals in (("C", MOCKUP_GOALS), ("B", (startup.TIME_GOAL, startup.MEMORY_GOAL))):
        print(f"\nmedian of per-run ratios A/{other}")
        for index, (name, goal) in enumerate(zip(("time", "memory"), goals)):
            ratio = statistics.median(
                a[index] / b[index] for a, b in zip(results["A"], results[other]))
            verdict = "met" if ratio <= goal else "NOT met"
            print(f"  {name:<8} {ratio:6.3f}   goal <= {goal:.2f}: {verdict}")


def parse_arguments():
    parser = argparse.ArgumentParser(
        description="Start-up against a bare window, the web engine check and the waits after "
                    "the login of Pravanta, in one run.")
    parser.add_argument("--program", required=True, help="the built program")
    parser.add_argument("--bare", help="the bare window (bench_bare_window)")
    parser.add_argument("--mockup",
                        help="the login screen's controls alone (bench_login_mockup)")
    parser.add_argument("--flows", required=True, help="the flows benchmark (bench_flows)")
    parser.add_argument("--runs", type=int, default=15, help="start-up runs of each (default 15)")
    parser.add_argument("--warmup", type=int, default=1,
                        help="untimed start-up runs of each first (default 1)")
    parser.add_argument("--processes", type=int, default=5,
                        help="bench_flows processes, each a new user (default 5)")
    parser.add_argument("--rounds", type=int, default=5,
                        help="rounds of the flows in each process (default 5)")
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds to wait for a window (default 10)")
    parser.add_argument("--sessions", type=int, default=3,
                        help="runs of the whole session's memory measurement (default 3)")
    parser.add_argument("--session-only", action="store_true",
                        help="measure only the whole session's memory (no --bare, --mockup)")
    parser.add_argument("--use-display", action="store_true",
                        help="use the X server in $DISPLAY instead of starting an Xvfb")
    arguments = parser.parse_args()
    if (min(arguments.runs, arguments.processes, arguments.rounds, arguments.sessions) < 1
            or arguments.warmup < 0):
        parser.error("--runs, --processes, --rounds and --sessions must be at least 1, --warmup "
                     "at least 0")
    needed = [arguments.program, arguments.flows]
    if not arguments.session_only:
        if not (arguments.bare and arguments.mockup):
            parser.error("--bare and --mockup are needed unless --session-only")
        needed += [arguments.bare, arguments.mockup]
    for program in needed:
        if not os.access(program, os.X_OK):
            parser.error(f"{program} is not an executable file")
    if arguments.use_display and not os.environ.get("DISPLAY"):
        parser.error("--use-display needs DISPLAY to be set")
    return arguments


def machine():
    with open("/proc/loadavg", encoding="ascii") as load:
        average = " ".join(load.read().split()[:3])
    return f"{os.cpu_count()} cores, load average {average}"


def startup_and_flows(arguments, program, display_name):
    """Start-up against the bare window and the mock-up, the web engine check, and the waits
    after the login."""
    commands = {"A": (program, LOGIN_TITLE), "B": (os.path.abspath(arguments.bare), BARE_TITLE),
                "C": (os.path.abspath(arguments.mockup), MOCKUP_TITLE)}
    server = startup.connect(startup.load_xlib(), display_name, arguments.timeout)
    try:
        print("\nStart to login screen shown (A: the program, B: a bare Qt Widgets window, "
              "C: the login screen's controls alone)")
        results = {key: [] for key in commands}
        for run_number in range(arguments.warmup + arguments.runs):
            for key, (path, title) in commands.items():
                figures = startup.measure_once(server, path, title, display_name,
                                               arguments.timeout)
                if run_number >= arguments.warmup:
                    results[key].append(figures)
        report_startup(commands, results, arguments.runs)
        check_web_engine(server, program, display_name, arguments.timeout)
    finally:
        server.close()
    fresh, flows, notes = run_flows(
        os.path.abspath(arguments.flows), os.path.dirname(program), display_name,
        arguments.processes, arguments.rounds, timeout=600)
    report_flows(fresh, flows, notes, arguments.processes, arguments.rounds)


def run(arguments):
    program = os.path.abspath(arguments.program)
    print(f"Machine: {machine()}")
    xvfb = None
    if arguments.use_display:
        display_name = os.environ["DISPLAY"]
    else:
        xvfb, display_name = startup.start_xvfb()
    try:
        if not arguments.session_only:
            startup_and_flows(arguments, program, display_name)
        whole_session(os.path.abspath(arguments.flows), os.path.dirname(program), display_name,
                      900, arguments.sessions)
        print(f"\nMachine afterwards: {machine()}")
    finally:
        if xvfb is not None:
            startup.stop(xvfb)


def main():
    arguments = parse_arguments()
    try:
        run(arguments)
    except startup.MeasureError as error:
        print(f"speed benchmark: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
