"""Draws the measured win rates as an SVG picture."""

from .level import HARD, NORMAL, SUPER_HARD, difficulty_of, is_coin_level

WIDTH, HEIGHT, MARGIN = 900, 320, 40
LEVELS_PER_POINT = 50
# Name, colour and the band aimed at.
CURVES = {NORMAL: ("normal", "#3c9a3c", 0.5, 0.85), HARD: ("hard", "#d9822b", 0.25, 0.5),
          SUPER_HARD: ("super hard", "#8a3cc0", 0.1, 0.3)}


def _points(rates, difficulty):
    for first in range(1, max(rates), LEVELS_PER_POINT):
        group = [rates[number] for number in range(first, first + LEVELS_PER_POINT)
                 if difficulty_of(number) == difficulty and not is_coin_level(number)]
        yield first + LEVELS_PER_POINT / 2, sum(rate.wins for rate in group) / sum(rate.runs for rate in group)


def plot(rates):
    def x(number):
        return round(MARGIN + number / max(rates) * (WIDTH - 4 * MARGIN))

    def y(share):
        return round(HEIGHT - MARGIN - share * (HEIGHT - 1.5 * MARGIN))

    right = x(max(rates))
    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
    parts += [f'<text x="4" y="{y(share / 100) + 4}">{share} %</text>' for share in range(0, 101, 25)]
    parts += [f'<text x="{x(number)}" y="{y(0) + 20}">{number}</text>' for number in range(0, max(rates), 200)]
    for difficulty, (name, colour, low, high) in CURVES.items():
        line = " ".join(f"{x(number)},{y(share)}" for number, share in _points(rates, difficulty))
        parts += [f'<path d="M{x(0)} {y(low)}H{right}V{y(high)}H{x(0)}" fill="{colour}" opacity="0.12"/>',
                  f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2"/>',
                  f'<text x="{right + 8}" y="{y((low + high) / 2)}" fill="{colour}">{name}</text>']
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" font-size="12">'
    return "\n".join([head, *parts, "</svg>\n"])
