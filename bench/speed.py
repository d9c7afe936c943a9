#!/usr/bin/python3
"""Speed of Pravanta, in one run, each figure beside its goal.

1. Start to the splash and to the login screen painted, and peak memory at the login: the program
   (A) against a bare Qt Widgets window painting the splash picture (B) and a mock-up that shows
   the same splash, then the login screen's own controls (C), in turn on a private Xvfb
   (startup.py's measurement; goals: login <= 1.15x C in time and <= 1.10x in memory, splash
   <= 1.20x B; the login against B is printed too).
2. The web engine waits for the home screen: the program is started to its login screen and left
   there a moment; then it must have no QtWebEngineProcess child and no libQt6WebEngineCore
   mapped (/proc/PID/maps). The other plugins' libraries are listed too.
3. The waits after the login, from bench_flows on the same display: the questionnaire's save to
   the program screen painted and to the home screen's first course page painted, Play to sound,
   a schedule click to the course page shown. Each bench_flows process is a new user: its first
   round meets the web engine and the media player starting, its later rounds find everything
   running. The processes share one account (HOME and XDG folders); the first of them, on that
   account while still empty, is reported apart, since it also pays for the caches the libraries
   build once per account. After each of the others, bench_web_page shows the same first page
   in a web view of its own on that account (goal: the program <= 1.2x it); a second page, the
   schedule click, <= 150 ms.
4. The journal (bench_journal: the progress screen, "Save my data..." and "Add from file" on
   about 15,000 entries over five years) and the background reminders (bench_reminders: peak
   memory <= 20 MB, no processor time while waiting).
5. Peak memory of a whole session (registration to a course page with music, the program and a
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
SPLASH_MOCKUP_TITLE = "Splash mock-up"
SPLASH_TITLE = "Pravanta"
# The login against the mock-up that shows the same splash, then the login's own controls: time
# and memory.
MOCKUP_GOALS = (1.15, 1.10)
# The splash against a bare window painting the same picture: time.
SPLASH_GOAL = 1.20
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
    ("save_to_home_complete", "questionnaire Save -> browser and music made"),
    ("save_to_page_loaded", "questionnaire Save -> first course page loaded"),
    ("save_to_page_painted", "questionnaire Save -> first course page painted"),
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


def failure(what, finished):
    """The error for a benchmark program that failed, with the end of what it printed."""
    tail = "\n".join((finished.stdout + finished.stderr).splitlines()[-20:])
    return startup.MeasureError(f"{what} failed ({finished.returncode}):\n{tail}")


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
        elif line.startswith("first course page ") and len(words) == 6:
            figures["first page"] = words[3:]
        elif line.startswith(("platform ", "web engine mapped", "schedule cell",
                              "course page painted", "the browser was not")):
            notes.add(line.replace(program_folder, "<program folder>"))
    if finished.returncode != 0:
        raise failure("bench_flows", finished)
    return figures, notes


def run_web_page(web_page, program_folder, page, environment, timeout):
    """One start of the contender for the first course page; returns its figures in ms."""
    try:
        finished = subprocess.run(
            [web_page, program_folder, *page], env=environment, stdin=subprocess.DEVNULL,
            capture_output=True, text=True, timeout=timeout, start_new_session=True)
    except subprocess.TimeoutExpired as error:
        raise startup.MeasureError(f"bench_web_page did not finish in {timeout:g} s") from error
    figures = {}
    for line in finished.stdout.splitlines():
        words = line.split()
        if len(words) == 4 and words[0] == "figure":
            figures[words[1]] = float(words[3])
    if finished.returncode != 0 or "page_painted" not in figures:
        raise failure("bench_web_page", finished)
    return figures


def run_flows(flows, web_page, program_folder, display_name, processes, rounds, timeout):
    """Runs bench_flows: once on an account where nothing has run (empty caches), then
    `processes` times on that account, each process a new user of the program; after each of
    those, the contender for the first course page on the same account, showing the page the
    program showed.

    Returns the empty-cache process's figures, the others' as
    {figure: {"first": [...], "later": [...]}}, the contender's as {figure: [...]}, and the
    notes."""
    with tempfile.TemporaryDirectory(prefix="speed-bench-") as state_dir:
        environment = startup.clean_environment(display_name, state_dir)
        fresh, notes = run_flows_once(flows, program_folder, environment, 1, timeout)
        page = fresh.pop("first page", None)
        if not page:
            raise startup.MeasureError("bench_flows did not say which course page it showed first")
        notes.add("first course page " + " ".join(page).replace(program_folder,
                                                                 "<program folder>"))
        figures = {name: {"first": [], "later": []} for name, _ in FLOWS}
        contender = {"page_loaded": [], "page_painted": []}
        for _ in range(processes):
            taken, more_notes = run_flows_once(flows, program_folder, environment, rounds, timeout)
            notes |= more_notes
            taken.pop("first page", None)
            for name, values in taken.items():
                for round_number, ms in values:
                    if name in figures:
                        kind = "first" if round_number == 1 else "later"
                        figures[name][kind].append(ms)
            for name, ms in run_web_page(web_page, program_folder, page, environment,
                                         timeout).items():
                contender.setdefault(name, []).append(ms)
    return fresh, figures, contender, sorted(notes)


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
        raise failure("the whole session", finished)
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


# The home screen's first course page against a web view showing the same page, and a second
# page (a schedule click).
FIRST_PAGE_GOAL = 1.2
SECOND_PAGE_GOAL_MS = 150


def report_pages(figures, contender, processes):
    """The first course page after the questionnaire's Save against the contender, and the
    second page."""
    program = figures["save_to_page_painted"]["first"]
    print(f"\nThe first course page ({processes} starts of each, in turn, on one account)")
    print(f"  {'':<58} {'min':>8} {'median':>8} {'max':>8}")
    for label, values in (
            ("program: Save -> first course page loaded",
             figures["save_to_page_loaded"]["first"]),
            ("program: Save -> first course page painted", program),
            ("contender: browser made -> the page loaded", contender["page_loaded"]),
            ("contender: browser made -> the page painted", contender["page_painted"])):
        print(f"  {label:<58} {stats(values)}  ms")
    ratio = statistics.median(program) / statistics.median(contender["page_painted"])
    print(f"  {'painted, program/contender, ratio of the medians':<58} {ratio:8.3f}"
          f"{against_goal(ratio, FIRST_PAGE_GOAL)}")
    second = figures["schedule_to_painted"]["first"] + figures["schedule_to_painted"]["later"]
    met = statistics.median(second) <= SECOND_PAGE_GOAL_MS
    print("\nA second page: schedule click -> course page painted, every round")
    print(f"  {'':<58} {stats(second)}  ms   goal median <= {SECOND_PAGE_GOAL_MS} ms: "
          f"{'met' if met else 'NOT met'}")


# The background reminders: peak memory (MB) and processor time while waiting (clock ticks).
REMINDER_MEMORY_GOAL = 20
REMINDER_TICKS_GOAL = 0
# How long the reminders' waiting is watched (s).
REMINDER_SECONDS = 60


def journal_figures(journal, fixture, program_folder, display_name):
    """bench_journal on the display, as a desktop session runs the program, its store on the
    disk of the program folder: its lines with their goals."""
    with tempfile.TemporaryDirectory(prefix="speed-journal-") as state_dir:
        environment = startup.clean_environment(display_name, state_dir)
        finished = subprocess.run([journal, fixture], cwd=program_folder, env=environment,
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                  timeout=900, start_new_session=True)
    if finished.returncode != 0:
        raise failure("bench_journal", finished)
    print("\nThe practice journal (a real store file; the journal made by journal_fixture.py)")
    for line in finished.stdout.splitlines():
        print(f"  {line}")


def reminder_figures(reminders, program, seconds):
    """bench_reminders: the background reminders' peak memory and processor time waiting."""
    finished = subprocess.run([reminders, program, str(seconds)], stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=seconds + 120,
                              start_new_session=True)
    peak_kb = ticks = None
    for line in finished.stdout.splitlines():
        words = line.split()
        if line.startswith("peak memory (VmHWM):"):
            peak_kb = int(words[3])
        elif line.startswith("processor time while waiting"):
            ticks = int(words[6])
    if finished.returncode != 0 or peak_kb is None or ticks is None:
        raise failure("bench_reminders", finished)
    peak_mb = peak_kb * 1024 / 1e6
    print(f"\nThe background reminders (pravanta --reminders, one reminder sent, then {seconds} s "
          "of waiting)")
    met = peak_mb <= REMINDER_MEMORY_GOAL
    print(f"  peak memory {peak_mb:6.1f} MB   goal <= {REMINDER_MEMORY_GOAL} MB: "
          f"{'met' if met else 'NOT met'}")
    met = ticks <= REMINDER_TICKS_GOAL
    print(f"  processor time while waiting {ticks} clock ticks   goal {REMINDER_TICKS_GOAL}: "
          f"{'met' if met else 'NOT met'}")


