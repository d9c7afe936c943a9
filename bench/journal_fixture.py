#!/usr/bin/python3
"""Fills a user store's journal with ten years of daily practice for one user.

    journal_fixture.py <store file> <user name> [--years 10]

The store must exist with its journal table (the program makes it). Each day, from ten years
back to today, gets a morning practice (a personal program with four of its techniques, or a
ready-made session) and most days an evening session; about one day in twenty is skipped. With
the default that is about 15,000 entries, written in one transaction. A fixed seed makes the same journal each time for the same day.
"""
import argparse
import datetime
import random
import sqlite3

SESSIONS = [("relief", "RH-10", 600), ("relief", "RH-20", 1200), ("prevention", "PH-15", 900),
            ("prevention", "PH-30", 1800), ("prevention", "PH-45", 2700)]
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
    parser.add_argument("--years", type=int, default=10)
    args = parser.parse_args()

    random.seed(7)
    today = datetime.date.today()
    rows = []
    for back in range(365 * args.years, -1, -1):
        day = today - datetime.timedelta(days=back)
        if random.random() < 0.05:
            continue
        morning = datetime.datetime.combine(day, datetime.time(6, 0)) + datetime.timedelta(
            minutes=random.randrange(0, 3 * 60))
        if random.random() < 0.6:
            heard = 0
            for name, seconds in random.sample(TECHNIQUES, 4):
                rows.append((args.user, "technique", name,
                             (morning + datetime.timedelta(seconds=heard)).isoformat(), seconds,
                             "ended"))
                heard += seconds
            rows.append((args.user, "program", "", morning.isoformat(), heard, outcome()))
        else:
            rows.append(session(args.user, morning))
        if random.random() < 0.8:
            evening = datetime.datetime.combine(day, datetime.time(18, 0)) + datetime.timedelta(
                minutes=random.randrange(0, 5 * 60))
            rows.append(session(args.user, evening))
    with sqlite3.connect(args.store) as db:
        db.executemany("Insert into Journal (UserName,Kind,Item,StartedAt,Seconds,Outcome) "
                       "values (?,?,?,?,?,?)", rows)
    print(len(rows))


if __name__ == "__main__":
    main()
