"""The steps of the end-to-end flows, each as the user takes it through a screen reader."""

import os
import re
import subprocess
import time
from pathlib import Path

from atspi import (Failure, act, alert, applications, choose, click,
                   click_cell, find, focus, focused, give_keyboard, gone, key, key_in, labelled,
                   painted, press, said, set_text, showing, speak, tab_to, table_text, type_keys,
                   until, window, windows)


def check_login_screen():
    login = window("Pravanta(Login)", timeout=30)
    for name in ("OK", "Edit", "Play", "New User Registration Form", "Pravanta Tour", "Exit"):
        find(login, "push button", name)
    return login


def enter_on(title, name):
    """Gives the button of that name on the window with this title the keyboard, and presses it
    with Enter, as a user at the keyboard does."""
    button = find(window(title), "push button", name)
    give_keyboard(title)
    focus(button)
    key("Return")


TOUR_QUESTION = "Would you like to watch the Quick Tour of Pravanta before you register?"


def register_new_user(user):
    """From the login to the registration by keyboard alone (the tour request asking its
    question), then the registration through the screen reader."""
    first, last, name, password = user
    enter_on("Pravanta(Login)", "New User Registration Form")
    enter_on("Disclaimer ", "I   Agree")
    request = window("Quick Tour Request")
    if request.description != said(TOUR_QUESTION):
        raise Failure(f"the tour request asks {request.description!r}")
    enter_on("Quick Tour Request", "Click Here For User Registration.")
    form = window(" General Details")
    type_keys(find(form, "text", "First Name"), first)
    type_keys(find(form, "text", "Last Name"), last)
    type_keys(find(form, "text", "User Name"), name)
    type_keys(find(form, "password text", "Password"), password)
    for label, value in (("Birth month", "5"), ("Birth day", "17"), ("Birth year", "1990")):
        combo = labelled(form, "combo box", label)
        entry = next(c for c in combo if c.getRoleName() == "text")
        set_text(entry, value)
    for group, option in (("Gender", "F"), ("Pollution", "No"), ("Exercise", "Yes"),
                          ("Working Position", "Sitting"), ("Vehicle", "4-Wheeler"),
                          ("Daily Travel Time", "@ 1.5 Hr"), ("Mental Strain", "Often")):
        choose(form, group, option)
    press(form, "Click Here For Medical Form.")


ANSWERS = (
    (" 1. Become angry?", "Sometimes"), (" 2. Have fear in mind?", "Never"),
    (" 3. Shout unnecessarily?", "Never"), (" 4. Blame others?", "Sometimes"),
    (" 5. Feel tired?", "Always"), (" 6. Feel uneasy?", "Sometimes"),
    (" 7. Concentrate?", "Normal"), (" 8. Memorize?", "Poor"), (" 9. Have Sound Sleep?", "Always"),
    (" 10. Have Dreams in sleep?", "Sometimes"), (" 12. Have Headache?", "Never"),
    (" 13. Have Hypertension?", "Never"), (" 14. Any Surgery?", "Before 6 months or no surgery"),
    (" 15. Heart Problem?", "No"), (" 16. Daily Schedule", "Normal"),
)


def answer_questionnaire():
    questions = window("Medical Details")
    # Question 11 through its detail form: the backache is graded there.
    press(questions, "Backache details")
    details = window("Backache Details")
    type_keys(find(details, "text", "Pain severity, 0 to 100"), "40")
    choose(details, "Normal activities in the morning", "No")
    choose(details, "Tablets or treatment", "Yes")
    episodes = find(details, "combo box", "Very bad episodes in last one month")
    tab_to(episodes, find(find(details, "panel", "Tablets or treatment"), "radio button", "Yes"))
    key("Down", "Down", "Down")
    until(lambda: episodes.name == "2", "two bad episodes picked")
    press(details, "Exit Backache Details.")
    gone("Backache Details")
    for question, option in ANSWERS:
        choose(questions, question, option)
    press(questions, "Click Here To Save Medical Details.")


def minutes(clock):
    m, s = clock.split(":")
    return int(m) + int(s) / 60


