"""A work break's "Start" end to end: the background mode offers the office session through the
desktop's notification server, the person presses "Start", and the program plays it for that
user, with the feeling question beside the heading, into the user's journal; the user's record of
breaks gains the offer and its taking.

    work_break.py <program> <work folder>

Run inside a desktop session of its own with a screen reader's accessibility bus (see `run`).
The notification server is a stand-in on the session bus that presses "Start" on the break it
is shown. With no copy of the program running, "Start" starts one that plays the break and then
shows the login with nobody logged in; with a copy running at the login, a second start hands
the break over to it (as "Start" does then); a user the store does not know is refused with a
message, and the copy goes on.
"""

import datetime
import os
import signal
import sqlite3
import subprocess
import sys
import threading
from pathlib import Path

from gi.repository import Gio, GLib

from atspi import Failure, act, alert, application, find, gone, press, until, window
from flow_steps import rate_beside_heading

PREVENTION = "Office - Prevention 15 Minutes (Audio Only)"
RELIEF = "Office - Relief in 5 Minutes (Audio Only)"
EXIT = "Click Here To Exit From Asana Video."
PLAYING = "org.pravanta.Pravanta.Playing"

SERVER = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>
"""


class NotificationServer:
    """The desktop's notification server: keeps what it shows, and presses "Start" on a break."""

    def __init__(self):
        self.shown = []
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        info = Gio.DBusNodeInfo.new_for_xml(SERVER).interfaces[0]
        self.bus.register_object("/org/freedesktop/Notifications", info, self._call)
        self.owned = threading.Event()
        Gio.bus_own_name_on_connection(self.bus, "org.freedesktop.Notifications",
                                       Gio.BusNameOwnerFlags.NONE,
                                       lambda *_: self.owned.set(), None)
        self.loop = GLib.MainLoop()
        threading.Thread(target=self.loop.run, daemon=True).start()
        if not self.owned.wait(10):
            raise Failure("the stand-in notification server did not get its name")

    def _call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "Notify":
            summary, body, actions = parameters[3], parameters[4], parameters[5]
            self.shown.append((summary, body, list(actions)))
            number = len(self.shown)
            invocation.return_value(GLib.Variant("(u)", (number,)))
            if "start" in actions[::2]:
                GLib.timeout_add(300, self._start, connection, sender, number)
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "test", "1", "1.2")))
        else:
            invocation.return_value(None)

    def _start(self, connection, sender, number):
        connection.emit_signal(sender, "/org/freedesktop/Notifications",
                               "org.freedesktop.Notifications", "ActionInvoked",
                               GLib.Variant("(us)", (number, "start")))
        return False


def playing_name_held():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    answer = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (PLAYING,)),
                           GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000, None)
    return answer.unpack()[0]


def store_path():
    data = os.environ.get("XDG_DATA_HOME") or str(Path.home() / ".local/share")
    return Path(data) / "Pravanta" / "users.sqlite"


def make_store(fixture):
    """ASHA of the store fixture, her work breaks on every day in hours around now, with the
    office prevention session due a minute ago and her reminders off."""
    path = store_path()
    path.parent.mkdir(parents=True, exist_ok=True)
    now = datetime.datetime.now()
    at = lambda delta: (now + delta).strftime("%H:%M:%S")
    with sqlite3.connect(path) as db:
        db.executescript(Path(fixture).read_text())
        db.execute("update Reminders set RemindersOn='False'")
        db.execute("update WorkBreaks set BreaksOn='True', Days=127, FromTime=?, UntilTime=?, "
                   "PreventionMinutes=15, PreventionAt=? where UserName='ASHA'",
                   (at(datetime.timedelta(hours=-1)), at(datetime.timedelta(hours=2)),
                    at(datetime.timedelta(minutes=-1))))
    return path


