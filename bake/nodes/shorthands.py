"""The attributes that stand for whole components."""

from .. import palette
from ..errors import ContentError, unknown
from ..source import Map
from . import rectangle, tree

DEFAULT_FONT_SIZE = 48
_SMALLEST_FIT = 0.5
_OUTLINE_SHARE = 0.085
_ALIGNMENTS = {
    "center": "MiddleCenter",
    "left": "MiddleLeft",
    "right": "MiddleRight",
    "top": "UpperCenter",
    "bottom": "LowerCenter",
    "top-left": "UpperLeft",
    "top-right": "UpperRight",
    "bottom-left": "LowerLeft",
    "bottom-right": "LowerRight",
}

# Attributes that only a node of the interface has, and those that say more about another shorthand.
INTERFACE_KEYS = (*rectangle.KEYS, "image", "fill", "text", "label", "button", "row", "column", "grid", "alpha")
_OTHER_KEYS = ("sprite", "clips", "particles", "puppet", "with")
_DETAILS = ("color", "material", "raycast", "slice", "font", "on", "outline", "align", "wrap", "fit", "param", "as")
KEYS = {*INTERFACE_KEYS, *_OTHER_KEYS, *_DETAILS, "order", "sortingLayer", "play"}


def picture_facts(name, library):
    facts = library.get("pictures", str(name).removesuffix(".bytes").rpartition("/")[2])
    if "/" in name and facts["key"] != name.removesuffix(".bytes") + ".bytes":
        raise ValueError(f"the key of '{name}' is {facts['key']}")
    return facts


def components(node, library, in_interface):
    """{class: fields} for the shorthands of a node, in the order in which they draw."""
    if "outline" in node and "on" not in node:
        # The edge is the dark shade of the colour under the text, which only `on` names.
        raise ContentError(node.place("outline"), "an outline needs `on:` to name the colour that the text lies on")
    if len(layouts := [key for key in tree.LAYOUTS if key in node]) > 1:
        # Two layout groups would place the same children twice, and the size would follow only the first.
        raise ContentError(node.place(layouts[1]), f"a node has one layout, not {' and '.join(layouts)}")
    result = {}
    if "image" in node or "fill" in node:
        result["Image"] = _image(node, library)
    elif node.get("button") or node.get("raycast") and not ("text" in node or "label" in node):
        result["Image"] = {"color": "clear"}
    if "sprite" in node:
        result["SpriteRenderer"] = {**_picture(node["sprite"], library), **_pick(node, "color", "material"), **_sorting(node)}
    if "text" in node or "label" in node:
        result.update(_text(node, library))
    if "alpha" in node:
        result["CanvasGroup"] = {"alpha": node["alpha"]}
    for key, kind in (("row", "Horizontal"), ("column", "Vertical"), ("grid", "Grid")):
        if key in node:
            layout = node[key] if isinstance(node[key], dict) else {"spacing": node[key]}
            result[f"{kind}LayoutGroup"] = {**layout, "align": _alignment(layout.get("align", "center"))}
    if node.get("button"):
        result["ZDButton" if node["button"] is True else node["button"]] = {}
    if "clips" in node:
        clips = {name: _as_presets(clip, node) for name, clip in node["clips"].items()}
        result["Animation"] = {**_pick(node, "play"), "clips": clips}
    if "particles" in node:
        result["ParticleSystem"] = {**_as_presets(node["particles"], node), **_sorting(node)}
    if "puppet" in node:
        kind = "SkeletonGraphic" if in_interface else "SkeletonAnimation"
        result[kind] = {**_as_presets(node["puppet"], node), **_pick(node, "play"), **_sorting(node)}
    extras = node.get("with", [])
    result.update((kind, {}) for kind in (extras if isinstance(extras, list) else [extras]))
    return result


def _pick(node, *keys):
    return {key: node[key] for key in keys if key in node}


def _sorting(node):
    return {**_pick(node, "sortingLayer"), **({"sortingOrder": node["order"]} if "order" in node else {})}


def _picture(name, library):
    return {"sprite": picture_facts(name, library)["key"]} if name else {}


def _as_presets(value, node):
    return value if isinstance(value, dict) else Map({"use": value}, node.where)


def _alignment(name):
    if name not in _ALIGNMENTS and name not in _ALIGNMENTS.values():
        raise unknown("alignment", name, _ALIGNMENTS)
    return _ALIGNMENTS.get(name, name)


def _image(node, library):
    fields = {**_picture(node.get("image"), library), **_pick(node, "color", "material")}
    fields["raycast"] = node.get("raycast", bool(node.get("button")))
    if "fill" in node:
        fields["color"] = node["fill"]
    facts = picture_facts(node["image"], library) if node.get("image") else {}
    size = node.get("size")
    if "border" in facts:
        fields["mode"] = "Sliced"
        if "slice" in node:
            fields["borderScale"] = node["slice"]
        elif size and facts["border"][1] == facts["border"][3] == 0:
            # A pill has only ends: they grow with its height, and so stay round.
            fields["borderScale"] = round(rectangle.pair(size)[1] / facts["size"][1], 4)
    elif "image" in node and isinstance(size, (int, float)):
        fields["keepAspect"] = True
    return fields


def _text(node, library):
    size = node.get("font", DEFAULT_FONT_SIZE)
    fields = {"size": size, "color": node.get("color", "white" if "on" in node else "brown")}
    fields.update(_pick(node, "wrap", "raycast", "material"))
    if "align" in node:
        fields["align"] = _alignment(node["align"])
    if node.get("fit", True):
        fields.update(bestFit=True, minSize=round(size * _SMALLEST_FIT), maxSize=size)
    if "label" in node:
        fields["text"] = str(node["label"])
    if node.get("text"):
        fields.update(_localized(str(node["text"]), library))
    if "param" in node:
        fields["param"] = str(node["param"])
    result = {node.get("as", "ZDLocalizedText" if "text" in node else "Text"): fields}
    if "on" in node:
        edge, width = palette.tone(node["on"]).dark, node.get("outline", round(size * _OUTLINE_SHARE, 1))
        result["Outline"] = {"color": edge, "distance": [width, width]}
        result["Shadow"] = {"color": edge, "distance": [0, -round(width * 0.7, 1)]}
    return result


def _localized(name, library):
    """The key and table tag of "Key" or "Table/Key"."""
    table, _, key = name.rpartition("/")
    holders = library.get("texts", key)
    if table and table not in holders or not table and len(holders) > 1:
        raise ValueError(f"'{key}' is in {' and '.join(holders)}: write Table/{key}")
    tags = library.get("tables", "text_tags")
    if (table := table or holders[0]) not in tags:
        raise ValueError(f"the table {table} has no tag, so code must set this text")
    return {"key": key, "table": tags[table]}