def read_program(user, from_home=False):
    """Reads the personal program table back and checks that it adds up; returns its rows."""
    if from_home:
        press(window("Welcome", timeout=30), "Personal Program")
    screen = window("Personalised Program", timeout=30)
    rows = table_text(find(screen, "table", "Personal program"))
    cells = [cell.strip() for row in rows for cell in row]
    heading = said("Personal Yoga Program for  ") + user[2].upper()
    if heading not in [c for row in rows for c in row]:
        raise Failure(f"the program is not headed with the user's name: {rows}")
    techniques = [(row[1].strip(), row[-1]) for row in rows
                  if len(row) > 2 and row[1].startswith(" ") and ":" in row[-1]]
    if len(techniques) < 3:
        raise Failure(f"the program lists too few techniques: {rows}")
    total = sum(minutes(time) for _, time in techniques)
    # A half minute rounds to even, as shown.
    expected = f"{said('Total Time=')}{round(total)}{said(' Min.')}"
    if expected not in cells:
        raise Failure(f"the total does not add up to {expected}: {rows}")
    return rows, [name for name, _ in techniques]


FEELINGS = {"1": "1 Calm", "2": "2 Relaxed", "3": "3 A little tense", "4": "4 Stressed",
            "5": "5 Very stressed"}


def rate_beside_heading(player, answer):
    """Answers "How do you feel?" where the player asks it, beside its heading, while the
    practice plays on."""
    choice = find(player, "push button", FEELINGS[answer])
    act(choice, "Press")
    until(lambda: not showing(choice), "the feeling question to go")


def rate_after(answer, by_key=False):
    """Answers the question that stands over the home screen once the player has closed: a
    rating, or "Not now"; `by_key`, with its key (a number, or Esc)."""
    box = window("How do you feel?")
    find(box, "push button", "5 Very stressed")
    if by_key:
        key_in("How do you feel?", answer if answer in FEELINGS else "Escape")
    else:
        press(box, FEELINGS.get(answer, "Not now"))
    gone("How do you feel?")


def shown(details):
    """What the player's "Details" label shows now."""
    return details.name.removeprefix("Details").removeprefix(": ")


def note(details, seen):
    """Adds the caption on show to `seen` when it is a new one."""
    caption = shown(details)
    if caption and (not seen or seen[-1] != caption):
        seen.append(caption)


def follow_player(details, seen):
    """Follows the technique player's walk until its last word, adding what "Now playing" showed
    to `seen` in order; returns the closing message."""
    def over():
        note(details, seen)
        return next((w for w in windows() if w.getRoleName() == "alert"), None)
    try:
        until(over, "the end of the walk", timeout=120)
    except Failure as failure:
        raise Failure(f"{failure}; the player showed {seen}, last {details.name!r}") from None
    message, box = alert()
    press(box, "OK")
    return message


def pause_past_first(player, details, seen):
    """Pauses the walk once it is past its first item; returns the caption of the paused item."""
    until(lambda: note(details, seen) or len(seen) >= 2, "the walk's second item", timeout=60)
    for _ in range(5):
        press(player, "Pause")
        try:
            find(player, "push button", "Resume", timeout=1)
        except Failure:
            continue  # pressed as one item gave way to the next: again
        note(details, seen)
        return seen[-1]
    raise Failure("the player does not pause")


def next_once(player, details, seen, expected):
    """Next clicked with the mouse on a paused item: the program's next item shows (or, after
    the last, its end). Then Space pauses and resumes it: the clicked button did not keep the
    keyboard, so Space does not skip another item."""
    at = len(seen)
    click(player, "Next")
    if at < len(expected):
        until(lambda: note(details, seen) or len(seen) > at, "the next item", timeout=10)
        if seen[at] != expected[at]:
            raise Failure(f"Next went to {seen[at]!r}, not {expected[at]!r}")
        key_in("Asana Video", "space")
        find(player, "push button", "Resume", timeout=5)
        key_in("Asana Video", "space")
        find(player, "push button", "Pause", timeout=5)


# The player names Omkar by the practice, the program table by its repetitions.
PLAYER_CAPTIONS = {"Omkar (5 Times)": "Omkar Chanting"}


def play_program(techniques):
    """Plays the whole program: every technique in the table's order, then the last word. On the
    way one item, paused past the first, is cut short with Next; returns its caption."""
    press(window("Personalised Program"), "Click Here To  Play The Entire Program.")
    player = window("Asana Video")
    rate_beside_heading(player, "4")
    details = find(player, "label", lambda name: name.startswith("Details"))
    expected = [PLAYER_CAPTIONS.get(name, name) for name in techniques]
    seen = []
    skipped = pause_past_first(player, details, seen)
    next_once(player, details, seen, expected)
    message = follow_player(details, seen)
    if seen != expected:
        raise Failure(f"the player walked {seen}, not the program {expected}")
    if message != "Now your pesonal program is over.":
        raise Failure(f"the program ended with {message!r}")
    gone("Asana Video")
    rate_after("2")
    return skipped


