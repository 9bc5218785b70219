"""Turns a recipe, which is a tree of layers, into SVG markup."""

import math

from .. import packages, palette
from ..errors import blame, unknown
from ..macros import Expander
from ..source import Map
from . import lettering
from .paint import EFFECTS, Definitions, flat

EMOJI_SIDE = 32
_SHAPES = ("rect", "oval", "star", "path", "text")
_CONTENTS = ("emoji", "picture", "svg", "layers", "inside", "gloss", "badge", "mask")
_PLACEMENT = ("at", "size", "box", "view", "scale", "rotate", "flip", "opacity")
_KEYS = {*_SHAPES, *_CONTENTS, *_PLACEMENT, *EFFECTS, "fill", "stroke", "r", "points", "inner", "border", "pivot", "ppu", "cut"}
_BADGE_SHARE = 0.46


def pair(value):
    return value if isinstance(value, list) else [value, value]


def as_layer(value, where):
    """A bare name is an emoji, and a list is a stack of layers."""
    if isinstance(value, Map):
        return value
    return Map({"layers" if isinstance(value, list) else "emoji": value}, where)


def resolve(layer, library):
    """Puts in the part that `use` names; what is left of the layer's own keys wins."""
    while "use" in layer:
        body, rest = Expander(library).call(library.get("parts", layer["use"]), layer)
        if "layers" in body and "layers" in rest:
            rest["layers"] = body["layers"] + rest["layers"]
        layer = Map({**body, **rest}, layer.where)
    return layer


class Drawing:
    """One picture. Every layer is a box in its parent's view, with the origin top left and y pointing down."""

    def __init__(self, library):
        self._library = library
        self._definitions = Definitions()
        # Inside a layer marked `cut` (a sheet), each picture drawn is cut to its own size, as it shows alone.
        self._cutting = 0

    def markup(self, recipe):
        body = self._layer(recipe, recipe["size"], recipe.where)
        return f"<defs>{self._definitions.markup()}</defs>{body}"

    def _layer(self, layer, parent, where):
        layer = as_layer(layer, where)
        with blame(layer.where or where):
            layer = resolve(layer, self._library)
            for key in layer.keys() - _KEYS:
                raise unknown("layer key", key, _KEYS)
            center, size = _box(layer, parent)
            view = pair(layer.get("view", size))
            cut = bool(layer.get("cut"))
            self._cutting += cut
            try:
                content = self._content(layer, view)
            finally:
                self._cutting -= cut
            markup = f'<g transform="{_transform(layer, center, size, view)}">{content}</g>'
            if effects := "".join(effect(layer[key]) for key, effect in EFFECTS.items() if layer.get(key) is not None):
                markup = f'<g filter="{self._definitions.filter(effects, parent)}">{markup}</g>'
            return f'<g opacity="{layer["opacity"]}">{markup}</g>' if "opacity" in layer else markup

    def _content(self, layer, view):
        markup = "".join(self._shape(kind, layer, view) for kind in _SHAPES if kind in layer)
        if "emoji" in layer:
            markup += _emoji(str(layer["emoji"]), view)
        if "picture" in layer:
            markup += self._picture(str(layer["picture"]), view)
        if "svg" in layer:
            markup += self._definitions.shade_markup(layer["svg"])
        markup += self._stack(layer.get("layers", []), view, layer.where)
        if inside := self._stack(layer.get("inside", []), view, layer.where) + self._gloss(layer, view):
            markup += self._masked(inside, markup, view)
        if "mask" in layer:
            markup = self._masked(markup, self._layer(layer["mask"], view, layer.where), view)
        if "badge" in layer:
            side = min(view) * _BADGE_SHARE
            corner = {"size": side, "at": [extent - side * 0.56 for extent in view], "outline": side * 0.04}
            markup += self._layer(Map({**corner, **as_layer(layer["badge"], "")}, layer.where), view, layer.where)
        return markup

    def _stack(self, layers, view, where):
        return "".join(self._layer(layer, view, where) for layer in (layers if isinstance(layers, list) else [layers]))

    def _masked(self, markup, shape, view):
        width, height = view
        region = f'maskUnits="userSpaceOnUse" x="{-width}" y="{-height}" width="{3 * width}" height="{3 * height}"'
        silhouette = f'<g filter="{self._definitions.filter(flat("white"), view)}">{shape}</g>'
        return f'<g mask="{self._definitions.add("mask", region, silhouette)}">{markup}</g>'

    def _picture(self, name, view):
        recipe = self._library.get("recipes", name.removesuffix(".bytes").rpartition("/")[2])
        size = pair(recipe["size"])
        markup = self._layer(recipe, size, recipe.where)
        if self._cutting:
            edge = self._definitions.add("clipPath", "", f'<rect width="{size[0]}" height="{size[1]}"/>')
            markup = f'<g clip-path="{edge}">{markup}</g>'
        return _fitted(markup, size, view)

    def _gloss(self, layer, view):
        if not layer.get("gloss"):
            return ""
        width, height = view
        strength = 0.55 if layer["gloss"] is True else layer["gloss"]
        shine = self._definitions.paint([f"white/{strength}", f"white/{strength / 6}"])
        if "rect" not in layer:
            return f'<ellipse cx="{width / 2}" cy="{height * 0.27}" rx="{width * 0.33}" ry="{height * 0.21}" fill="{shine}"/>'
        inset, radius = min(view) * 0.07, layer.get("r", 0)
        side = inset + radius * 0.15
        return (
            f'<rect x="{side}" y="{inset}" width="{width - 2 * side}" height="{height * 0.4}" '
            f'rx="{min(radius * 0.8, height * 0.2)}" fill="{shine}"/>'
        )

    def _shape(self, kind, layer, view):
        width, height = view
        outline = {
            "rect": lambda: f'rect width="{width}" height="{height}" rx="{min(layer.get("r", 0), min(view) / 2)}"',
            "oval": lambda: f'ellipse cx="{width / 2}" cy="{height / 2}" rx="{width / 2}" ry="{height / 2}"',
            "star": lambda: f'polygon points="{_star(layer.get("points", 5), layer.get("inner", 0.5), view)}"',
            "path": lambda: f'path d="{layer["path"]}"',
            "text": lambda: f'path d="{lettering.outline(str(layer["text"]), width, height)}"',
        }[kind]()
        fill = {"path": layer.get("fill"), "text": layer.get("fill", "white")}.get(kind, layer[kind])
        style = f'fill="{self._definitions.paint(fill)}"'
        if stroke := layer.get("stroke"):
            thickness, color = stroke if isinstance(stroke, list) else (stroke, _edge_of(fill))
            # The fill covers the inner half of a stroke, so what shows is as thick as was asked.
            thickness *= 1 if fill in (None, "none") else 2
            style += f' stroke="{self._definitions.paint(color)}" stroke-width="{thickness}" paint-order="stroke"'
        return f'<{outline} {style} stroke-linejoin="round" stroke-linecap="round"/>'


