"""The game's colours, and arithmetic on them."""

import colorsys
import re

from .errors import unknown

_HEX = re.compile(r"#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$")


class Tone(str):
    """A colour with its shades: a face runs from `top` to `bottom`, edged in `dark`. As text it is `bottom`."""

    def __new__(cls, top, bottom, dark):
        tone = super().__new__(cls, bottom)
        tone.top, tone.bottom, tone.dark = top, bottom, dark
        return tone

    def __getnewargs__(self):
        return self.top, self.bottom, self.dark

    @property
    def pale(self):
        return light(self.top, 0.6)


TONES = {
    "green": Tone("#8FE04A", "#3FAE2A", "#277A1C"),
    "blue": Tone("#5CC2FF", "#2A84E8", "#1B56A8"),
    "gold": Tone("#FFD84D", "#FFA51F", "#C56A0C"),
    "red": Tone("#FF7B7B", "#E8384F", "#A31F38"),
    "plum": Tone("#A87BF5", "#7646D6", "#4B2A96"),
    "pink": Tone("#FFA3CF", "#F2599F", "#B02C6C"),
    "orange": Tone("#FFB057", "#F5762A", "#B04812"),
    "teal": Tone("#62E3D0", "#1FAFA6", "#127572"),
    "grey": Tone("#CFD3DA", "#9AA1AD", "#666D7A"),
    "navy": Tone("#4F5CB8", "#343E8C", "#20265C"),
    "wood": Tone("#D99A5B", "#B06F35", "#7A4520"),
    "cream": Tone("#FFF8E7", "#FBE6BE", "#D9B27C"),
    "sand": Tone("#F3DAA9", "#EDCF98", "#CFA565"),
}
FLATS = {"white": "#FFFFFF", "black": "#000000", "brown": "#7A4520", "clear": "#FFFFFF00"}


def color(value):
    """"#RRGGBB[AA]" for a hex colour, a name or a shade ("green.dark"); "black/0.3" sets the opacity."""
    name, _, opacity = str(value).partition("/")
    if opacity:
        return alpha(name, float(opacity))
    if _HEX.match(name):
        return "#" + "".join(digit * 2 for digit in name[1:]).upper() if len(name) == 4 else name.upper()
    base, _, shade = name.partition(".")
    if shade:
        return getattr(tone(base), shade)
    if name not in TONES and name not in FLATS:
        raise unknown("colour", name, [*TONES, *FLATS])
    return FLATS.get(name) or TONES[name].bottom


def tone(value):
    """The named tone, or shades worked out from any colour."""
    if isinstance(value, Tone):
        return value
    if value in TONES:
        return TONES[value]
    hue, lightness, saturation = colorsys.rgb_to_hls(*channels(value)[:3])
    top = colorsys.hls_to_rgb(hue, min(1, lightness + 0.14), min(1, saturation * 1.1))
    edge = colorsys.hls_to_rgb(hue, lightness * 0.66, saturation * 0.92)
    return Tone(_text(top), color(value), _text(edge))


def channels(value):
    digits = (color(value)[1:] + "FF")[:8]
    return [int(digits[at : at + 2], 16) / 255 for at in range(0, 8, 2)]


def mix(first, second, share=0.5):
    return _text([a + (b - a) * share for a, b in zip(channels(first), channels(second))])


def light(value, share=0.3):
    return mix(value, "white", share)


def dark(value, share=0.3):
    return mix(value, "#2A1020", share)


def alpha(value, opacity):
    return _text([*channels(value)[:3], opacity])


def _text(parts):
    digits = "".join(f"{round(max(0, min(1, part)) * 255):02X}" for part in parts)
    return "#" + (digits[:6] if digits[6:] == "FF" else digits)
