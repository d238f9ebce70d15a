#!/usr/bin/env python3
"""Measures the game's balance with the automatic player and prints each figure beside its target.

    balance.py PROGRAM ASSETS [--short] [--jobs N]

PROGRAM is tolvane-autoplay, ASSETS the assets folder to play. The long form takes a quarter of an hour
on two cores; --short plays a sample of each figure in under a minute. Every player keeps a human pace:
at most six taps a second, each a quarter second after what it answers. The exit status is 1 when a
figure misses its target.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("program")
parser.add_argument("assets")
parser.add_argument("--short", action="store_true", help="a sample of each figure, for the test suite")
parser.add_argument("--jobs", type=int, default=2, help="games played at once")
args = parser.parse_args()
host = os.path.join(args.assets, "hosts", "offline.json")


def play(*options):
    """The attempts of one game, from a fresh install, as dictionaries."""
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run(
            [args.program, "--assets", args.assets, "--data-dir", data, "--host", host, "--pace", "human",
             *map(str, options)],
            capture_output=True, text=True, timeout=1800)
    attempts = [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{"level"')]
    if run.returncode != 0:
        sys.stderr.write(f"{' '.join(map(str, options))}: the player failed: {run.stderr.strip()[-400:]}\n")
    return attempts


def play_all(games):
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        return list(pool.map(lambda options: play(*options), games))


failures = []


def report(figure, measured, target, holds):
    print(f"{figure:<64} {measured:<34} target: {target:<34} {'holds' if holds else 'MISSES'}")
    sys.stdout.flush()
    if not holds:
        failures.append(figure)


def first_level(attempts, holds):
    """The first level (counted from 1) of an attempt for which holds(attempt) is true, or None."""
    return next((attempt["level"] + 1 for attempt in attempts if holds(attempt)), None)


# 1. The good player, at a human pace, wins every one of its first attempts; the same game shows the
# economy of a player who buys what it can afford.
first_attempts = 14 if args.short else 60
attempts = play("--levels", first_attempts)
wins = sum(attempt["result"] == "won" for attempt in attempts)
losses = [f"{attempt['level']} {attempt['type']} {attempt['result']}" for attempt in attempts
          if attempt["result"] != "won"]
report(f"good player, the first {first_attempts} attempts on offline.json",
       f"{wins} of {len(attempts)} won", "all won",
       len(attempts) == first_attempts and wins == first_attempts)
if losses:
    print(f"    lost: {'; '.join(losses)}")

# What the gems could buy before each level's first run (a gem rush comes before the run of its number).
runs_at = {}
for attempt in attempts:
    if attempt["type"] != "GemRush" and attempt["level"] not in runs_at:
        runs_at[attempt["level"]] = attempt
levels = sorted(runs_at)


def affordable_upgrades(first, last):
    runs = [runs_at[level] for level in levels if first <= level <= last]
    able = sum(any(word in ("kick", "multiplier") for word in run["affordable"]) for run in runs)
    return able, len(runs)


# The upgrade panel shows from the second level on.
able, runs = affordable_upgrades(1, 5)
report("buyer: levels 2-6 with an upgrade affordable before the run", f"{able} of {runs}", "at least 4 of 5",
       runs >= 5 and able >= 4)
if not args.short:
    early, early_runs = affordable_upgrades(6, 15)
    late, late_runs = affordable_upgrades(16, 30)
    report("buyer: levels 7-16 and 17-31 with an upgrade affordable",
           f"{early} of {early_runs}, {late} of {late_runs}", "fewer later, some in each",
           late_runs > 0 and 0 < late / late_runs <= early / max(early_runs, 1) and early / early_runs < able / runs)
hat = first_level(attempts, lambda attempt: "hat" in attempt["affordable"] or attempt["hats"] > 0)
report("buyer: the first hat affordable", f"level {hat}", "within ten levels", hat is not None and hat <= 10)
record = first_level(attempts, lambda attempt: "record" in attempt["walls"])
end = first_level(attempts, lambda attempt: "end" in attempt["walls"])
report("buyer: the record wall seen, the end wall reached", f"level {record}, level {end}",
       "both within ten levels", record is not None and end is not None and record <= 10 and end <= 10)

# 2. The good player can win every level up to Level 300: started at each level (or, short, at a spread)
# on a fresh install, it wins that level within three attempts of it.
starts = [33, 300] if args.short else list(range(0, 301))
games = play_all([("--start-level", level, "--levels", 4) for level in starts])
unwon = []
for level, game in zip(starts, games):
    at_level = [attempt for attempt in game if attempt["level"] == level][:3]
    # A gem rush comes before the regular level of its number: the level is won when its regular run is.
    if not any(attempt["result"] == "won" and attempt["type"] != "GemRush" for attempt in at_level):
        unwon.append(level)
report(f"good player, started at {'a spread of' if args.short else 'each of'} {len(starts)} levels up to Level 300",
       f"{len(starts) - len(unwon)} of {len(starts)} won", "all won within three attempts", not unwon)
if unwon:
    print(f"    not won: {', '.join(map(str, unwon))}")

# 3. The idle player wins the first level and, given one attempt at each later one, loses most of those
# after the fifth.
first = play("--player", "idle", "--levels", 1)
report("idle player, the first level", first[0]["result"] if first else "no attempt", "won",
       bool(first) and first[0]["result"] == "won")
later = [6, 12, 20] if args.short else list(range(5, 60))
games = play_all([("--player", "idle", "--start-level", level, "--levels", 1) for level in later])
lost = sum(bool(game) and game[0]["result"] != "won" for game in games)
report(f"idle player, one attempt at each of {len(later)} levels from the sixth", f"{lost} of {len(later)} lost",
       "most lost", lost * 2 > len(later))

sys.exit(1 if failures else 0)
