"""Reads where the login screen of the running program puts its button column.

    login_layout.py <program> design|large-fonts|large-fonts-small-display

Run in a desktop session of its own with a screen reader's accessibility bus (see `run`).

The column of OK, Edit and Play stands at 8970 twips in the design layout and at 8650.895 twips
in the large-font layout. It is measured against New User, at 5400 twips, or at 5000 where the
small-display rule has moved every control 400 twips to the left (a display 7200 twips high: 800
x 600 pixels at 120 dpi), so that the check holds whatever the scale the desktop gives the
program. On that display the program first warns that the display is small.
"""

import os
import signal
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

# The button column and New User's left, in twips, for each layout.
LAYOUTS = {
    "design": (8970, 5400),
    "large-fonts": (8650.895, 5400),
    "large-fonts-small-display": (8650.895, 5000),
}
SMALL_DISPLAY = "You may not be able to see Pravanta properly unless you set the resolution to"


def left(acc):
    import pyatspi
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def main(program, layout):
    from atspi import alert, find, press, window

    log_file = Path(f"program-{layout}.log")
    log = open(log_file, "w")
    process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                               start_new_session=True)
    try:
        if layout.endswith("small-display"):
            text, box = alert(timeout=30)
            if not text.startswith(SMALL_DISPLAY):
                sys.exit(f"{layout}: expected the small-display warning, not {text!r}")
            press(box, "OK")
        login = window("Pravanta(Login)", timeout=30)
        origin = left(login)
        column = {name: left(find(login, "push button", name)) - origin
                  for name in ("OK", "Edit", "Play")}
        new_user = left(find(login, "push button", "New User Registration Form")) - origin
    except Exception:
        said = log_file.read_text(errors="replace")
        print(f"--- what the program said:\n{said}", file=sys.stderr)
        raise
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()

    if len(set(column.values())) != 1:
        sys.exit(f"{layout}: OK, Edit and Play are not in one column: {column}")
    measured = column["OK"] / new_user
    expected = LAYOUTS[layout][0] / LAYOUTS[layout][1]
    print(f"{layout}: button column at {measured:.4f} of New User's left, expected {expected:.4f}")
    # One pixel either way at any scale the desktop may give.
    if abs(measured - expected) > 2 / new_user:
        sys.exit(f"{layout}: the login screen does not show its {layout} layout")


if __name__ == "__main__":
    main(*sys.argv[1:])