def _edge_of(fill):
    while isinstance(fill, (list, dict)):
        fill = fill[-1] if isinstance(fill, list) else next(iter(fill.values()))
    return "brown" if fill in (None, "none", "white") else palette.tone(fill).dark


def _box(layer, parent):
    if "box" in layer:
        left, top, width, height = layer["box"]
        return [left + width / 2, top + height / 2], [width, height]
    return layer.get("at", [parent[0] / 2, parent[1] / 2]), pair(layer.get("size", parent))


def _transform(layer, center, size, view):
    flip = layer.get("flip")
    signs = (-1 if flip in (True, "x") else 1, -1 if flip == "y" else 1)
    x, y = (s * f * side / seen for s, f, side, seen in zip(signs, pair(layer.get("scale", 1)), size, view))
    return (
        f"translate({center[0]:g} {center[1]:g}) rotate({layer.get('rotate', 0):g}) "
        f"scale({x:g} {y:g}) translate({-view[0] / 2:g} {-view[1] / 2:g})"
    )


def _fitted(markup, size, view):
    scale = min(seen / side for seen, side in zip(view, size))
    x, y = ((seen - side * scale) / 2 for seen, side in zip(view, size))
    return f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{markup}</g>'


def _emoji(name, view):
    if name not in packages.emoji_names():
        raise unknown("emoji", name, packages.emoji_names())
    return _fitted(f'<use href="#emoji-{name}"/>', (EMOJI_SIDE, EMOJI_SIDE), view)


def _star(points, inner, view):
    corners = []
    for corner in range(2 * points):
        angle, reach = math.pi * corner / points, inner if corner % 2 else 1
        corners.append(f"{view[0] / 2 * (1 + reach * math.sin(angle)):.2f},{view[1] / 2 * (1 - reach * math.cos(angle)):.2f}")
    return " ".join(corners)
