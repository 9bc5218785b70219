"""Derives the tables, templates, pictures and plots of both houses from the rooms described in content/home/houses."""

from . import looks, plots, tables
from .rooms import read_room


def sections(library):
    """Content sections, as a file could have held them; none when there are no rooms."""
    rooms = [
        read_room(library, is_help, number, entry)
        for is_help, table in ((False, "mainRooms"), (True, "helpRooms"))
        for number, entry in enumerate(library.find("tables", table) or [], 1)
    ]
    if not rooms:
        return {}
    derived = {"configs": tables.room_lists(rooms), "strings": tables.names(rooms), "pictures": {}, "templates": {}}
    for room in rooms:
        derived["configs"].update(tables.room_tables(room))
        derived["pictures"].update(looks.pictures(room))
        derived["templates"].update(looks.templates(room))
        plots.add_plots(derived, room, library.get("tables", "storyRoles"))
    return derived
