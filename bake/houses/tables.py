"""The room lists, the task tables and the places of the task bubbles."""

import json
import math

_GOLD, _HAMMER, _DARTS, _INFINITE_LIFE = 1, 21, 22, 101
_START_BOOSTERS = (11, 12, 13)
_JUMP, _SCALE, _DROP, _SWING, _GROW, _CUSTOM, _OLD_AND_NEW = 1, 2, 3, 4, 5, 8, 10
# The room a task's bubble takes, with a margin for its pulse, and where on the screen its centre may be.
_BUBBLE = (220, 230)
_BUBBLE_AREA = (120, 400, 960, 1440)
_BUBBLE_GRID = [(x, y) for x in range(120, 961, 30) for y in range(400, 1441, 40)]


def world(x, y):
    return [round((x - 540) / 100, 2), round((960 - y) / 100, 2)]


def names(rooms):
    def of(is_help, prefix):
        return {f"{prefix}.{room.id}": room.entry["name"] for room in rooms if room.is_help == is_help}

    memoirs = {f"Story.{room.id}": room.entry["memoir"] for room in rooms if not room.is_help}
    return {"RoomNameText": {**of(False, "RoomName"), **memoirs}, "HelpRoomNameText": of(True, "HelpRoomName")}


def room_lists(rooms):
    return {
        f"Configs/{folder}/RoomList.json": {room.id: _list_row(room) for room in rooms if room.is_help == is_help}
        for is_help, folder in ((False, "Rooms"), (True, "HelpRooms"))
    }


def _list_row(room):
    extra = [(_HAMMER, 1), (_INFINITE_LIFE, 1800), (_DARTS, 1)][(room.id - 1) % 3]
    return {
        "Id": room.id,
        "Type": 2 if room.is_help else 1,
        "BuildingID": 1,
        "UnlockSlotID": 1,
        "Rewards": [_GOLD, 150 + 50 * room.id, _START_BOOSTERS[(room.id - 1) % 3], 1, *extra],
        "ChapterID": room.id,
        "RoomName": f"{'HelpRoomName' if room.is_help else 'RoomName'}.{room.id}",
        "ClearStar": room.entry.get("clear", 0),
        "OpenAni": int("opening" in room.entry),
    }


def room_tables(room):
    tasks = {task: _task_row(room, task, thing) for task, thing in enumerate(room.tasks, 1)}
    places = {"CurSceneIndex": room.id, "BuildPos": _bubbles(room)}
    prefix = "Help" if room.is_help else ""
    files = {
        f"Configs/{prefix}Rooms/Room_{room.id}.json": tasks,
        f"Configs/{prefix}BuildPos/room_{room.id}.txt": json.dumps(places),
    }
    if room.is_help and room.id == 1:
        files["Configs/HelpRooms_B/Room_1.json"] = tasks
    return files


def _task_row(room, task, thing):
    count = len(room.tasks)
    cheapest, dearest = room.entry["cost"]
    # The first plot opens the room; the others are spread over its tasks, and end with the last.
    later_plots = len(room.entry["plots"]) - 1
    plots = {round(count * n / later_plots): n + 1 for n in range(1, later_plots + 1)}
    return {
        "Id": task,
        "PreIds": _prerequisites(room, task),
        "Cost": cheapest + (dearest - cheapest + 1) * (task - 1) // count,
        "Skin3": 0 if room.is_help or task % 4 else 150 + 50 * (task // 4),
        "SlotID": plots.get(task, 0),
        "SkinBuildType": _arrival(room, task, thing),
    }


def _prerequisites(room, task):
    """A rescue is told in order. The house offers two tasks at a time between its first and its last."""
    if task == 1:
        return []
    if room.is_help:
        # `swap` names a task that waits for the one after it.
        swap = room.entry.get("swap", -9)
        return [{swap: swap + 1, swap + 1: swap - 1, swap + 2: swap}.get(task, task - 1)]
    return [task - 2, task - 1] if task == len(room.tasks) else [max(1, task - 2)]


def _arrival(room, task, thing):
    if thing.is_surface or thing.name == "role":
        return _CUSTOM
    if room.is_help and thing.is_shabby:
        return _OLD_AND_NEW
    if thing.traits.get("hung"):
        return _SWING
    return _SCALE if thing.traits.get("flat") else (_JUMP, _DROP, _GROW)[task % 3]


def _bubbles(room):
    """Each stands as near to its thing as it can without covering a bubble that may be open at the same time."""
    places = []
    for thing in room.tasks:
        x, y = thing.bubble or (thing.x, thing.y - thing.height / 2)
        taken = [] if room.is_help else places
        nearest = sorted([(x, y), *_BUBBLE_GRID], key=lambda place: math.dist(place, (x, y)))
        places.append(next(place for place in nearest if _is_free(place, taken)))
    return [dict(zip("xyz", [*world(*place), 0])) for place in places]


def _is_free(place, taken):
    x, y = place
    left, top, right, bottom = _BUBBLE_AREA
    covers = any(abs(x - other[0]) < _BUBBLE[0] and abs(y - other[1]) < _BUBBLE[1] for other in taken)
    return left <= x <= right and top <= y <= bottom and not covers
