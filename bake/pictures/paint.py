"""Gradients and filters: the definitions that a drawing's markup refers to."""

import re

from .. import palette
from ..errors import unknown

_SHADED = re.compile(r"url\(#(ball-|across-)?#?(\w+)\)")
_HEX = re.compile(r"[0-9A-Fa-f]{6}$")
_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "slant": ("linearGradient", 'x2="1" y2="1"'),
    "radial": ("radialGradient", ""),
    "ball": ("radialGradient", 'cx=".36" cy=".3" r=".8"'),
}
_LUMINANCE = ".3 .59 .11 0 0 "
_SHADOW_COLOR = "#3A1A10"


class Definitions:
    """Collects the <defs> of one picture, each once."""

    def __init__(self):
        self._names = {}

    def markup(self):
        return "".join(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self._names.items())

    def add(self, tag, attributes, body):
        name = self._names.setdefault((tag, f"{attributes}>{body}"), f"def{len(self._names)}")
        return f"url(#{name})"

    def paint(self, value):
        """A tone's name shades from top to bottom, a list is a gradient, and any other colour is flat."""
        if isinstance(value, list):
            return self._gradient("down", value)
        if isinstance(value, dict):
            ((kind, colors),) = value.items()
            return self._gradient(kind, colors)
        if isinstance(value, palette.Tone) or value in palette.TONES:
            return self._gradient("down", value)
        return "none" if value in ("none", None) else palette.color(value)

    def shade_markup(self, markup):
        """Defines the url(#gold), url(#ball-gold) and url(#FF8800) of hand-written SVG."""

        def define(match):
            kind, name = (match[1] or "down").rstrip("-"), match[2]
            if f'id="{name}"' in markup or not (name in palette.TONES or _HEX.match(name)):
                return match[0]
            return self._gradient(kind, name if name in palette.TONES else f"#{name}")

        return _SHADED.sub(define, markup)

    def filter(self, primitives, view):
        width, height = view
        region = f'x="{-width}" y="{-height}" width="{3 * width}" height="{3 * height}"'
        return self.add("filter", f'filterUnits="userSpaceOnUse" {region} color-interpolation-filters="sRGB"', primitives)

    def _gradient(self, kind, colors):
        if kind not in _GRADIENTS:
            raise unknown("gradient", kind, _GRADIENTS)
        if not isinstance(colors, list):
            tone = palette.tone(colors)
            colors = [tone.pale, tone.top, tone.bottom, tone.dark] if kind == "ball" else [tone.top, tone.bottom]
        stops = "".join(
            f'<stop offset="{at / max(1, len(colors) - 1):.3f}" stop-color="{palette.color(color)[:7]}" '
            f'stop-opacity="{palette.channels(color)[3]:.3f}"/>'
            for at, color in enumerate(colors)
        )
        return self.add(*_GRADIENTS[kind], stops)


def _transfer(function):
    return "<feComponentTransfer>" + "".join(f"<feFunc{c} {function(at)}/>" for at, c in enumerate("RGB")) + "</feComponentTransfer>"


def _tint(value):
    """Maps light and shade onto one tone."""
    tone = palette.tone(value)
    ramp = [palette.channels(c) for c in (palette.dark(tone.dark, 0.5), tone.dark, tone.bottom, tone.top, tone.pale)]
    grey = f'<feColorMatrix values="{_LUMINANCE * 3}0 0 0 1 0"/>'
    return grey + _transfer(lambda at: f'type="table" tableValues="{" ".join(f"{c[at]:.3f}" for c in ramp)}"')


def flat(color):
    """Replaces every colour and keeps the shape."""
    red, green, blue, alpha = (round(part, 3) for part in palette.channels(color))
    return f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 {alpha} 0"/>'


def _behind(primitives):
    return f'<feOffset result="art"/>{primitives}<feComposite in="art" operator="over" in2="back"/>'


def _back(color, shift=0):
    return flat(color) + f'<feOffset dy="{shift}" result="back"/>'


def _width_and_color(value, default):
    return value if isinstance(value, list) else (value, default)


def _outline(value):
    width, color = _width_and_color(value, "white")
    # A blur cut off near its foot grows a shape with round corners; twice keeps the edge crisp.
    grow = f'<feGaussianBlur stdDeviation="{width * 0.36:.3f}"/>'
    grow += '<feComponentTransfer><feFuncA type="linear" slope="14" intercept="-.65"/></feComponentTransfer>'
    return _behind(grow * 2 + _back(color))


def _shadow(value):
    depth, color = _width_and_color(value, f"{_SHADOW_COLOR}/0.35")
    return _behind(f'<feGaussianBlur stdDeviation="{depth * 0.6:.3f}"/>' + _back(color, depth))


def _glow(value):
    reach, color = _width_and_color(value, "#FFF2A8")
    boost = '<feComponentTransfer><feFuncA type="linear" slope="1.8"/></feComponentTransfer>'
    return _behind(f'<feGaussianBlur stdDeviation="{reach / 2}"/>{boost}' + _back(color))


def _lip(value):
    depth, color = _width_and_color(value, None)
    shade = flat(color) if color else _transfer(lambda at: f'type="linear" slope="{(0.72, 0.62, 0.62)[at]}"')
    return _behind(f'{shade}<feOffset dy="{depth}" result="back"/>')


def _bevel(depth):
    """Lights the upper edge and shades the lower one, so that a flat shape sits well beside the emoji."""

    def rim(color, shift):
        return (
            f'<feOffset result="art"/><feGaussianBlur stdDeviation="{depth * 0.6:.3f}"/>'
            f'<feOffset dx="{shift * 0.4:.3f}" dy="{shift}" result="moved"/>'
            f'<feComposite in="art" in2="moved" operator="out"/>{flat(color)}<feComposite in2="art" operator="atop"/>'
        )

    return rim("white/0.6", depth) + rim(f"{_SHADOW_COLOR}/0.35", -depth)


# In the order in which they apply.
EFFECTS = {
    "hue": lambda degrees: f'<feColorMatrix type="hueRotate" values="{degrees}"/>',
    "saturate": lambda amount: f'<feColorMatrix type="saturate" values="{amount}"/>',
    "bright": lambda factor: _transfer(lambda at: f'type="linear" slope="{factor}"'),
    "tint": _tint,
    "flat": flat,
    "bevel": _bevel,
    "lip": _lip,
    "outline": _outline,
    "glow": _glow,
    "shadow": _shadow,
    "blur": lambda radius: f'<feGaussianBlur stdDeviation="{radius}"/>',
}
