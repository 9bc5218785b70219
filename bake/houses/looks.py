"""The pictures and templates of a room: its backdrop, and each thing in its shabby look and in every skin."""

from .tables import world

_MARGIN = 24
_PARTS = ("c", "d", "w")
# The box of each large layer on the screen. They are drawn smaller than they are shown.
_BOXES = {"backdrop": (-180, -340, 1440, 2600), "walls": (-180, -340, 1440, 1490), "floor": (-180, 1150, 1440, 1110)}
_LARGE_SCALE = 0.75
# The first rescue is shown from closer up, so its objects are made that much smaller.
_CLOSE_UP = 0.75
_CLUTTER, _OPENING = 101, 100
# On the screen, the line below which a thing stands on the ground and casts a shadow.
_GROUND = 1150
# A room's postcard, and where the room lies in it as a rule: the middle of the room, from a little above the furniture.
_POSTCARD_SIZE = (720, 560)
_POSTCARD = (-45, -500, 810, 1462)
# The side of a task's icon within its picture, and the longest a piece may be across its height and still be shown whole.
_ICON = 136
_LONGEST_ICON = 2.2
# These take their main colour from a later palette, so that the furniture stands out against them.
_CONTRAST = {"walls": 2, "floor": 2, "window": 1, "rug": 1}


def _name(room, node, skin):
    return f"{room.folder.lower()}_{node}_{skin}"


def _style(room, skin):
    """The colours and the cut of a skin. Rooms start on different cuts, so that neighbours differ."""
    palettes = room.entry["palettes"]
    colours = palettes[(skin - 1) % len(palettes)].split()
    return {**{part: "#" + colour for part, colour in zip(_PARTS, colours)}, "v": (skin + room.id - 2) % 3 + 1}


def _large(layer, recipe):
    width, height = _BOXES[layer][2:]
    return {"size": [int(width * _LARGE_SCALE), int(height * _LARGE_SCALE)], "ppu": 100 * _LARGE_SCALE, **recipe}


def _drawing(room, thing, skin):
    """A layer that fills the thing's box."""
    if thing.is_furniture or thing.is_surface:
        style = _style(room, skin)
        if step := _CONTRAST.get(thing.name):
            style["c"] = style["d"] if room.is_help and thing.is_surface else _style(room, skin + step)["c"]
        return {"use": f"house_{thing.name}", **style, **({"build": room.build} if thing.name == "walls" else {})}
    choices = thing.name.split("/")
    return {"emoji": choices[(skin - 1) % len(choices)]}


def _box(thing, left, top):
    if thing.is_surface:
        x, y, width, height = _BOXES[thing.name]
        return [x - left, y - top, width, height]
    return [thing.x - thing.width / 2 - left, thing.y - thing.height - top, thing.width, thing.height]


def _stands(thing):
    """Whether the thing stands on the floor or the ground, rather than hangs, flies or lies flat."""
    return thing.y > _GROUND and not (thing.is_surface or thing.traits.get("flat"))


def _layers(room, thing, skin, left, top):
    """The thing with its shadow and trinkets, seen from a corner of the screen. Skin 0 is the shabby look."""
    box = _box(thing, left, top)
    body = {**_drawing(room, thing, max(skin, 1)), "box": box}
    if skin == 0:
        body = {"use": "house_shabby", "box": box, "thing": _drawing(room, thing, 1)}
    stands = _stands(thing)
    shade = {"use": "house_shade", "size": [thing.width + _MARGIN, _MARGIN * 2], "at": [thing.x - left, thing.y - top - 6]}
    trinkets = [{**_drawing(room, each, skin), "box": _box(each, left, top)} for each in thing.trinkets if skin]
    return [shade] * stands + [body] + trinkets


def _cut_out(room, thing, skin):
    if thing.is_surface:
        return _large(thing.name, {"layers": [_drawing(room, thing, skin)]})
    top = min([each.y - each.height for each in [thing, *thing.trinkets]]) - _MARGIN
    size = [int(thing.width + 2 * _MARGIN), int(thing.y + _MARGIN - top)]
    layers = _layers(room, thing, skin, thing.x - size[0] / 2, top)
    return {"size": size, "pivot": [0.5, _MARGIN / size[1]], "layers": layers}