def resume_program():
    """Leave part-way through the program by keyboard (Esc, as Exit; the question after it
    answered with its key); the next Play offers to go on, Enter on "Continue" goes on from the
    item that was playing."""
    press(window("Personalised Program"), "Click Here To  Play The Entire Program.")
    player = window("Asana Video")
    rate_beside_heading(player, "3")
    stopped = pause_past_first(
        player, find(player, "label", lambda name: name.startswith("Details")), [])
    key_in("Asana Video", "Escape")
    gone("Asana Video")
    rate_after("3", by_key=True)
    press(window("Welcome"), "Personal Program")
    press(window("Personalised Program"), "Click Here To  Play The Entire Program.")
    question = window("Continue your program?")
    find(question, "push button", "2 Start from the beginning")
    enter_on("Continue your program?", "1 Continue where you stopped")
    player = window("Asana Video")
    rate_beside_heading(player, "3")
    details = find(player, "label", lambda name: name.startswith("Details"))
    seen = []
    until(lambda: note(details, seen) or seen, "the first item", timeout=10)
    if seen[0] != stopped:
        raise Failure(f"the program went on from {seen[0]!r}, not from {stopped!r}")
    press(player, "Click Here To Exit From Asana Video.")
    gone("Asana Video")
    rate_after("3")


def course_files_open(pid):
    """The course's media files the program has open now, by name."""
    names = set()
    fds = Path(f"/proc/{pid}/fd")
    for fd in fds.iterdir():
        try:
            target = os.readlink(fd)
        except OSError:
            continue
        if "/Courses/" in target:
            names.add(Path(target).name)
    return names


def start_relief_session():
    """The ten-minute home relief session from the home screen; returns its player."""
    press(window("Welcome"), "Practice Sessions")
    screen = window("Practice Sessions")
    press(screen, "Relief Sessions")
    press(screen, "RH - 10 Minutes")
    return window("Asana Video")


def stop_session(player):
    """The player's Exit, the feeling question let pass: back on the home screen."""
    press(player, "Click Here To Exit From Asana Video.")
    gone("Asana Video")
    gone("Practice Sessions")
    rate_after("Not now")


def practice_session(pid):
    player = start_relief_session()
    opened = []

    def both_played():
        # The background player may keep the music it stopped open: the session's sounds count.
        for name in sorted(n for n in course_files_open(pid) if not n.endswith("BgMusic.wav")):
            if not opened or opened[-1] != name:
                opened.append(name)
        return opened[-2:] == ["relax_5min.wav", "OM_5min.wav"]
    until(both_played, "the session's two sounds", timeout=60)
    find(player, "label", "Now playing: Home - Relief in 10 Minutes (Audio Only)")
    stop_session(player)


def music_follows_page(pid):
    """Music on, then a technique's course page from the schedule: the music follows the page."""
    home = window("Welcome")
    press(home, "Music on")
    find(home, "push button", "Background Music Off.")  # the switch now offers to stop it
    press(home, "Personal Program")
    screen = window("Personalised Program")
    click_cell(find(screen, "table", "Learning schedule"), "Tadasana")
    gone("Personalised Program")
    until(lambda: "YogaBgMusic.wav" in course_files_open(pid), "the yogasana music", timeout=20)


def logout_while_session_plays(process):
    """A relief session plays into its second sound, and the desktop's logout ends the program
    (SIGTERM): it must end well, keeping what was heard."""
    start_relief_session()
    until(lambda: "OM_5min.wav" in course_files_open(process.pid), "the session's second sound",
          timeout=30)
    time.sleep(1)
    process.terminate()


def heard_time_kept():
    """After a logout during a relief session, My Progress lists it stopped with its time heard."""
    press(window("Welcome", timeout=30), "My Progress")
    screen = window("Progress")
    rows = table_text(find(screen, "table", "Latest practices"))
    latest = next((row for row in rows if row[1].strip() == "Relief session RH-10"), None)
    heard = [cell for cell in latest or [] if re.fullmatch(r"\d+:\d\d", cell.strip())]
    if not latest or latest[-1] != "Stopped" or not heard or heard[-1].strip() == "0:00":
        raise Failure(f"the session cut by the logout is not kept with its time heard: {rows}")
    press(screen, "Close")
    gone("Progress")