def against_goal(ratio, goal):
    """A ratio's goal, whether it is met, and the room left where it is."""
    if ratio <= goal:
        return f"   goal <= {goal:.2f}: met, {(goal / ratio - 1) * 100:.0f}% to spare"
    return f"   goal <= {goal:.2f}: NOT met"


def ratio_line(name, ratios, goal):
    """The median of per-run ratios with its goal."""
    ratio = statistics.median(ratios)
    return f"  {name:<44} {ratio:6.3f}{against_goal(ratio, goal)}"


def report_startup(commands, results, runs):
    """Each contender's times and peaks, then the program against the mock-up and the bare
    window: medians of the per-run ratios."""
    print(f"\n{runs} runs each, in turn\n")
    print(f"  {'':<16} {'min':>9} {'median':>9} {'max':>9}")
    for key, (program, title, first) in commands.items():
        shown = f"windows \"{first}\" then \"{title}\"" if first else f"window \"{title}\""
        print(f"{key}: {program}  ({shown})")
        if first:
            print(startup.summary_row("splash painted", [r[0] for r in results[key]], "ms"))
        print(startup.summary_row("login painted" if first else "painted",
                                  [r[-2] for r in results[key]], "ms"))
        print(startup.summary_row("peak RSS", [r[-1] for r in results[key]], "MiB"))
    a, b, c = results["A"], results["B"], results["C"]
    print("\nmedians of per-run ratios")
    print(ratio_line("login painted, time, A/C", [x[1] / y[1] for x, y in zip(a, c)],
                     MOCKUP_GOALS[0]))
    print(ratio_line("login painted, peak memory, A/C", [x[2] / y[2] for x, y in zip(a, c)],
                     MOCKUP_GOALS[1]))
    print(ratio_line("splash painted, time, A/B", [x[0] / y[0] for x, y in zip(a, b)],
                     SPLASH_GOAL))
    print("  the earlier yardstick, the bare window:")
    print(ratio_line("login painted, time, A/B", [x[1] / y[0] for x, y in zip(a, b)],
                     startup.TIME_GOAL))
    print(ratio_line("login painted, peak memory, A/B", [x[2] / y[1] for x, y in zip(a, b)],
                     startup.MEMORY_GOAL))
    print(f"  {'splash painted, time, A/C (no goal)':<44} "
          f"{statistics.median(x[0] / y[0] for x, y in zip(a, c)):6.3f}")