def _scene(room, things):
    """The backdrop and those (thing, skin) pairs, in the units of the whole room."""
    left, top, *view = _BOXES["backdrop"]
    shell, *colours = room.entry["shell"].split()
    layers = [{"use": f"house_{shell}", "build": room.build, **{part: "#" + colour for part, colour in zip(_PARTS, colours)}}]
    for thing, skin in [(each, 1) for each in room.scenery] + sorted(things, key=lambda pair: pair[0].order):
        layers += _layers(room, thing, skin, left, top)
    return {"view": view, "layers": layers}


def _postcard(room, is_built):
    things = [(each, int(is_built)) for each in room.tasks if each.name != "role" and (is_built or each.is_shabby)]
    box = _postcard_box([*room.scenery, *(thing for thing, _ in things)])
    return {"size": [_POSTCARD_SIZE[0], _POSTCARD_SIZE[1]], "layers": [{**_scene(room, things), "box": box}]}


def _postcard_box(shown):
    """Where the room lies in its postcard: the usual frame, raised or drawn smaller where it would cut off the top of
    something that stands on the ground, such as a tree. What hangs or flies above may run off it."""
    left, top, width, _ = _POSTCARD
    x0, y0, room_width, room_height = _BOXES["backdrop"]
    scale = width / room_width
    middle = x0 + (_POSTCARD_SIZE[0] / 2 - left) / scale
    seen_top = y0 - top / scale
    seen_height = _POSTCARD_SIZE[1] / scale
    standing = [each for each in shown if _stands(each)]
    highest = min((each.y - each.height for each in standing), default=seen_top) - _MARGIN
    if highest >= seen_top:
        return list(_POSTCARD)
    lowest = max(each.y for each in standing) + _MARGIN
    if lowest - highest > seen_height:
        scale = _POSTCARD_SIZE[1] / (lowest - highest)
    at = [_POSTCARD_SIZE[0] / 2 - (middle - x0) * scale, -(highest - y0) * scale]
    return [round(at[0], 1), round(at[1], 1), round(room_width * scale, 1), round(room_height * scale, 1)]


def _icon(room, thing, skin=1):
    if thing.name == "role":
        return {"size": 140, "layers": [{"picture": f"cast_{room.entry['who']}_happy", "size": [110, 140]}]}
    if thing.is_surface:
        swatch = {**_drawing(room, thing, skin), "box": [-110, -190 if thing.name == "walls" else -20, 340, 330]}
        return {"size": 140, "layers": [{"rect": "white", "size": 120, "r": 22, "inside": [swatch]}]}
    left, top, width, height = part = _icon_part(thing)
    fit = _ICON / max(width, height)
    layers = [{**_drawing(room, each, skin), "box": _box(each, left, top)} for each in [thing, *thing.trinkets]]
    shown = {"size": [width * fit, height * fit], "view": [width, height], "layers": layers}
    if part != _whole(thing):
        shown["mask"] = {"rect": "white"}
    return {"size": 140, "layers": [shown]}


def _whole(thing):
    """The box of a piece and the trinkets on it, on the screen."""
    boxes = [_box(each, 0, 0) for each in [thing, *thing.trinkets]]
    left, top = min(box[0] for box in boxes), min(box[1] for box in boxes)
    right, bottom = max(box[0] + box[2] for box in boxes), max(box[1] + box[3] for box in boxes)
    return [left, top, right - left, bottom - top]


def _icon_part(thing):
    """The box on the screen that a piece's task icon shows: the `icon` of its traits, in the piece's own units, or
    else all of it with its trinkets, but for the middle of a long one."""
    if part := thing.traits.get("icon"):
        unit = thing.width / 100
        left, top = thing.x - thing.width / 2, thing.y - thing.height
        return [left + part[0] * unit, top + part[1] * unit, part[2] * unit, part[3] * unit]
    left, top, width, height = whole = _whole(thing)
    if width > _LONGEST_ICON * height and not thing.traits.get("flat"):
        # Fitted whole, a fence or a string of bunting would be a hairline: the icon shows its middle from closer up.
        # A rug, seen from above, still reads whole.
        return [left + (width - _LONGEST_ICON * height) / 2, top, _LONGEST_ICON * height, height]
    return whole


