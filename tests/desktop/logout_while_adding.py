"""The desktop's logout while the login screen adds a user from a file.

    logout_while_adding.py <program> SIGTERM|SIGHUP|SIGINT

Run in a desktop session of its own with a screen reader's accessibility bus (see
tests/support/desktop-session). A user file with ten years of practice is chosen with Add from
file; while "Adding the practice journal of MEERA..." shows, the program gets the signal. It must
end by itself, with status 0, and keep nothing of the file: no user added, no journal left for a
later start to play back.
"""

import json
import os
import signal
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

# Forty practices a day for ten years: the longest journal a user file holds.
ENTRIES = 40 * 3653
# SQLite's rollback journal begins with these bytes while it belongs to a write.
JOURNAL_HEADER = bytes.fromhex("d9d505f920a163d7")


def user_file(path):
    """A user file as another computer's program saved it, for MEERA (password "old store pw")."""
    journal = [{"kind": "relief", "item": "RH-10",
                "startedAt": time.strftime("%Y-%m-%dT%H:%M:%S",
                                           time.gmtime(1_600_000_000 + 2160 * n)),
                "seconds": 600, "outcome": "ended"} for n in range(ENTRIES)]
    user = {"userNo": 0, "userName": "MEERA", "firstName": "MEERA", "lastName": "IYER",
            "registeredOn": "2026-12-01", "birthDate": "4/7/1980", "gender": "2",
            "vehicle": "3", "workingPosition": "1", "travelTime": 2, "pollution": True,
            "exercise": None, "mentalStrain": "2", "bgMusic": True, "bgMusicClip": "",
            "bgMusicClipName": "\\YoganidraBgMusic.wav"}
    Path(path).write_text(json.dumps({
        "format": "Pravanta user", "version": 1, "user": user,
        "passwordHash": "$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                        "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ",
        "program": {"createdOn": "12/1/2026", "levels": [200] * 19, "answers": [4] * 16},
        "journal": journal, "preferences": {}}))


def main(program, signal_name):
    from atspi import find, press, set_text, until, window, windows

    home = Path.home()
    chosen = home / "meera.json"
    user_file(chosen)
    log_file = Path(f"program-{signal_name}.log")
    log = open(log_file, "w")
    process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                               start_new_session=True)
    try:
        press(window("Pravanta(Login)", timeout=30), "Add from file")
        dialog = window("Add a user from a file")
        set_text(find(dialog, "text", "File name:"), str(chosen))
        press(dialog, "Open")
        # The progress box has the dialog's title and reads how far the adding has come.
        until(lambda: any(w.name == "Add a user from a file" and
                          any(c.getRoleName() == "progress bar" for c in w)
                          for w in windows()),
              "the progress of the adding", timeout=60)
        process.send_signal(getattr(signal, signal_name))
        status = process.wait(timeout=20)
    except Exception:
        print(f"--- what the program said:\n{log_file.read_text(errors='replace')}",
              file=sys.stderr)
        raise
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    if status != 0:
        sys.exit(f"{signal_name} while adding: the program ended with {status}\n"
                 f"{log_file.read_text(errors='replace')}")
    store = home / ".local/share/Pravanta/users.sqlite"
    journal = Path(f"{store}-journal")
    if journal.exists() and journal.read_bytes()[:8] == JOURNAL_HEADER:
        sys.exit(f"{signal_name} while adding: the store was left in the middle of a write")
    users = [row[0] for row in sqlite3.connect(store).execute("select UserName from Users")]
    if users:
        sys.exit(f"{signal_name} while adding: the store kept {users}")
    print(f"{signal_name} while adding: ended with 0, nothing kept")


if __name__ == "__main__":
    main(*sys.argv[1:3])