def parse_arguments():
    parser = argparse.ArgumentParser(
        description="Every speed and memory figure of Pravanta beside its goal, in one run.")
    parser.add_argument("--program", required=True, help="the built program")
    parser.add_argument("--bare", help="the bare window (bench_bare_window)")
    parser.add_argument("--mockup",
                        help="the login screen's controls alone (bench_login_mockup)")
    parser.add_argument("--flows", required=True, help="the flows benchmark (bench_flows)")
    parser.add_argument("--web-page",
                        help="the contender for the first course page (bench_web_page)")
    parser.add_argument("--journal", help="the journal benchmark (bench_journal)")
    parser.add_argument("--journal-fixture", help="its journal maker (journal_fixture.py)")
    parser.add_argument("--reminders", help="the reminders benchmark (bench_reminders)")
    parser.add_argument("--runs", type=int, default=15, help="start-up runs of each (default 15)")
    parser.add_argument("--warmup", type=int, default=1,
                        help="untimed start-up runs of each first (default 1)")
    parser.add_argument("--processes", type=int, default=12,
                        help="bench_flows processes, each a new user (default 12)")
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
        others = (arguments.bare, arguments.mockup, arguments.web_page, arguments.journal,
                  arguments.reminders)
        if not all(others) or not arguments.journal_fixture:
            parser.error("--bare, --mockup, --web-page, --journal, --journal-fixture and "
                         "--reminders are needed unless --session-only")
        needed += others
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
    commands = {"A": (program, LOGIN_TITLE, SPLASH_TITLE),
                "B": (os.path.abspath(arguments.bare), BARE_TITLE, None),
                "C": (os.path.abspath(arguments.mockup), MOCKUP_TITLE, SPLASH_MOCKUP_TITLE)}
    server = startup.connect(startup.load_xlib(), display_name, arguments.timeout)
    watch = startup.PaintWatch(server)
    try:
        print("\nStart to splash and login screen painted (A: the program, B: a bare Qt Widgets "
              "window painting\nthe splash picture, C: a mock-up showing the same splash, then "
              "the login screen's controls alone)")
        results = {key: [] for key in commands}
        for run_number in range(arguments.warmup + arguments.runs):
            for key, (path, title, first) in commands.items():
                figures = startup.measure_once(watch, path, title, display_name,
                                               arguments.timeout, first)
                if run_number >= arguments.warmup:
                    results[key].append(figures)
        report_startup(commands, results, arguments.runs)
        check_web_engine(server, program, display_name, arguments.timeout)
    finally:
        server.close()
    fresh, flows, contender, notes = run_flows(
        os.path.abspath(arguments.flows), os.path.abspath(arguments.web_page),
        os.path.dirname(program), display_name, arguments.processes, arguments.rounds,
        timeout=600)
    report_flows(fresh, flows, notes, arguments.processes, arguments.rounds)
    report_pages(flows, contender, arguments.processes)
    journal_figures(os.path.abspath(arguments.journal), os.path.abspath(arguments.journal_fixture),
                    os.path.dirname(program), display_name)
    reminder_figures(os.path.abspath(arguments.reminders), program, REMINDER_SECONDS)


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