def pictures(room):
    found = {f"{room.folder}/{_name(room, 0, 0)}": _large("backdrop", _scene(room, []))}
    for task, thing in enumerate(room.tasks, 1):
        found[f"{room.folder}/SkinIcon/{'help_' * room.is_help}{room.id}_{task}_Icon"] = _icon(room, thing)
        for skin in [0] * thing.is_shabby + list(room.skins) if thing.name != "role" else []:
            found[f"{room.folder}/{_name(room, task, skin)}"] = _cut_out(room, thing, skin)
        # What the choice of skins shows, framed as the task's icon is.
        for skin in room.skins if not room.is_help else []:
            found[f"{room.folder}/SkinIcon/{room.id}_{task}_{skin}_Icon"] = _icon(room, thing, skin)
    if room.is_help:
        found[f"Webp/HelpAreaSmall/HelpArea_{room.id}"] = _postcard(room, False)
        found[f"Webp/HelpAreaSmall/HelpArea_{room.id}_Full"] = _postcard(room, True)
    else:
        found[f"Webp/AreaSmall/AreaSmall_{room.id}"] = _postcard(room, True)
        found[f"RoomIcon/1_1_{room.id}"] = {"size": [360, 280], "picture": f"AreaSmall_{room.id}"}
        finished = _scene(room, [(each, 1) for each in room.tasks])
        found[f"Webp/ConstructFinish/room_00{room.id}"] = {"size": [720, 1300], **finished}
    return found


def _node(room, task, skin, widget, at=(540, 960), **parameters):
    scale = _CLOSE_UP if room.is_help and room.id == 1 else 1
    place = [value * scale for value in world(*at)]
    node = {"use": widget, "name": str(task), "at": place, "scale": scale, **parameters}
    node["+RoomNodeInfo"] = {"node": task, "skin": skin}
    return {**node, **room.scripts.get(f"{('old', 'new')[min(skin, 1)]}{task}", {})}


def _look(room, task, thing, skin):
    clips = f"HelpRoom_{room.id}_{task}"
    if thing.name == "role":
        return _node(room, task, skin, "house_rescued", (thing.x, thing.y))
    shared = {"picture": _name(room, task, skin), "order": thing.order}
    if thing.is_surface:
        x, y, width, height = _BOXES[thing.name]
        return _node(room, task, skin, "house_surface", (x + width / 2, y + height / 2), **shared)
    if skin == 0:
        return _node(room, task, skin, "house_old", (thing.x, thing.y), prefix=clips, **shared)
    extent = [thing.width / 100, thing.height / 100]
    return _node(room, task, skin, "house_new", (thing.x, thing.y), extent=extent, **shared)


def templates(room):
    defaults = {0: _node(room, 0, 0, "house_backdrop", picture=_name(room, 0, 0), air=room.entry.get("air", "motes"))}
    found = {}
    for task, thing in enumerate(room.tasks, 1):
        if thing.is_shabby or thing.name == "role":
            defaults[task] = _look(room, task, thing, 0)
        for skin in room.skins:
            found[f"{room.folder}/Skin_{skin}/{task}"] = _look(room, task, thing, skin)
    if room.entry.get("clear"):
        is_indoors = room.entry["shell"].startswith("bare")
        defaults[_CLUTTER] = _node(room, _CLUTTER, 0, "house_clutter", indoors=is_indoors, seed=room.id)
    if room.is_help:
        defaults[_OPENING] = _node(room, _OPENING, 0, "house_opening", number=room.id)
    if "opening" in room.entry:
        found[f"HelpOpen/Open_{room.id}"] = {"use": "house_journey", "who": room.entry["opening"]}
    found.update({f"{room.folder}/Skin_0/{task}": node for task, node in defaults.items()})
    root = {"+RoomResInfo": {"room": room.id, "defaults": list(defaults)}}
    found[f"{room.folder}/Root"] = {**root, **room.scripts.get("root", {})}
    return found