def course_page_from_schedule(technique):
    """On the personal program, a technique of the learning schedule opens its course page on the
    home screen, painted there by the web engine."""
    click_cell(find(window("Personalised Program"), "table", "Learning schedule"), technique)
    gone("Personalised Program")
    painted(find(window("Welcome"), "filler", "Course pages", timeout=30), "the course page")


def start_and_stop_session(pid):
    """A relief session starts playing its first sound and is stopped with the player's Exit."""
    player = start_relief_session()
    until(lambda: "relax_5min.wav" in course_files_open(pid), "the session's first sound",
          timeout=30)
    stop_session(player)


# Mesa's OpenGL (its library for X, a driver, LLVM behind the software one): once loaded they
# stay to the end of the run, some 60 MB.
OPENGL_LIBRARIES = ("libGLX_mesa", "_dri.so", "libLLVM")


def drew_without_opengl(pid):
    """After the videos, course pages and help pages, nothing has been drawn through OpenGL."""
    maps = Path(f"/proc/{pid}/maps").read_text()
    loaded = [name for name in OPENGL_LIBRARIES if name in maps]
    if loaded:
        raise Failure(f"the program loaded OpenGL: {loaded}")


def progress_shows(techniques, skipped):
    """My Progress reads back what was practised: the week's sessions, the schedule day reached,
    and the latest practices, the program's techniques among them (`skipped`, cut short with
    Next, as stopped); returns what it read."""
    press(window("Welcome"), "My Progress")
    screen = window("Progress")
    week = find(screen, "label", lambda name: name.startswith("This week: ")).name
    if week.endswith(" 0 sessions"):
        raise Failure(f"the week shows no practice: {week!r}")
    day = find(screen, "label", lambda name: name.startswith("Learning schedule: Day ")).name
    rows = table_text(find(screen, "table", "Latest practices"))
    practised = {(row[1].strip(), row[-1]) for row in rows}
    expected = {("Personal program", "Played to the end"), ("Relief session RH-10", "Stopped")}
    ended = [PLAYER_CAPTIONS.get(name, name) for name in techniques]
    ended.remove(skipped)
    expected |= {(f"{name} (in the program)", "Played to the end") for name in ended}
    expected.add((f"{skipped} (in the program)", "Stopped"))
    if not expected <= practised:
        raise Failure(f"the latest practices miss {expected - practised}: {rows}")
    # The program was rated 4 before and 2 after; the session, skipped, is not in the trend.
    trend = find(screen, "chart", "How stressed I felt, before and after").description
    if not trend.endswith(": 4 before, 2 after") or "\n" in trend:
        raise Failure(f"the feeling trend reads {trend!r}")
    press(screen, "Close")
    gone("Progress")
    return week, day, rows, trend


def progress_by_keyboard():
    """My Progress by keyboard alone: Tab goes from "Show my streak" through the table of latest
    practices to "Ask how I feel", and on round the buttons to "Show my streak" again; Enter
    presses the focused Reminders... (its dialog, closed with Esc), and Esc closes the screen."""
    press(window("Welcome"), "My Progress")
    screen = window("Progress")
    give_keyboard("Progress")
    streak = find(screen, "check box", "Show my streak")
    ask = find(screen, "check box", "Ask how I feel")
    tab_to(ask, streak)
    tab_to(streak, ask)
    tab_to(find(screen, "push button", "Reminders..."), streak)
    key("Return")
    window("Reminders")
    key_in("Reminders", "Escape")
    gone("Reminders")
    key_in("Progress", "Escape")
    gone("Progress")


def help_opens():
    """F1 on the home screen shows the help file, titled by the file, in a window of its own;
    so does the home screen's Help."""
    key_in("Welcome", "F1")
    find(window("Pravanta Help"), "document web")
    press(window("Welcome"), "Help")
    find(window("Pravanta Help"), "document web")


def exit_program():
    """The home screen's Exit ends the program at once, without asking."""
    press(window("Welcome"), "Exit")


def go_home():
    """Home on the home screen ends the visit: the login screen, and no other window of ours."""
    press(window("Welcome"), "Home")
    window("Pravanta(Login)", timeout=30)
    for title in ("Welcome", "Personalised Program"):
        gone(title)


def user_box(login):
    """The text of the login's user list (the list itself is named by the name it shows)."""
    return find(login, "text", "User Name")


def enter_user(user):
    """Types the user's name, unless the login has chosen it, and the password on the login
    screen; returns the screen."""
    _, _, name, password = user
    login = window("Pravanta(Login)", timeout=30)
    typed = user_box(login)
    if typed.queryText().getText(0, -1).lower() != name.lower():
        type_keys(typed, name)
    type_keys(find(login, "password text", "Password"), password)
    return login


