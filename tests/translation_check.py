#!/usr/bin/env python3
"""Each translation in translations/ is whole and kept up with the sources.

    translation_check.py <lupdate> <source root>

Fails, naming the text and its context, when a translation has an entry left unfinished,
vanished or obsolete, or empty; when a translation drops or adds a placeholder (%1), an
accelerator (&) or an HTML tag of its source; and when bringing the translation up to the
sources' texts (lupdate, into a copy) would add an entry or drop one: a text of the program that
no translation has yet, or a translation of a text the program no longer has.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)[^>]*>")
ACCELERATOR = re.compile(r"&(?!&|[a-z]+;|#)")


def messages(ts):
    """(context, source, comment, message element) of every entry of a .ts file."""
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.findtext("comment") or "", message


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def check_entries(ts):
    problems = []
    for context, source, _, message in messages(ts):
        where = f"{ts.name} {context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where} is {kind}")
            continue
        for text in translations_of(message):
            if not text.strip():
                problems.append(f"{where} has an empty translation")
                continue
            for what, pattern in (("placeholders", PLACEHOLDER), ("HTML tags", TAG),
                                  ("accelerators", ACCELERATOR)):
                ours = sorted(pattern.findall(source))
                theirs = sorted(pattern.findall(text))
                if message.get("numerus") == "yes" and what == "placeholders":
                    # A plural form may write the count out ("एक दिन") rather than as %n.
                    ours = sorted(set(ours) - {"%n"})
                    theirs = sorted(set(theirs) - {"%n"})
                if ours != theirs:
                    problems.append(f"{where}: {what} {ours} translated as {theirs}")
    return problems


def check_up_to_date(lupdate, root, ts):
    """What lupdate would change: entries it adds unfinished, entries it drops."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / ts.name
        shutil.copy(ts, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        "-extensions", "cpp,h", str(root / "src"), "-ts", str(copy)],
                       cwd=root, check=True)
        before = {(c, s, k) for c, s, k, _ in messages(ts)}
        after = {(c, s, k) for c, s, k, _ in messages(copy)}
    problems = [f"{ts.name} {c}: {s!r} is a text of the program without a translation"
                for c, s, _ in sorted(after - before)]
    problems += [f"{ts.name} {c}: {s!r} is translated but no longer a text of the program"
                 for c, s, _ in sorted(before - after)]
    return problems


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2])
    files = sorted((root / "translations").glob("*.ts"))
    if not files:
        print("no translation found in", root / "translations")
        return 1
    problems = []
    for ts in files:
        problems += check_entries(ts)
        problems += check_up_to_date(lupdate, root, ts)
    for problem in problems:
        print(problem)
    print(f"{len(files)} translation(s), {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
