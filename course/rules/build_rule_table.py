#!/usr/bin/env python3
"""Builds the course rule table WinSys007.dll from its readable source.

Usage:
    build_rule_table.py SOURCE OUTPUT        write the 950-line table (CR LF line ends)
    build_rule_table.py --dump SOURCE        print the 50 x 19 table of level codes
    build_rule_table.py --dump SOURCE OUTPUT both

The table file has one level code per line, column-major: line n
(from 0) is answer column n // 19, technique n % 19 + 1. Columns 0 and 1 are never answered
and take the defaults. See rule_table.txt for the source format.
"""

import argparse
import os
import re
import sys

# The nineteen techniques in catalogue order, named by their UserAsana column.
TECHNIQUES = [
    "Relaxation", "Shavasana", "YogaNidra", "Omkar", "Pranayama", "Meditation",
    "Tadasana", "TiryakTadasana", "Katichakrasana", "Hastapadasana", "Trikonasana",
    "Veerasana", "JanusanchalanaI", "JanusanchalanaII", "JanusanchalanaIII",
    "ChakrasanaI", "ChakrasanaII", "ChakrasanaIII", "Vajrasana",
]

# Short headings for the dump, same order.
SHORT = [
    "Relax", "Shava", "Nidra", "Omkar", "Prana", "Medit", "Tada", "Tiryk", "Kati", "Hasta",
    "Triko", "Veera", "JanI", "JanII", "JaIII", "ChkI", "ChkII", "ChIII", "Vajra",
]

# Question keys (QuestionIndex columns), q = 1..16.
QUESTIONS = [
    "angry", "fear", "shout", "blame", "tired", "uneasy", "concentration", "memory",
    "sleep", "dream", "backache", "headache", "hypertension", "surgery", "heart", "schedule",
]

COLUMNS = 50
CELLS = COLUMNS * len(TECHNIQUES)  # 950
LEVELS = {100, 200, 300, 400}  # the codes the personal program understands


def answer_column(q, o):
    return 3 * q + o - 2


class SourceError(Exception):
    pass


class Table:
    def __init__(self):
        self.groups = {}      # name -> list of technique indexes
        self.default = {}     # technique index -> level
        self.answers = {}     # column -> (label, {technique index: level})


def parse_items(text, table, where):
    """'names... level, names... level' -> list of (technique index, level, named directly)."""
    items = []
    for part in text.split(","):
        words = part.split()
        if not words:
            raise SourceError(f"{where}: empty item")
        if len(words) < 2:
            raise SourceError(f"{where}: '{part.strip()}' needs technique names and a level")
        try:
            level = int(words[-1])
        except ValueError:
            raise SourceError(f"{where}: '{words[-1]}' is not a level code") from None
        if level not in LEVELS:
            raise SourceError(f"{where}: level {level} is not one of {sorted(LEVELS)}")
        for name in words[:-1]:
            direct = name in TECHNIQUES
            items.extend((t, level, direct) for t in resolve_name(name, table, where))
    return items


def assign(block, items, where):
    """A technique named directly beats a group that holds it, whatever their order; naming a
    technique twice at the same footing is a mistake."""
    for t, level, direct in items:
        if t in block:
            _, was_direct, was_where = block[t]
            if was_direct == direct:
                how = "by name" if direct else "through groups"
                raise SourceError(f"{where}: {TECHNIQUES[t]} is given twice {how} "
                                  f"(first at {was_where})")
            if was_direct:
                continue
        block[t] = (level, direct, where)


def resolve_name(name, table, where):
    if name in TECHNIQUES:
        return [TECHNIQUES.index(name)]
    if name in table.groups:
        return table.groups[name]
    raise SourceError(f"{where}: unknown technique or group '{name}'")


GROUP = re.compile(r"^group\s+([A-Za-z_]\w*)\s*=\s*(.*)$")
ANSWER = re.compile(r"^(\d+)\.(\d+)\s+([A-Za-z]+)\s*:\s*(\S.*)$")


