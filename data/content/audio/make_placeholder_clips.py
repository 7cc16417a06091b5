#!/usr/bin/env python3
"""Writes the placeholder sound clips and the sound content file (../sounds.json), and the placeholder music:
its clips, one track asset each (music/track_<n>.json) and the music database (music/music_db.json) that
references them by their catalogue keys (music_track_<n>).

Each placeholder is a short mono blip (8 kHz, 16-bit) whose pitch and length tell the sounds apart; the
fight sounds, which have no art yet, are silent clips of their length (tone 0), and a variant whose tone is
None plays a clip another sound writes. Run it again after changing the table below.
"""
import json
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 8000

# name -> variants: (clip name, tone in Hz (0: silence), seconds, chance)
SOUNDS = {
    "dice_throw_0": [("dice_throw_0_a", 220, 0.35, 1), ("dice_throw_0_b", 260, 0.30, 1), ("dice_throw_0_c", 200, 0.40, 0.5)],
    "coin_short_0": [("coin_short_0", 1320, 0.12, 1)],
    "fee_income_0": [("fee_income_0_a", 990, 0.20, 1), ("fee_income_0_b", 1100, 0.18, 1)],
    "kiosk_buy": [("kiosk_buy", 660, 0.30, 1)],
    "buy_tile_0": [("buy_tile_0", 740, 0.25, 1)],
    "tile_slide_in": [("tile_slide_in", 392, 0.15, 1)],
    "tile_slide_out": [("tile_slide_out", 349, 0.15, 1)],
    "kiosk_upgrade": [("kiosk_upgrade", 880, 0.30, 1)],
    "buy_goods": [("buy_goods", 784, 0.10, 1)],
    "business_buy": [("business_buy", 587, 0.35, 1)],
    "business_upgrade": [("business_upgrade", 784, 0.35, 1)],
    "fight_enter": [("fight_enter", 0, 0.5, 1)],
    "fight_footsteps": [("fight_footsteps_a", 0, 0.3, 1), ("fight_footsteps_b", 0, 0.3, 1)],
    "enemy_damage": [("enemy_damage", 0, 0.2, 1)],
    "hero_damage": [("hero_damage", 0, 0.2, 1)],
    "punch_0": [("punch_0_a", 0, 0.15, 1), ("punch_0_b", 0, 0.15, 1), ("punch_0_c", 0, 0.15, 1)],
    "not_enough_money": [("not_enough_money", 180, 0.30, 1)],
    "button_exit": [("button_exit", 520, 0.08, 1)],
    "close_window": [("close_window", 460, 0.10, 1)],
    "click_0": [("click_0", 1500, 0.05, 1)],
    "error_0": [("error_0", 150, 0.25, 1)],
    "jail_lock": [("jail_lock", 330, 0.30, 1)],
    "jail_escape": [("jail_escape", 1175, 0.35, 1)],
    "jail_fail": [("jail_fail", 165, 0.30, 1)],
    "yes": [("yes", 1046, 0.15, 1)],
    "cancel": [("cancel", 415, 0.12, 1)],
    "event_good": [("event_good", 1245, 0.40, 1)],
    "event_bad": [("event_bad", 196, 0.45, 1)],
    "dromak_upgrade": [("kiosk_upgrade", None, 0, 1)],
    "dromak_merge": [("business_upgrade", None, 0, 1)],
    "footstep_right": [("footstep_right", 110, 0.06, 1)],
    "footstep_left": [("footstep_left", 98, 0.06, 1)],
}
# Interface sounds play unpositioned; board sounds roll off with distance.
FLAT = {"not_enough_money", "button_exit", "close_window", "click_0", "error_0", "yes", "cancel", "event_good", "event_bad", "buy_goods",
        "dromak_upgrade", "dromak_merge"}

# Music tracks: (clip name, notes in Hz, seconds per note, volume, chance); each plays its notes in turn.
MUSIC = [
    ("music_0", [262, 330, 392, 330, 294, 349, 440, 349], 0.5, 0.1, 1),
    ("music_1", [220, 277, 330, 277, 247, 294, 370, 294], 0.5, 0.1, 1),
    ("music_2", [196, 247, 294, 392, 294, 247], 0.6, 0.1, 1),
    ("music_3", [294, 370, 440, 587, 440, 370, 330, 277], 0.45, 0.1, 1),
]


def write_wave(path, samples):
    """Writes 16-bit mono samples at RATE as a wave file."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", sample) for sample in samples))


def write_melody(path, notes, seconds):
    per_note = int(RATE * seconds)
    write_wave(path, [int(6000 * (min(1.0, i / 200) * (1 - i / per_note) ** 0.5) * math.sin(2 * math.pi * tone * i / RATE))
                      for tone in notes for i in range(per_note)])


def write_json(path, content):
    with open(path, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


def write_music():
    folder = os.path.join(HERE, "music")
    os.makedirs(folder, exist_ok=True)
    refs = []
    for index, (clip, notes, seconds, volume, chance) in enumerate(MUSIC):
        write_melody(os.path.join(HERE, clip + ".wav"), notes, seconds)
        write_json(os.path.join(folder, "track_%d.json" % index),
                   {"name": clip, "clip": clip, "volume": volume, "chance": chance})
        refs.append("music_track_%d" % index)
    write_json(os.path.join(folder, "music_db.json"), {"name": "music_db", "music": [], "musicRefs": refs})


def write_blip(path, tone, seconds):
    frames = int(RATE * seconds)
    write_wave(path, [int(9000 * (min(1.0, i / 80) * (1 - i / frames)) * math.sin(2 * math.pi * tone * i / RATE))
                      for i in range(frames)])


def main():
    sounds = []
    for name, variants in SOUNDS.items():
        entries = []
        for clip, tone, seconds, chance in variants:
            entry = {"volume": 1.0, "volume_random": 0.1, "pitch": 1.0, "pitch_random": 0.05,
                     "is_spatial": name not in FLAT, "minMaxRadius": [4, 8], "chance": chance}
            if clip:
                if tone is not None:
                    write_blip(os.path.join(HERE, clip + ".wav"), tone, seconds)
                entry = {"clip": clip, **entry}
            entries.append(entry)
        sounds.append({"key": name, "asset": "sound_" + name, "entries": entries})
    content = {"soundObject": {"initialSpawnCount": 8}, "sounds": sounds}
    with open(os.path.join(HERE, "..", "sounds.json"), "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")
    write_music()


if __name__ == "__main__":
    main()
