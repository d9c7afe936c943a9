"""A small screen-reader's view of the program: windows, controls and actions through AT-SPI.

Everything goes through the accessibility interface, as assistive technology would use it:
controls are found by role and accessible name, pressed or toggled through their actions, and
typed into with real key presses once they hold the keyboard focus.
"""

import os
import re
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

APP_NAME = "Pravanta"
_desktop = pyatspi.Registry.getDesktop(0)


class Failure(AssertionError):
    pass


# The program's texts as its language shows them: after speak(<translation .ts>), every window,
# control and cell a step names in English is looked for under its translation.
_said = {}


def speak(ts):
    """Names are looked for as the translation in this .ts file has them."""
    for message in ElementTree.parse(ts).getroot().iter("message"):
        translation = message.find("translation")
        if translation.get("type") is None and translation.text:
            _said.setdefault(message.findtext("source"), translation.text)


def said(text):
    """The text as the program shows it in the language it speaks."""
    return _said.get(text, text) if isinstance(text, str) else text


def until(condition, what, timeout=15.0):
    """Waits until `condition()` holds; returns its value."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes under us while screens come and go
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def applications():
    """The programs on the accessibility bus now."""
    return [app for app in _desktop if app is not None]


def application():
    return next((app for app in applications() if app.name == APP_NAME), None)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def windows():
    app = application()
    return [w for w in app if w is not None and showing(w)] if app else []


def window(title, timeout=15.0):
    """The shown top-level window with this title."""
    title = said(title)
    return until(lambda: next((w for w in windows() if w.name == title), None),
                 f"window {title!r}", timeout)


def gone(title, timeout=15.0):
    title = said(title)
    until(lambda: all(w.name != title for w in windows()), f"window {title!r} to close", timeout)


def find(root, role, name=None, timeout=5.0):
    """The first showing control of this role under `root` whose accessible name is `name`
    (or passes `name` when it is a test)."""
    name = said(name)

    def named(acc):
        return name is None or (name(acc.name) if callable(name) else acc.name == name)

    def search():
        for acc in walk(root):
            if acc.getRoleName() == role and showing(acc) and named(acc):
                return acc
        return None
    return until(search, f"{role} {name!r} in {root.name!r}", timeout)


def actions(acc):
    action = acc.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def act(acc, name):
    names = actions(acc)
    if name not in names:
        raise Failure(f"{acc.getRoleName()} {acc.name!r} has no {name!r} action, only {names}")
    acc.queryAction().doAction(names.index(name))


def press(root, name):
    """Presses the showing button of that name."""
    act(find(root, "push button", name), "Press")


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def choose(root, group, option):
    """Picks an option of a named group (a panel holding radio buttons)."""
    group, option = said(group), said(option)
    button = find(find(root, "panel", group), "radio button", option)
    act(button, "Toggle")
    until(lambda: checked(button), f"{group}: {option!r} chosen")


def set_text(acc, text):
    acc.queryEditableText().setTextContents(text)
    until(lambda: acc.queryText().getText(0, -1) == text or acc.getRoleName() == "password text",
          f"{acc.name!r} to read {text!r}")


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def give_keyboard(title):
    """Gives the window with this title the X input focus, as a window manager would when a box
    over it closes or it is clicked; there is no window manager on the test's display."""
    title = said(title)
    # The title's pattern is read in a UTF-8 locale whatever the desktop's, so that a title in
    # another script matches too.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           capture_output=True, text=True,
                           env={**os.environ, "LC_ALL": "C.UTF-8"}).stdout.split()
    if not found:
        raise Failure(f"no window {title!r} to type in")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=True)


def key_in(title, *names):
    """Presses keys in the window with this title, which is given the keyboard first: the keys
    go nowhere else."""
    give_keyboard(title)
    key(*names)


def focus(acc):
    act(acc, "SetFocus")
    until(lambda: focused(acc), f"{acc.name!r} focused")


def type_keys(acc, text):
    """Gives the control the focus, then types as a user at the keyboard."""
    focus(acc)
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def tab_to(target, start, limit=40):
    """Moves the focus from `start` with Tab until it reaches `target`."""
    focus(start)
    for _ in range(limit):
        if focused(target):
            return
        key("Tab")
        time.sleep(0.1)
    raise Failure(f"Tab never reached {target.name!r}")


def labels_of(acc):
    """Names of the labels that say what a control is for (how combo boxes are named)."""
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def labelled(root, role, label):
    label = said(label)
    return until(lambda: next((a for a in walk(root) if a.getRoleName() == role and showing(a)
                               and label in labels_of(a)), None),
                 f"{role} labelled {label!r}")


def table_text(table):
    """The table's cells as rows of texts, empty rows and trailing blanks dropped."""
    grid = table.queryTable()
    rows = []
    for r in range(grid.nRows):
        cells = [grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)]
        while cells and not cells[-1].strip():
            cells.pop()
        if cells:
            rows.append(cells)
    return rows


def alert(timeout=15.0):
    """The message box on screen: (its text, the box)."""
    box = until(lambda: next((w for w in windows() if w.getRoleName() in ("alert", "dialog")), None),
                "a message box", timeout)
    texts = [a.name for a in walk(box) if a.getRoleName() == "label" and showing(a) and a.name]
    return "\n".join(texts), box


def click_in(acc, width=None):
    """Clicks with the mouse in the middle of the control (of its first `width` pixels)."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = box.x + min(box.width, width or box.width) // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def click(root, name):
    """Clicks the showing button of that name with the mouse, as a sighted user does."""
    click_in(find(root, "push button", name))


def click_cell(table, text):
    """Clicks with the mouse in the middle of the table cell that reads `text`."""
    text = said(text)
    grid = table.queryTable()
    for r in range(grid.nRows):
        for c in range(grid.nColumns):
            cell = grid.getAccessibleAt(r, c)
            if cell.name == text:
                click_in(cell, width=40)
                return
    raise Failure(f"no cell {text!r} in {table.name!r}: {table_text(table)}")


def looks_painted(acc):
    """Whether the control shows a page on the screen now, read off the X display: text and
    pictures in many colours with dark letters, not an empty or plain area."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        return False
    grab = subprocess.run(
        ["ffmpeg", "-v", "error", "-f", "x11grab", "-video_size", f"{box.width}x{box.height}",
         "-i", f"{os.environ['DISPLAY']}+{box.x},{box.y}", "-frames:v", "1",
         "-f", "rawvideo", "-pix_fmt", "gray", "-"], capture_output=True, check=True).stdout
    dark = sum(1 for level in grab if level < 100)
    return len(set(grab)) > 32 and dark > len(grab) // 300


def painted(acc, what, timeout=60.0):
    """Waits until the control shows a painted page."""
    until(lambda: looks_painted(acc), what + " painted", timeout)
