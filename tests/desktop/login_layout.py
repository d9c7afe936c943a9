"""Reads where the login screen of the running program puts its button column.

    login_layout.py <program> <work folder> design|large-fonts

The column of OK, Edit and Play stands at 8970 twips in the design layout and at 8650.895 twips
in the large-font layout. It is measured against New User at 5400 twips, so that the check holds
whatever the scale the desktop gives the program.
"""

import os
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

COLUMN = {"design": 8970, "large-fonts": 8650.895}
NEW_USER = 5400


def left(acc):
    import pyatspi
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def main(program, work, layout):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(0.5)
    from atspi import find, window

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG="C.UTF-8")
    log = open(Path(work) / f"program-{layout}.log", "w")
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT,
                               start_new_session=True)
    try:
        login = window("Pravanta(Login)", timeout=30)
        origin = left(login)
        column = {name: left(find(login, "push button", name)) - origin
                  for name in ("OK", "Edit", "Play")}
        new_user = left(find(login, "push button", "New User Registration Form")) - origin
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        bus.terminate()

    if len(set(column.values())) != 1:
        sys.exit(f"{layout}: OK, Edit and Play are not in one column: {column}")
    measured = column["OK"] / new_user
    expected = COLUMN[layout] / NEW_USER
    print(f"{layout}: button column at {measured:.4f} of New User's left, expected {expected:.4f}")
    # One pixel either way at any scale the desktop may give.
    if abs(measured - expected) > 2 / new_user:
        sys.exit(f"{layout}: the login screen does not show its {layout} layout")


if __name__ == "__main__":
    main(*sys.argv[1:])