def journal_holds(path, item):
    """The journal's newest entry of `item` for ASHA: (kind, rating before)."""
    with sqlite3.connect(path) as db:
        return db.execute("select Kind, FeelBefore from Journal where UserName='ASHA' and Item=? "
                          "order by EntryNo desc limit 1", (item,)).fetchone()


def breaks_noted(path):
    """The kinds of ASHA's record of breaks, oldest first."""
    with sqlite3.connect(path) as db:
        return [kind for (kind,) in db.execute(
            "select Kind from BreakEvents where UserName='ASHA' order by EventNo")]


def plays_for_asha(heading):
    """The player on `heading`, its feeling question beside the heading answered 4, then left
    with its Exit: back at the login, nobody logged in."""
    player = window("Asana Video", timeout=30)
    find(player, "label", lambda name: heading in name, timeout=15)
    until(playing_name_held, "the playing copy to hold its name on the bus")
    rate_beside_heading(player, "4")
    press(player, EXIT)
    gone("Asana Video")
    window("Pravanta(Login)", timeout=30)
    until(lambda: not playing_name_held(), "the copy to let go of its name once the player closed")


def main(program, work):
    fixture = Path(__file__).resolve().parent.parent / "store/fixtures/users-version-6.sql"
    path = make_store(fixture)
    noted_before = breaks_noted(path)
    server = NotificationServer()
    log = open(Path(work) / "work-break.log", "w")
    background = subprocess.Popen([program, "--reminders"], stdout=log, stderr=subprocess.STDOUT,
                                  start_new_session=True)
    try:
        until(lambda: server.shown, "the break's notification", timeout=30)
        summary, body, actions = server.shown[0]
        if summary != "Time for a 15-minute break, ASHA" or not body.startswith(PREVENTION):
            raise Failure(f"the break was offered as {summary!r} / {body!r}")
        if actions != ["start", "Start", "later", "In 10 minutes", "skip", "Skip"]:
            raise Failure(f"the break offers {actions}")
        # "Start" with no copy running: the copy it starts plays the break.
        plays_for_asha(PREVENTION)
        kept = journal_holds(path, PREVENTION)
        if kept != ("prevention", 4):
            raise Failure(f"ASHA's journal holds {kept} for the break")
        noted = breaks_noted(path)[len(noted_before):]
        if noted != ["offered", "taken"]:
            raise Failure(f"ASHA's record of breaks gained {noted}")

        # A copy running at the login takes the break over from the copy "Start" starts.
        handed = subprocess.run([program, "--user=ASHA", f"--play={RELIEF}"], timeout=30,
                                capture_output=True, text=True)
        if handed.returncode != 0:
            raise Failure(f"the copy handing over ended with {handed.returncode}: "
                          f"{handed.stderr}")
        plays_for_asha(RELIEF)
        kept = journal_holds(path, RELIEF)
        if kept != ("relief", 4):
            raise Failure(f"ASHA's journal holds {kept} for the break handed over")

        # A user the store does not know: refused, and the copy goes on at the login.
        refused = subprocess.run([program, "--user=x' OR '1'='1", f"--play={RELIEF}"],
                                 timeout=30, capture_output=True, text=True)
        if refused.returncode != 0:
            raise Failure(f"the copy handing over ended with {refused.returncode}")
        text, box = alert()
        if text != "There is no user called \"x' OR '1'='1\".":
            raise Failure(f"an unknown user was told {text!r}")
        press(box, "OK")
        window("Pravanta(Login)")
        # Only the break's first offer came: the one taken.
        if len(server.shown) != 1:
            raise Failure(f"offered {len(server.shown)} times: {server.shown}")
    finally:
        # The copy "Start" started, as the desktop's logout ends it; then the background mode.
        running = application()
        if running is not None:
            os.kill(running.get_process_id(), signal.SIGTERM)
        if background.poll() is None:
            os.killpg(background.pid, signal.SIGTERM)
            background.wait(timeout=10)
    print("work break started from its notification, played and kept")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
