"""Turns an item's look, a few words such as "croissant x3 + butter on plate", into a picture recipe."""

from ..errors import blame

SIDE = 192
# The places of one to five things in a 100 by 100 box, back to front: x, y, size, rotation.
_HEAPS = {
    1: [(50, 50, 100, 0)],
    2: [(33, 44, 72, -10), (66, 58, 72, 8)],
    3: [(50, 32, 64, 0), (27, 66, 62, -10), (73, 66, 62, 10)],
    5: [(35, 27, 54, -8), (66, 27, 54, 8), (18, 66, 52, -14), (82, 66, 52, 14), (50, 68, 56, 0)],
}
_WITH_VALUE = ("on", "in", "+", "hue", "chest", "pack")


def pictures(chain):
    folder = f"Merge/ChessIcon/{chain.type}"
    with blame(chain.entry.where):
        for item in chain.items:
            yield f"{folder}/{item.image}", _recipe(item.look)
            if item.category == "treasure":
                yield f"{folder}/{item.image}_1", _recipe(item.look, is_open=True)
            for tap in range(1, item.rule.get("taps", 0)):
                gauge = {"use": "merge_gauge", "filled": tap, "of": item.rule["taps"]}
                yield f"{folder}/{item.image}{tap}", _recipe(item.look, overlay=[gauge])
        for name, look in chain.entry.get("extra", {}).items():
            yield f"{folder}/{name}", _recipe(look)


def _recipe(look, is_open=False, overlay=()):
    subject, *words = look.split()
    if words[:1] == ["stand"]:
        art = [{"use": f"merge_stand{words[1]}", "color": words[2], "emblem": subject}]
    else:
        art = _arrangement(subject, _options(words), is_open)
    return {"use": "merge_item", "size": SIDE, "art": [*art, *overlay], "scaled": 0.78 if "small" in words else 1}


def _options(words):
    options, words = {}, iter(words)
    for word in words:
        if word in _WITH_VALUE:
            options["holder" if word in ("on", "in") else word] = next(words)
        elif word[0] == "x" and word[1:].isdigit():
            options["count"] = int(word[1:])
        elif word in ("small", "shine"):
            options[word] = True
        else:
            raise ValueError(f"'{word}' has no meaning in an item's look")
    return options


def _arrangement(subject, options, is_open):
    thing = {"picture": "icon_coin"} if subject == "coin" else {"emoji": subject}
    if "hue" in options:
        thing["hue"] = int(options["hue"])
    heap = _HEAPS[options.get("count", 1)]
    goods = [{**thing, "at": [x, y], "size": size, "rotate": turn} for x, y, size, turn in heap]
    if "+" in options:
        main = {"layers": goods, "view": 100, "at": [44, 45], "size": 88}
        goods = [main, {"emoji": options["+"], "at": [77, 73], "size": 52}]
    if "chest" in options:
        goods = [{"use": "merge_chest", "color": options["chest"], "open": is_open, "goods": goods}]
    elif "pack" in options:
        goods = [{"use": "merge_pack", "color": options["pack"], "goods": goods}]
    elif "holder" in options:
        goods = [{"use": f"merge_{options['holder']}", "goods": goods}]
    return [*goods, {"use": "merge_sparkles"}] if "shine" in options or options.get("holder") == "platter" else goods
