"""Fails when a test, benchmark or script sets a variable of Qt's or Chromium's, or an application
attribute, that tests/environment-allowlist does not name for that file.

    environment_check.py <repository>

Programs under test meet only what a user's desktop session gives them; a variable that the
tests set and the program lacks hides from the tests the faults that users meet. In shell,
Python and CMake files every mention of such a name counts; in C++ files the names inside string
literals (variables) and every Qt::AA_ attribute.
"""

import re
import sys
from pathlib import Path

FOLDERS = ("tests", "bench", "packaging", "scripts", ".ci")
NAME = re.compile(r"\b(?:QT|QTWEBENGINE|QSG|QML|QV4|QTWEBENGINEPROCESS)_[A-Z0-9_]+\b")
ATTRIBUTE = re.compile(r"\bQt::AA_[A-Za-z]+\b")
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
CPP = {".cpp", ".h", ".cc", ".hpp"}
SKIPPED = {".md", ".png", ".json", ".txt~", ".wav", ".avi", ".chm", ".deb", ".svg", ".xml"}


def allowed(repository):
    entries = set()
    for line in (repository / "tests/environment-allowlist").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, path, reason = (line.split(None, 2) + ["", ""])[:3]
            if not reason.strip():
                sys.exit(f"environment-allowlist: {name} in {path} has no reason")
            entries.add((name, path))
    return entries


def mentions(path):
    text = path.read_text(errors="replace")
    if path.suffix in CPP:
        found = {m.group(0) for s in STRING.findall(text) for m in NAME.finditer(s)}
        found |= {m.group(0).removeprefix("Qt::") for m in ATTRIBUTE.finditer(text)}
    else:
        found = {m.group(0) for m in NAME.finditer(text)}
        found |= {m.group(0).removeprefix("Qt::") for m in ATTRIBUTE.finditer(text)}
    return found


def main(repository):
    repository = Path(repository).resolve()
    allow = allowed(repository)
    own = {Path(__file__).resolve(), repository / "tests/environment-allowlist"}
    unlisted = []
    for folder in FOLDERS:
        for path in sorted((repository / folder).rglob("*")):
            if not path.is_file() or path.resolve() in own or path.suffix in SKIPPED:
                continue
            if "corpus" in path.parts or "__pycache__" in path.parts:
                continue
            relative = path.relative_to(repository).as_posix()
            unlisted += [(name, relative) for name in sorted(mentions(path))
                         if (name, relative) not in allow]
    for name, relative in unlisted:
        print(f"{relative}: names {name}, which a user's desktop session does not set; give the "
              f"program what a session gives (tests/support/desktop-session) or list it with "
              f"its reason in tests/environment-allowlist")
    used = {(name, relative) for name, relative in allow if (repository / relative).exists()}
    for name, relative in sorted(allow - used):
        print(f"environment-allowlist: {relative} does not exist (entry {name})")
    if unlisted or allow - used:
        sys.exit(1)
    print(f"environment check: {len(allow)} allowed settings, nothing else")


if __name__ == "__main__":
    main(sys.argv[1])