def parse(path):
    table = Table()
    block = None  # the dict that indented item lines fill
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            where = f"{path}:{number}"
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line[0] in " \t":
                if block is None:
                    raise SourceError(f"{where}: indented line outside a default or answer block")
                assign(block, parse_items(line, table, where), where)
                continue
            block = None
            if m := GROUP.match(line):
                name, members = m.group(1), m.group(2).split()
                if name in TECHNIQUES or name in table.groups:
                    raise SourceError(f"{where}: group '{name}' is already a name")
                if not members:
                    raise SourceError(f"{where}: group '{name}' is empty")
                table.groups[name] = list(dict.fromkeys(
                    t for member in members for t in resolve_name(member, table, where)))
            elif line.strip() == "default":
                if table.default:
                    raise SourceError(f"{where}: a second default block")
                block = table.default
            elif m := ANSWER.match(line):
                q, o, key, label = int(m.group(1)), int(m.group(2)), m.group(3), m.group(4)
                if not 1 <= q <= len(QUESTIONS) or not 1 <= o <= 3:
                    raise SourceError(f"{where}: no answer {q}.{o} (questions 1..16, answers 1..3)")
                if key != QUESTIONS[q - 1]:
                    raise SourceError(f"{where}: question {q} is '{QUESTIONS[q - 1]}', not '{key}'")
                column = answer_column(q, o)
                if column in table.answers:
                    raise SourceError(f"{where}: answer {q}.{o} (column {column}) given twice")
                block = {}
                table.answers[column] = (f"{q}.{o} {key}: {label.strip()}", block)
            else:
                raise SourceError(f"{where}: cannot read '{line.strip()}'")

    missing = [TECHNIQUES[t] for t in range(len(TECHNIQUES)) if t not in table.default]
    if missing:
        raise SourceError(f"{path}: no default level for {', '.join(missing)}")
    absent = [f"{(c + 1) // 3}.{(c + 1) % 3 + 1}" for c in range(2, COLUMNS)
              if c not in table.answers]
    if absent:
        raise SourceError(f"{path}: answers not listed: {', '.join(absent)}")
    return table


def levels(table):
    """The full table: levels[c][t] for columns 0..49 and technique indexes 0..18."""
    result = []
    for c in range(COLUMNS):
        row = {t: entry[0] for t, entry in table.default.items()}
        if c in table.answers:
            row.update((t, entry[0]) for t, entry in table.answers[c][1].items())
        result.append([row[t] for t in range(len(TECHNIQUES))])
    return result


def check_families(table):
    """Group 2 shows the hardest allowed type of each family, counted from type III down, so a
    column may bar only type III, types II and III, or all three. The prescription's
    minimum over answers keeps that shape, since such sets nest."""
    for c, row in enumerate(levels(table)):
        for family in (TECHNIQUES[12:15], TECHNIQUES[15:18]):
            barred = [row[TECHNIQUES.index(name)] == 100 for name in family]
            if barred not in ([False] * 3, [False, False, True], [False, True, True], [True] * 3):
                shown = ", ".join(n for n, b in zip(family, barred) if b)
                raise SourceError(f"{label(table, c)} (column {c}) bars {shown}: bar the hardest "
                                  "types first, or Group 2 loses the whole family")


def label(table, c):
    return table.answers[c][0] if c in table.answers else "not answered: defaults"


def dump(table, out):
    out.write(f"# col {' '.join(f'{s:>5}' for s in SHORT)}   answer\n")
    for c, row in enumerate(levels(table)):
        out.write(f"{c:5} {' '.join(f'{v:5}' for v in row)}   # {label(table, c)}\n")


def write(table, path):
    lines = [str(v) for row in levels(table) for v in row]
    assert len(lines) == CELLS
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="ascii", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))
    os.replace(temporary, path)  # never leave a half-written table behind


def main(argv):
    parser = argparse.ArgumentParser(
        description="Build the course rule table WinSys007.dll from its readable source.")
    parser.add_argument("--dump", action="store_true",
                        help="print the 50 x 19 table of level codes to standard output")
    parser.add_argument("source", help="the readable source, rule_table.txt")
    parser.add_argument("output", nargs="?", help="the table file to write, WinSys007.dll")
    args = parser.parse_args(argv)
    if not args.dump and not args.output:
        parser.error("give OUTPUT, --dump, or both")
    try:
        table = parse(args.source)
        check_families(table)
    except (SourceError, OSError) as error:
        print(f"build_rule_table: {error}", file=sys.stderr)
        return 1
    if args.output:
        write(table, args.output)
    if args.dump:
        dump(table, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
