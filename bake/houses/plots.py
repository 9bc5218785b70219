"""Turns a room's script into plot tables and their texts."""

FACES = ("calm", "happy", "sad", "surprised", "angry", "thinking")
_SPEAK, _THINK, _EVENT, _CUT = 1, 2, 3, 4


def add_plots(derived, room, roles):
    kind = "HelpPlot" if room.is_help else "Plot"
    texts = derived["strings"].setdefault(f"{kind}_{room.id}", {})
    for plot, script in enumerate(room.entry["plots"], 1):
        stage, steps = ({}, {}), []
        for number, line in enumerate(script.split(" | "), 1):
            cue, _, text = line.partition(": ")
            step = {"Id": number, **_step(derived, cue.split(), stage, roles)}
            if text:
                step["Key"] = f"{kind}{room.id}_{plot}_{number}"
                texts[step["Key"]] = text
            steps.append(step)
        derived["configs"][f"Configs/{kind}/{kind}{room.id}_{plot}.json"] = steps


def _step(derived, cue, stage, roles):
    if cue[0] in roles:
        return _speech(roles[cue[0]], 1 + FACES.index(cue[1] if cue[1:] else "calm"), stage)
    for side in stage:
        side.clear()
    match cue:
        case ["think", emoji]:
            derived["pictures"][f"Story/event/story_{emoji}"] = {"size": 480, "emoji": emoji}
            return {"EventType": _THINK, "Illustration": f"story_{emoji}"}
        case ["letter"]:
            return {"EventType": _EVENT, "Event": "Envelop", "Illustration": "Letter"}
        case ["call", who]:
            return {"EventType": _EVENT, "Event": "Phone", "EventEnds": 1, "EventKeyframe": roles[who]}
        case ["hangup"]:
            return {"EventType": _EVENT, "Event": "Phone", "EventEnds": 2}
        case ["cut"]:
            return {"EventType": _CUT}
    raise ValueError(f"'{' '.join(cue)}' is no cue of a plot")


def _speech(role, face, stage):
    """Anne and then a third guest stand on the left; the others take the right."""
    left, right = stage
    side = left if role == 1 or role in left or (role not in right and len(right) == 2) else right
    side[role] = face
    return {
        "EventType": _SPEAK,
        "Speaker": list(side).index(role) + (1 if side is left else 11),
        "RoleLeft": [number for pair in left.items() for number in pair],
        "RoleRight": [number for pair in right.items() for number in pair],
    }
