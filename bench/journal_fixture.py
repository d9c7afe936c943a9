#!/usr/bin/python3
"""Fills a user store's journal with years of daily practice for one user.

    journal_fixture.py <store file> <user name> [--years 5] [--entries 15000]

The store must exist with its journal table (the program makes it). Each day, from the years back
to today, has three times for practice (morning, midday, evening); at each, often enough to come
to about the number of entries asked for, the user practised: a personal program (four of its
techniques, each an entry, and the program's own entry) or a ready-made session. About one day in
twenty is skipped. The entries are written in one transaction, and their number printed. A fixed
seed makes the same journal each time for the same day.
"""
import argparse
import datetime
import random
import sqlite3

SESSIONS = [("relief", "RH-10", 600), ("relief", "RH-20", 1200), ("prevention", "PH-15", 900),
            ("prevention", "PH-30", 1800), ("prevention", "PH-45", 2700)]
# The times of day practice starts: the hour, and the minutes after it it may start at.
TIMES = [(6, 3 * 60), (12, 2 * 60), (18, 5 * 60)]
TECHNIQUES = [("Omkar Chanting", 120), ("Janusanchalana Type III", 180),
              ("Chakrasana Type III", 120), ("Tadasana", 120), ("Veerasana", 195)]


def outcome():
    return "ended" if random.random() < 0.85 else "stopped"


def session(user, start):
    kind, code, seconds = random.choice(SESSIONS)
    return (user, kind, code, start.isoformat(), seconds, outcome())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("store")
    parser.add_argument("user")
    parser.add_argument("--years", type=int, default=5)
    parser.add_argument("--entries", type=int, default=15000)
    args = parser.parse_args()

    random.seed(7)
    today = datetime.date.today()
    days = 365 * args.years + 1
    # Entries of one practice on average: a program (five) three times in five, else a session.
    per_practice = 0.6 * (4 + 1) + 0.4
    chance = min(1.0, args.entries / (days * 0.95 * len(TIMES) * per_practice))
    rows = []
    for back in range(days - 1, -1, -1):
        day = today - datetime.timedelta(days=back)
        if random.random() < 0.05:
            continue
        for hour, spread in TIMES:
            if random.random() >= chance:
                continue
            start = datetime.datetime.combine(day, datetime.time(hour, 0)) + datetime.timedelta(
                minutes=random.randrange(0, spread))
            if random.random() < 0.6:
                heard = 0
                for name, seconds in random.sample(TECHNIQUES, 4):
                    rows.append((args.user, "technique", name,
                                 (start + datetime.timedelta(seconds=heard)).isoformat(),
                                 seconds, "ended"))
                    heard += seconds
                rows.append((args.user, "program", "", start.isoformat(), heard, outcome()))
            else:
                rows.append(session(args.user, start))
    with sqlite3.connect(args.store) as db:
        db.executemany("Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome) "
                       "values (?,?,?,?,?,?)", rows)
    print(len(rows))


if __name__ == "__main__":
    main()
