"""A new user's first visit to an installed program, as the desktop's menu starts it.

    first_visit.py <program> [<translation .ts>]

Run in a desktop session of its own with a screen reader's accessibility bus (see
tests/support/desktop-session); packaging/check-deb runs it on the installed package. New User
through the questionnaire's Save to the personal program, a course page painted on the home
screen, a practice session started and stopped, and Exit, after which the program must have
ended with status 0. The course is the installed one, at its full length. Given a translation,
the visit is made in its language, which the desktop session's locale asks for: every window and
control is looked for under its translated name.
"""

import os
import signal
import subprocess
import sys
from pathlib import Path

USER = ("Mira", "Das", "mira", "first visit")


def main(program, translation=None):
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    import flow_steps as steps
    if translation:
        steps.speak(translation)

    log_file = Path("first-visit.log").resolve()
    with open(log_file, "w") as log:
        process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
    try:
        steps.check_login_screen()
        steps.register_new_user(USER)
        steps.answer_questionnaire()
        steps.read_program(USER)
        steps.course_page_from_schedule("Tadasana")
        steps.start_and_stop_session(process.pid)
        steps.exit_program()
        status = process.wait(timeout=30)
        if status != 0:
            raise steps.Failure(f"the program ended with {status}")
    except Exception:
        lines = log_file.read_text(errors="replace").splitlines()
        print("--- the last lines the program said:", *lines[-60:], sep="\n", file=sys.stderr)
        raise
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    print("first visit: registered, program read, course page shown, session started and "
          "stopped, ended with 0")


if __name__ == "__main__":
    main(*sys.argv[1:3])
