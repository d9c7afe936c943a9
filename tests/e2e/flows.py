"""End-to-end flows of the real program, driven through its accessibility interface.

    flows.py <program> <work folder>

Run inside a desktop session of its own with a screen reader's accessibility bus (see `run`).
A new user goes from the login screen through the disclaimer and the tour request (by keyboard
alone, the request asking its question) and registration to the questionnaire, answers all
sixteen questions (one through its detail form), saves, reads the personal program back, plays
it to its end (cutting one item short with a click on Next, then pausing and resuming with
Space), runs a practice session, turns the music on and follows a course page with it, opens the
help (F1 on the home screen, then its Help), and ends the program; a second start finds the only
user chosen on the login, logs them in and finds the same progress (then walks My Progress by
keyboard: Tab past its table, Enter, Esc) and the same program, stops it part-way by keyboard
(Esc, the feeling asked after it answered with its key) and plays it on from there (Enter on
"Continue"), goes Home, registers a second
user with a program of their own, and logs the first user in again to find their program
unchanged. On the way the second run presses, once, every other button of the login and home
screens and of the screens and dialogs they open (sweep_login, sweep_edit, sweep_home), and ends
with the desktop's logout while a session plays; a third start is asked for the first user by a
second copy (as a reminder's action starts one), which ends and leaves its user chosen, finds the
time heard of that session kept, and goes on when a second copy asks for another user.
"""

import os
import signal
import subprocess
import sys
from contextlib import contextmanager
from pathlib import Path

USER = ("Asha", "Rao", "asha", "s3cret")
SECOND_USER = ("Bob", "Iyer", "bob", "b0b pw")


def start_program(program, work, run):
    """The program with the session's own environment, as the desktop's menu starts it."""
    log = open(Path(work) / f"program-{run}.log", "w")
    return subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)


@contextmanager
def running(program, work, run):
    """The program for the steps inside; afterwards it must have ended by itself, well."""
    process = start_program(program, work, run)
    try:
        yield process
        if process.wait(timeout=20) != 0:
            raise AssertionError(f"run {run}: the program ended with {process.returncode}")
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)


def main(program, work):
    import flow_steps as steps

    try:
        with running(program, work, 1) as first:
            steps.check_login_screen()
            steps.register_new_user(USER)
            steps.answer_questionnaire()
            program_table, techniques = steps.read_program(USER)
            skipped = steps.play_program(techniques)
            steps.practice_session(first.pid)
            progress = steps.progress_shows(techniques, skipped)
            steps.music_follows_page(first.pid)
            steps.help_opens()
            steps.drew_without_opengl(first.pid)
            steps.exit_program()
        with running(program, work, 2) as second:
            steps.only_user_chosen(USER)
            steps.sweep_login()
            steps.sweep_edit(USER)
            steps.log_in(USER)
            if steps.progress_shows(techniques, skipped) != progress:
                raise steps.Failure("the progress differs after a restart")
            steps.progress_by_keyboard()
            again, _ = steps.read_program(USER, from_home=True)
            steps.same_program(program_table, again)
            steps.resume_program()
            steps.go_home()
            steps.register_new_user(SECOND_USER)
            steps.answer_questionnaire()
            steps.read_program(SECOND_USER)
            steps.go_home()
            steps.log_in(USER)
            third, _ = steps.read_program(USER, from_home=True)
            steps.same_program(program_table, third)
            steps.sweep_home()
            steps.logout_while_session_plays(second)
        with running(program, work, 3):
            steps.second_copy_chooses(program, USER)
            steps.heard_time_kept()
            steps.second_copy_leaves_visit(program, SECOND_USER)
            steps.exit_program()
    except Exception:
        # What the program said is the best witness of a step that did not come.
        for log in sorted(Path(work).glob("program-*.log")):
            lines = log.read_text(errors="replace").splitlines()
            print(f"--- the last lines of {log.name}:", *lines[-60:], sep="\n", file=sys.stderr)
        raise
    print("end-to-end flows passed")


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).parent))
    main(*sys.argv[1:3])
