#!/usr/bin/env python3
"""Writes the placeholder character model's two animator controllers beside this script:
dromak_animator.json (the board controller the model carries) and dromak_fight_animator.json (the fight
controller a fighter swaps in).

Both declare every parameter the model component sets, so no look-up misses. The board controller stands,
walks (with footstep events), plays random idles, the seed start, the capture poses and the jail lock; the
fight controller adds the punch, kick and crit attacks with their hit-frame events, dodge, death, show-off and
the two hit-reaction layers. The clips carry no curves: the placeholder body stands still and the events
keep the fights' timing. Only the standard library is used: python3 make_character_animators.py
"""
import json
import os

PARAMETERS = [
    ("state", "Int"), ("idle_index", "Int"), ("movespeed", "Float"), ("character_class", "Float"),
    ("idle_variant", "Float"), ("r_idle_variant", "Float"), ("play_r_idle", "Trigger"), ("die_variant", "Float"),
    ("die", "Trigger"), ("dodge", "Trigger"), ("punch", "Trigger"), ("punch_index", "Int"),
    ("punch_variant", "Float"), ("gethit", "Trigger"), ("gethit_kick", "Trigger"), ("showoff", "Trigger"),
    ("showoff_index", "Int"), ("start_anim_offset", "Float"), ("capture_index", "Int"),
    ("activate_capture_state", "Trigger"), ("JailCharacter_Lock", "Trigger"), ("JailCharacter_Unlock", "Trigger"),
    ("punch_anim_speed", "Float", 1), ("dodge_anim_speed", "Float", 1), ("showoff_anim_speed", "Float", 1),
]


def parameters():
    out = []
    for p in PARAMETERS:
        entry = {"name": p[0], "type": p[1]}
        if len(p) > 2:
            entry["default"] = p[2]
        out.append(entry)
    return out


def state(name, length=1.0, loop=False, events=(), speed_parameter=""):
    s = {"name": name, "length": length, "loop": loop}
    if speed_parameter:
        s["speedParameter"] = speed_parameter
    if events:
        s["events"] = [{"time": t, "function": f, "int": i} for t, f, i in events]
    return s


def on(parameter, mode="If", threshold=None):
    c = {"mode": mode, "parameter": parameter}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(to, *conditions, source="", exit_time=None, duration=0.1):
    t = {"from": source, "to": to, "conditions": list(conditions), "duration": duration}
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


STEPS = [(0.25, "FootStepEvent", 0), (0.75, "FootStepEvent", 1)]


def base_layer(fight):
    states = [
        state("Idle", 2.0, True),
        state("Walk", 1.0, True, STEPS),
        state("RandomIdle", 2.5),
        state("Seed_Start", 1.5),
        state("Capture", 1.0, True),
        state("JailLock", 1.0),
        state("JailUnlock", 1.0),
    ]
    transitions = [
        go("Walk", on("state", "Equals", 1), source="Idle"),
        go("Idle", on("state", "Equals", 0), source="Walk"),
        go("RandomIdle", on("play_r_idle"), source="Idle"),
        go("Idle", source="RandomIdle", exit_time=1.0),
        go("Idle", source="Seed_Start", exit_time=1.0),
        go("Capture", on("activate_capture_state")),
        go("JailLock", on("JailCharacter_Lock")),
        go("JailUnlock", on("JailCharacter_Unlock")),
        go("Idle", source="JailUnlock", exit_time=1.0),
    ]
    if fight:
        states += [
            state("Punch", 0.6, False, [(0.3, "PunchHandAnimEvent", 0)], "punch_anim_speed"),
            state("Kick", 0.7, False, [(0.35, "KickFootAnimEvent", 0)], "punch_anim_speed"),
            state("Crit", 0.8, False, [(0.25, "HitEffectHandEvent", 1), (0.45, "PunchElbowAnimEvent", 0)],
                  "punch_anim_speed"),
            state("Dodge", 0.4, False, (), "dodge_anim_speed"),
            state("Die", 1.2),
            state("ShowOff", 1.5, False, (), "showoff_anim_speed"),
        ]
        transitions += [
            go("Punch", on("punch"), on("punch_index", "Equals", 0)),
            go("Kick", on("punch"), on("punch_index", "Equals", 1)),
            go("Crit", on("punch"), on("punch_index", "Equals", 2)),
            go("Dodge", on("dodge")),
            go("Die", on("die")),
            go("ShowOff", on("showoff")),
        ] + [go("Idle", source=s, exit_time=1.0) for s in ("Punch", "Kick", "Crit", "Dodge", "ShowOff")]
    return {"name": "Base Layer", "defaultWeight": 1, "defaultState": "Idle", "states": states,
            "transitions": transitions}


def reaction_layer(name, trigger):
    return {"name": name, "defaultWeight": 0, "defaultState": "Empty",
            "states": [state("Empty", 1.0, True), state("GetHit", 0.5)],
            "transitions": [go("GetHit", on(trigger)), go("Empty", source="GetHit", exit_time=1.0)]}


def controller(name, fight):
    return {"name": name, "parameters": parameters(),
            "layers": [base_layer(fight), reaction_layer("HandHit", "gethit"),
                       reaction_layer("KickHit", "gethit_kick")]}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for file_name, name, fight in [("dromak_animator.json", "DromakBoard", False),
                                   ("dromak_fight_animator.json", "DromakFight", True)]:
        with open(os.path.join(here, file_name), "w") as f:
            json.dump(controller(name, fight), f, indent=1)
            f.write("\n")
