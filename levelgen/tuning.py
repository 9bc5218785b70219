"""Sets each level's moves from what the greedy bot needs, and keeps the measured rates."""

import csv
import json
import math
import subprocess
import tempfile
from dataclasses import astuple, dataclass, fields

from .level import HARD, NORMAL, SUPER_HARD, difficulty_of, is_coin_level

FEWEST_MOVES, MOST_MOVES = 15, 40
COIN_LEVEL_MOVES = 20
# The bot is given this many moves, to see how many it takes.
GENEROUS_MOVES = 50
TARGET_RATES = {NORMAL: 0.7, HARD: 0.36, SUPER_HARD: 0.17}
# The first levels are won every time, with this many moves to spare.
LESSONS, LESSON_SLACK = 10, 5


@dataclass
class Rate:
    level: int
    variant: int = 0
    moves: int = 28
    runs: int = 0
    wins: int = 0
    # One that wins within the moves, or 0.
    seed: int = 0


def read_rates(path):
    with path.open() as file:
        rates = [Rate(*map(int, row)) for row in list(csv.reader(file))[1:]]
    return {rate.level: rate for rate in rates}


def write_rates(path, rates):
    with path.open("w") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(field.name for field in fields(Rate))
        writer.writerows(astuple(rates[number]) for number in sorted(rates))


def play(playtest, level, runs, seed=1):
    """The bot's reports. A run that died without one counts as stuck."""
    if runs == 0:
        return []
    with tempfile.TemporaryDirectory() as folder, open(f"{folder}/Level_{level.number}.json", "w") as file:
        json.dump(level.document(), file)
        file.flush()
        command = [playtest, "level", file.name, "--runs", str(runs), "--seed", str(seed)]
        output = subprocess.run(command, capture_output=True, text=True, check=False).stdout
    reports = [json.loads(line) for line in output.splitlines()]
    return reports + [{"result": "stuck", "errors": 1}] * (runs - len(reports))


def measure(playtest, level, variant, runs):
    """The level's rate, and by how many moves it misses the allowed range; infinite if it broke or cannot be won."""
    level.moves = COIN_LEVEL_MOVES if is_coin_level(level.number) else GENEROUS_MOVES
    reports = play(playtest, level, 1 if is_coin_level(level.number) else runs)
    needs = sorted(report["moves_used"] if report["result"] == "won" else math.inf for report in reports)
    if level.number <= LESSONS:
        wanted = needs[-1] + LESSON_SLACK
    else:
        # The k-th of n samples is beaten by a fresh run with chance k / (n + 1).
        place = round(TARGET_RATES[difficulty_of(level.number)] * (len(needs) + 1))
        wanted = needs[min(max(place, 1), len(needs)) - 1]

    moves = int(min(max(wanted, FEWEST_MOVES), MOST_MOVES))
    wins = [report["seed"] for report in reports if report["result"] == "won" and report["moves_used"] <= moves]
    broke = any(report["result"] == "stuck" or report["errors"] for report in reports)
    miss = math.inf if broke or not wins else abs(min(wanted, GENEROUS_MOVES) - moves)
    return Rate(level.number, variant, moves, len(reports), len(wins), wins[0] if wins else 0), miss
