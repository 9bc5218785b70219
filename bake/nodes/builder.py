"""Turns a written node into the JSON that the engine instantiates."""

from .. import palette
from ..errors import blame, unknown
from ..macros import Expander
from ..source import Map
from . import rectangle, shorthands, tree

_PASSED_ON = ("active", "tag", "layer", "scale")
_KEYS = {*_PASSED_ON, *shorthands.KEYS, "name", "at", "rotate", "sort", "rect"}
_TEXT_BOX = (8, 1.4)  # In font sizes.


class NodeBuilder:
    """Builds the templates and scenes of one content file."""

    def __init__(self, library):
        self._library = library

    def build(self, key, node):
        return self._node(key.rpartition("/")[2], tree.resolve(node, self._library), False)

    def _node(self, name, node, parent_in_interface):
        attributes = Map(((key, value) for key, value in node.items() if value is not None), node.where)
        for key in attributes:
            if not (key in _KEYS or tree.is_child(key) or tree.is_component(key)):
                with blame(node.place(key)):
                    raise unknown("attribute", key, _KEYS)
        in_interface = _is_in_interface(attributes, parent_in_interface)
        result = {"name": str(attributes.get("name", name))}
        result.update((key, attributes[key]) for key in _PASSED_ON if key in attributes)
        if "rotate" in attributes:
            result["rotation"] = attributes["rotate"]
        if "at" in attributes and not in_interface:
            result["position"] = attributes["at"]
        if components := self._components(node, attributes, in_interface):
            result["components"] = components
        if children := self._children(attributes, in_interface):
            result["children"] = children
        return result

    def _children(self, node, in_interface):
        children = []
        for key, child in node.items():
            if tree.is_child(key):
                with blame(child.where):
                    child = tree.resolve(child, self._library)
                    children.append((child.get("sort", 0), self._node(key.lstrip("/"), child, in_interface)))
        return [child for _, child in sorted(children, key=lambda entry: entry[0])]

    def _components(self, node, attributes, in_interface):
        components = {}
        if in_interface:
            components["RectTransform"] = rectangle.fields(attributes, self._natural_size(attributes))
        components.update(shorthands.components(attributes, self._library, in_interface))
        components = {kind: self._value(kind, fields) for kind, fields in components.items()}
        for key, fields in node.items():
            if tree.is_component(key):
                with blame(node.place(key)):
                    if fields is None:
                        components.pop(key[1:], None)
                    else:
                        written = Map(components.get(key[1:], {}))
                        components[key[1:]] = tree.merged(written, self._value(key, fields))
        # "+Class 2" is a second component of the same class.
        return [_component(kind.split()[0], fields) for kind, fields in components.items()]

    def _natural_size(self, node):
        if node.get("image"):
            return shorthands.picture_facts(node["image"], self._library)["size"]
        if "text" in node or "label" in node:
            return [round(side * node.get("font", shorthands.DEFAULT_FONT_SIZE)) for side in _TEXT_BOX]
        return rectangle.DEFAULT_SIZE

    def _value(self, field, value):
        """A field's value with its presets put in and its colours spelt out."""
        if isinstance(value, dict):
            return Map((key, self._value(key, item)) for key, item in self._with_presets(value).items())
        if isinstance(value, list):
            return [self._value(field, item) for item in value]
        if isinstance(value, str) and (field == "color" or field.endswith("Color")) and " " not in value:
            return palette.color(value) if "@" not in value else value
        return value

    def _with_presets(self, value):
        if "use" not in value:
            return value
        value = value if isinstance(value, Map) else Map(value)
        if isinstance(value["use"], list):
            body, rest = Map(), value.without("use")
            for each in value["use"]:
                body = tree.merged(body, self._with_presets(each if isinstance(each, Map) else Map({"use": each})))
        else:
            body, rest = Expander(self._library).call(self._library.get("presets", value["use"]), value)
        return tree.merged(self._with_presets(body), rest)


def _component(kind, fields):
    if "type" in fields:
        raise ValueError(f"no field of {kind} can be called 'type', which names the class (an Image has `mode`)")
    return {"type": kind, **fields}


def _is_in_interface(node, parent_in_interface):
    if "rect" in node:
        return node["rect"]
    inherited = parent_in_interface and "sprite" not in node
    return inherited or "+Canvas" in node or any(key in node for key in shorthands.INTERFACE_KEYS)
