"""Starts the program while another program holds its users' store, then three more copies
with a user to choose, as a reminder's "Start Pravanta" does.

    held_store_start.py <program>

Run in a desktop session of its own with a screen reader's accessibility bus.

The first copy says once that the store is in use and waits at Retry. Each later copy hands
its user to the first and ends, well, also while the first waits on the store after a Retry: no
second copy runs, and no second question is stacked on the first. Once the store is free, Retry
leads to the login screen.
"""

import os
import signal
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

IN_USE = "The list of registered users is in use by another program."


def main(program):
    from atspi import Failure, alert, applications, press, window, windows

    data = Path.home() / ".local" / "share" / "Pravanta"
    data.mkdir(parents=True)
    holder = sqlite3.connect(data / "users.sqlite", isolation_level=None)
    holder.execute("BEGIN EXCLUSIVE")

    log_file = Path("program-held-store.log")
    log = open(log_file, "w")
    first = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                             start_new_session=True)
    try:
        text, box = alert(timeout=40)
        if not text.startswith(IN_USE):
            raise Failure(f"expected the store to be told in use, not {text!r}")
        def hand_over(copy):
            began = time.monotonic()
            try:
                handed = subprocess.run([program, "--user=ASHA"], capture_output=True, text=True,
                                        timeout=30)
            except subprocess.TimeoutExpired:
                raise Failure(f"copy {copy} did not end: it runs beside the first")
            took = time.monotonic() - began
            if handed.returncode != 0:
                raise Failure(f"copy {copy} ended with {handed.returncode}: {handed.stderr}")
            print(f"copy {copy} handed its user over and ended after {took:.2f} s")
            copies = [app for app in applications() if app.name == "Pravanta"]
            if len(copies) != 1:
                raise Failure(f"{len(copies)} copies of the program are running")

        def one_question():
            # A question the hand-overs stacked would be up by now.
            time.sleep(2)
            boxes = [w for w in windows() if w.getRoleName() in ("alert", "dialog")]
            if len(boxes) != 1:
                raise Failure(f"{len(boxes)} questions are up, not one")
            return boxes[0]

        # While the first copy asks.
        hand_over(2)
        hand_over(3)
        box = one_question()
        # While it waits on the store again after Retry, not answering for a few seconds.
        press(box, "Retry")
        time.sleep(1)
        hand_over(4)
        box = one_question()

        holder.execute("ROLLBACK")
        holder.close()
        press(box, "Retry")
        window("Pravanta(Login)", timeout=30)
    except Exception:
        said = log_file.read_text(errors="replace")
        print(f"--- what the program said:\n{said}", file=sys.stderr)
        raise
    finally:
        os.killpg(first.pid, signal.SIGKILL)
        first.wait()
    print("one copy ran, asked once, and went on to the login screen once the store was free")


if __name__ == "__main__":
    main(*sys.argv[1:])
