"""Nodes as they are written: a map of attributes, "+Components" and Children, which can be laid over another."""

from ..errors import ContentError
from ..macros import Expander
from ..source import Map

# The ways to lay out a node's children, of which a node has one.
LAYOUTS = ("row", "column", "grid")


def is_component(key):
    return key.startswith("+")


def is_child(key):
    return "/" in key or not (key[0].islower() or is_component(key))


def resolve(node, library):
    """Puts in the widget or template that `use` names, under the node's own entries."""
    node = _nested(node)
    if "use" not in node:
        return node
    definition = library.find("templates", node["use"]) if "/" in node["use"] else None
    if definition is None:
        body, rest = Expander(library).call(library.get("widgets", node["use"]), node)
    else:
        body, rest = definition, node.without("use")
    return overlay(resolve(body, library), rest)


def overlay(base, top):
    """Children and components merge with those of the same name. A child with its own `use` replaces the other."""
    result = base.without()
    if chosen := [key for key in LAYOUTS if top.get(key) is not None]:
        # A layout written over a widget's replaces it, rather than arranging the same children a second time.
        result = result.without(*(key for key in LAYOUTS if key not in chosen))
    result.where = top.where
    for key, value in top.items():
        below = result.get(key)
        if isinstance(below, Map) and isinstance(value, Map):
            if not is_child(key):
                value = merged(below, value)
            elif "use" not in value:
                value = overlay(_nested(below), _nested(value))
        result.put(key, value, top.place(key))
    return result


def merged(base, top):
    result = base.without()
    for key, value in top.items():
        both = isinstance(value, Map) and isinstance(base.get(key), Map) and "use" not in value
        result.put(key, merged(base[key], value) if both else value, top.place(key))
    return result


def _nested(node):
    """Turns "A/B: x" into "A: {B: x}". A child whose name starts in lower case keeps a "/" before it."""
    if not isinstance(node, Map):
        raise ValueError(f"a node is a map, not '{node}'")
    result = Map(where=node.where)
    for key, value in node.items():
        where = node.place(key)
        if is_child(key) and not isinstance(value, Map | None):
            raise ContentError(where, f"the child '{key}' must be a map (quote text that holds a comma)")
        if "/" in key:
            for name in reversed(key.strip("/").split("/")):
                value = Map({name if is_child(name) else f"/{name}": value}, where)
        else:
            value = Map({key: value}, where)
        if any(name in result for name in value):
            value = overlay(result, value).without(*(result.keys() - value.keys()))
        for name, entry in value.items():
            result.put(name, entry, where)
    return result