def only_user_chosen(user):
    """With one user registered, the login has chosen them and waits for the password."""
    login = window("Pravanta(Login)", timeout=30)
    typed = user_box(login)
    until(lambda: typed.queryText().getText(0, -1).lower() == user[2].lower(),
          "the only user chosen on the login screen")
    secret = find(login, "password text", "Password")
    if secret.queryText().getText(0, -1):
        raise Failure("the login filled in a password")
    until(lambda: focused(secret), "the password box to have the focus")


def log_in(user):
    press(enter_user(user), "OK")


def second_copy(program, user_name):
    """Starts the program again, as a reminder's "Start Pravanta" does for `user_name`: the copy
    that runs takes it and comes forward; the new one ends at once, well."""
    started = subprocess.run([program, f"--user={user_name}"], capture_output=True, text=True,
                             timeout=20)
    if started.returncode != 0:
        raise Failure(f"the second copy ended with {started.returncode}: {started.stderr}")
    copies = [app for app in applications() if app.name == "Pravanta"]
    if len(copies) != 1:
        raise Failure(f"{len(copies)} copies of the program are running")


def second_copy_chooses(program, user):
    """With nobody logged in, the second copy's user is chosen on the login screen, the password
    left to type; the user logs in with it."""
    _, _, name, password = user
    login = window("Pravanta(Login)", timeout=30)
    second_copy(program, name)
    users = find(login, "combo box")
    typed = next(c for c in users if c.getRoleName() == "text")
    until(lambda: typed.queryText().getText(0, -1).lower() == name.lower(),
          f"{name} chosen on the login screen")
    secret = find(login, "password text", "Password")
    until(lambda: focused(secret), "the password box to have the focus")
    type_keys(secret, password)
    press(login, "OK")


def second_copy_leaves_visit(program, other):
    """With somebody logged in, the second copy's user is not chosen: the visit goes on."""
    second_copy(program, other[2])
    window("Welcome")
    if any(w.name == "Pravanta(Login)" for w in windows()):
        raise Failure("a second copy's user ended the visit of the one logged in")


def same_program(first, second):
    """The same rows, whatever the date printed on them."""
    def undated(rows):
        return [[cell for cell in row if not cell.startswith("As of ")] for row in rows]
    if undated(first) != undated(second):
        raise Failure(f"the program differs after logging in again:\n{first}\n{second}")


def sweep_login():
    """The login screen's buttons that lead elsewhere without logging in: the tour and back to
    the login, and Add from file, cancelled."""
    press(window("Pravanta(Login)", timeout=30), "Pravanta Tour")
    press(window(""), "Click Here For Login Screen.")  # the tour's screen has no caption
    press(window("Pravanta(Login)"), "Add from file")
    press(window("Add a user from a file"), "Cancel")
    gone("Add a user from a file")
    give_keyboard("Pravanta(Login)")


def sweep_edit(user):
    """Edit from the login: the user's details, and Home on them back to the login."""
    press(enter_user(user), "Edit")
    press(window(" General Details"), "Home")
    window("Pravanta(Login)", timeout=30)


def sweep_home():
    """Every button of the home screen that stays in the visit, once: the course pages each
    painted, the further program, My Progress's print, save and reminder dialogs (cancelled),
    the program's print dialog (cancelled), and a prevention session started and stopped."""
    home = window("Welcome", timeout=30)
    pages = find(home, "filler", "Course pages")
    for button in ("Yoga", "Credits", "Web site", "About Pravanta and its makers"):
        press(home, button)
        painted(pages, f"the page of {button!r}")
    press(home, "Further Program")
    press(window("Further Program"), "Close")
    gone("Further Program")
    press(home, "My Progress")
    progress = window("Progress")
    for button, dialog in (("Print...", "Print"), ("Save my data...", "Save your data"),
                           ("Reminders...", "Reminders")):
        press(progress, button)
        press(window(dialog), "Cancel")
        gone(dialog)
    press(progress, "Close")
    gone("Progress")
    press(home, "Personal Program")
    program = window("Personalised Program")
    press(program, "Click To Print Personal Program.")
    press(window("Print"), "Cancel")
    gone("Print")
    press(program, "Click Here To Exit From Personalised Program.")
    gone("Personalised Program")
    press(home, "Practice Sessions")
    sessions = window("Practice Sessions")
    press(sessions, "Prevention Sessions")
    press(sessions, "PH - 15 Minutes")
    stop_session(window("Asana Video"))
