"""The first course page, shown as a new user first meets it, under the settings a desktop of
one's own may have: Qt's default logging, all of Qt's logging on, and the web engine's GPU off.

    first_page.py <program>

Run in a desktop session of its own with a screen reader's accessibility bus (see `run`). Each
time the program starts afresh; New User, I Agree and the registration screen's Credits lead to
the home screen, which must show the credits page; Exit must then end the program well.
"""

import os
import signal
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

VARIANTS = {
    "default logging": {},
    "all logging on": {"QT_LOGGING_RULES": "*=true"},
    "GPU off": {"QTWEBENGINE_CHROMIUM_FLAGS": "--disable-gpu"},
}


def environment(changes):
    env = dict(os.environ)
    for name, value in changes.items():
        # The session's own flags (--no-sandbox as root) stay.
        env[name] = " ".join(filter(None, (env.get(name), value))) if name.startswith(
            "QTWEBENGINE") else value
    return env


def first_page(program, variant):
    from atspi import find, painted, press, window

    log_file = Path(f"first-page-{variant.replace(' ', '-')}.log")
    with open(log_file, "w") as log:
        process = subprocess.Popen([program], env=environment(VARIANTS[variant]), stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
    try:
        press(window("Pravanta(Login)", timeout=30), "New User Registration Form")
        press(window("Disclaimer "), "I   Agree")
        press(window("Quick Tour Request"), "Click Here For User Registration.")
        press(window(" General Details"), "Credits")
        home = window("Welcome", timeout=30)
        painted(find(home, "filler", "Course pages", timeout=30), "the credits page")
        press(home, "Exit")
        status = process.wait(timeout=30)
        if status != 0:
            raise AssertionError(f"{variant}: the program ended with {status}")
        print(f"{variant}: the first course page was shown and the program ended well")
    except Exception:
        lines = log_file.read_text(errors="replace").splitlines()
        print(f"--- {variant}: the last lines the program said:", *lines[-40:], sep="\n",
              file=sys.stderr)
        if process.poll() is not None:
            print(f"--- {variant}: the program ended with {process.returncode}", file=sys.stderr)
        raise
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def main(program):
    for variant in VARIANTS:
        first_page(program, variant)


if __name__ == "__main__":
    main(sys.argv[1])
