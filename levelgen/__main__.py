"""python3 -m levelgen write|tune|check|sample [FIRST [LAST]]"""

import argparse
import json
import os
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .drawn import drawn_levels
from .generated import generated_level
from .kinds import KINDS
from .level import difficulty_of, is_coin_level
from .plot import plot
from .terrain import TERRAINS
from .tuning import Rate, measure, play, read_rates, write_rates

LEVEL_COUNT = 1850
ROOT = Path(__file__).parent.parent
LEVELS = ROOT / "content/levels"
RATES = LEVELS / "rates.csv"
# A generated level that cannot be tuned is replaced by its next variant, this many times at most.
VARIANTS = 6
INTRO_MOVES = 99
FIRST_COIN_LEVEL = 20
# The second set eases these levels by two moves, and falls back to the first for the rest.
EASED_IN_B = (35, 39, 45)
DRAWN = drawn_levels()
DEBUTS = {kind.debut: kind for kind in KINDS.values()}


def make(number, variant):
    level = DRAWN.get(number) or generated_level(number, variant, list(KINDS.values()))
    if number in DEBUTS and DEBUTS[number].guide:
        level.guide = [{"2": "0,0", "8": str(DEBUTS[number].guide)}]
    return level


def save(level, moves, path):
    level.moves = moves
    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps(level.document(), separators=(",", ":")) + "\n")


def write(numbers, rates, _):
    save(DRAWN[0], INTRO_MOVES, LEVELS / "Help/Level_1.json")
    for number in numbers:
        rate = rates.setdefault(number, Rate(number))
        level = make(number, rate.variant)
        save(level, rate.moves, LEVELS / f"Level_{number}.json")
        if number in EASED_IN_B:
            save(level, rate.moves + 2, LEVELS / f"B/Level_{number}.json")
    write_rates(RATES, rates)


def tune(numbers, rates, options):
    def best_variant(number):
        tried = []
        for variant in range(1 if number in DRAWN else VARIANTS):
            tried.append(measure(options.playtest, make(number, variant), variant, options.runs))
            if tried[-1][1] == 0:
                break
        return min(tried, key=lambda attempt: attempt[1])

    with ThreadPoolExecutor(options.jobs) as pool:
        for rate, miss in pool.map(best_variant, numbers):
            rates[rate.level] = rate
            write([rate.level], rates, options)
            if miss:
                print(f"level {rate.level} misses the range of moves by {miss}", flush=True)
    (ROOT / "docs/win-rates.svg").write_text(plot(rates))


def check(numbers, rates, options):
    """Replays each level's winning seed, then measures on fresh ones."""
    def replay(number):
        level = make(number, rates[number].variant)
        level.moves = rates[number].moves
        return play(options.playtest, level, 1, rates[number].seed) + play(options.playtest, level, options.runs, 1000)

    results, failed = defaultdict(list), []
    with ThreadPoolExecutor(options.jobs) as pool:
        for number, (known, *fresh) in zip(numbers, pool.map(replay, numbers)):
            if known["result"] != "won" or any(run["result"] == "stuck" or run["errors"] for run in fresh):
                failed.append(number)
            if fresh and not is_coin_level(number):
                results[difficulty_of(number)] += [run["result"] == "won" for run in fresh]
    for difficulty, wins in sorted(results.items()):
        print(f"{('normal', 'hard', 'super hard')[difficulty]}: {sum(wins)} of {len(wins)} fresh runs won")
    sys.exit(f"not won, stuck or in error: {failed}" if failed else 0)


def element_types(number):
    page = json.loads((LEVELS / f"Level_{number}.json").read_text())["5"][0]
    return {element.split("#")[0] for row in page["3"].values() for element in row.split(",") if element}


def sample(_, rates, options):
    """Replays the winning seed of each level that introduces something, of a coin level, and of the first level
    that holds each kind of element which none of those holds."""
    options.runs = 0
    numbers = {*DEBUTS, *(terrain.debut for terrain in TERRAINS), FIRST_COIN_LEVEL}
    shown = set().union(*map(element_types, numbers))
    for number in range(1, LEVEL_COUNT + 1):
        if unseen := element_types(number) - shown:
            numbers.add(number)
            shown |= unseen
    check(sorted(numbers), rates, options)


def main():
    commands = {command.__name__: command for command in (write, tune, check, sample)}
    parser = argparse.ArgumentParser(prog="levelgen", description=__doc__)
    parser.add_argument("command", choices=commands)
    parser.add_argument("first", type=int, nargs="?")
    parser.add_argument("last", type=int, nargs="?")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--playtest", default=str(ROOT / "build/release/playtest"))
    parser.add_argument("--only", help="a file of level numbers; only those within FIRST and LAST")
    options = parser.parse_args()
    numbers = range(options.first or 1, (options.last or options.first or LEVEL_COUNT) + 1)
    if options.only:
        numbers = sorted({*map(int, Path(options.only).read_text().split())} & {*numbers})
    commands[options.command](numbers, read_rates(RATES), options)


main()
