"""The RectTransform that a node's `at`, `size`, `anchor`, `pivot`, `stretch` and `inset` describe."""

from ..errors import unknown

KEYS = ("size", "anchor", "pivot", "stretch", "inset")
DEFAULT_SIZE = [100, 100]
_CENTER = [0.5, 0.5]
_POINTS = {
    "center": _CENTER,
    "top": [0.5, 1],
    "bottom": [0.5, 0],
    "left": [0, 0.5],
    "right": [1, 0.5],
    "top-left": [0, 1],
    "top-right": [1, 1],
    "bottom-left": [0, 0],
    "bottom-right": [1, 0],
}
_STRETCHED_AXES = {True: (0, 1), "x": (0,), "y": (1,), False: ()}


def pair(value):
    return list(value) if isinstance(value, list) else [value, value]


def sides(value):
    """[left, bottom, right, top] from that, from [horizontal, vertical] or from one number."""
    return (pair(value) * 2)[:4]


def fields(node, natural_size):
    low, pivot = _point(node.get("anchor", _CENTER)), _point(node.get("pivot", _CENTER))
    high, position = list(low), pair(node.get("at", 0))[:2]
    size, inset = pair(node.get("size", natural_size)), sides(node.get("inset", 0))
    for axis in _STRETCHED_AXES[node.get("stretch", "inset" in node)]:
        low[axis], high[axis] = 0, 1
        size[axis] = -inset[axis] - inset[axis + 2]
        position[axis] += inset[axis] + size[axis] * pivot[axis]
    if not all(isinstance(number, (int, float)) for number in size + position):
        raise ValueError("`at` and `size` take numbers")
    result = {"anchorMin": low, "anchorMax": high, "pivot": pivot}
    result = {name: point for name, point in result.items() if point != _CENTER}
    return {**result, "anchoredPosition": _tidy(position), "sizeDelta": _tidy(size)}


def _tidy(numbers):
    return [round(number, 3) for number in numbers]


def _point(value):
    if isinstance(value, list):
        return list(value)
    if value not in _POINTS:
        raise unknown("point", value, _POINTS)
    return list(_POINTS[value])
