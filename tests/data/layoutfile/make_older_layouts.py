#!/usr/bin/env python3
"""Writes layouts of the older versions (100, 110, and one without a version, which reads as
100) into older/, each with the version-120 file that loading and saving it must give, in
older/expected/. It also writes the seeds of the layout fuzz target (fuzz/corpus/fuzz_layout_file/),
cut from these files.

Both files of a pair are made here from the same base, the shipped default layout (every
section and key of today's form): the older file stores the values the way the older version
did, and the expected file holds what they mean today. The expected file is worked out by this
script from its own knowledge of the conversions, never by the program's writer, so a round
trip through the program is checked against an independent answer:

- version 100 and lower: a counter's effect keys carry "TypeImage_" instead of "EffectSetting_";
  a ratio's format key is "TypeImage_Ratio_ValueFormatType";
- below 110: the coin-in and coin-out captions and counters are hidden, whatever they say;
- 110 and lower: the slump graph's "ShowGamesMaxCount" has the older coding: 0..10 stand for
  the popup's entries 5..15 (10 to 20 chips), 11..15 for its entries 0..4 (5 to 9 chips), and a
  missing key for entry 5;
- below 120: the payout icon table comes from "_IconIndex" keys and the twelve fruit keys, and
  the row colours are fixed;
- any version: a base panel's "UseFrameBoxLine", where present, decides the line thickness.

Each file also carries the keys of the other form with other values (decoys), which the reader
must pass over.

Run from anywhere: python3 tests/data/layoutfile/make_older_layouts.py
"""
import os
import re

# The fixtures' writer of layout documents, so both scripts write them alike.
from make_fixtures import document

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
BASE = os.path.join(ROOT, "resources", "layout", "AppDefaultLayout.RWKT_Layout")
OUT = os.path.join(HERE, "older")


KEY_LINE = re.compile(r'^    <(\w+) Name="(\w+)">(.*)</\1>$')
OPEN_LINE = re.compile(r"^  <(\w+)>$")


def read_layout(path):
    """The sections of a layout file as [(name, [(key, raw value)])], General left out."""
    sections = []
    with open(path, "rb") as f:
        for line in f.read().decode("utf-8").split("\r\n"):
            m = OPEN_LINE.match(line)
            if m:
                sections.append((m.group(1), []))
                continue
            m = KEY_LINE.match(line)
            if m:
                sections[-1][1].append((m.group(2), m.group(3)))
    return [s for s in sections if s[0] != "General"]


# A section that names no font family gets the main window's, whichever that is on the machine; the
# corpus names one, so that what a save writes does not depend on the machine.
FONT_FAMILY = "Noto Sans CJK JP"


def named_fonts(base):
    return [(name, [(k, FONT_FAMILY if k == "FontName" and v == "" else v) for k, v in keys])
            for name, keys in base]


def b(on):
    return "True" if on else "False"


# --- The conversions, as the older versions stored the values ---------------------------------

EFFECT_KEYS = ["EffectType", "EffectDirection", "EffectDuration", "EffectOnlyBlinkOn", "EffectResetStartPos"]
# How many directions each effect type offers (none, frame in, frame out, rotation).
EFFECT_DIRECTIONS = [1, 6, 6, 10]
EFFECT_DURATIONS = 8


def effect_values(i):
    """Effect settings, different for each counter i, all within what the page offers."""
    kind = (i + 1) % 4
    return {
        "EffectType": str(kind),
        "EffectDirection": str((i * 3) % EFFECT_DIRECTIONS[kind]),
        "EffectDuration": str((i * 5 + 1) % EFFECT_DURATIONS),
        "EffectOnlyBlinkOn": b(i % 2 == 0),
        "EffectResetStartPos": b(i % 3 == 0),
    }


def other_effect_values(i):
    """Values the other key form holds, which the reader must not take."""
    kind = (i + 2) % 4
    return {
        "EffectType": str(kind),
        "EffectDirection": str((i + 1) % EFFECT_DIRECTIONS[kind]),
        "EffectDuration": str((i * 5 + 4) % EFFECT_DURATIONS),
        "EffectOnlyBlinkOn": b(i % 2 == 1),
        "EffectResetStartPos": b(i % 3 != 0),
    }


def convert_effects(old, new, version, i):
    real, other = effect_values(i), other_effect_values(i)
    older = version <= 100
    o, n = [], []
    for key, value in old:
        if key.startswith("EffectSetting_"):
            word = key[len("EffectSetting_"):]
            o.append(("EffectSetting_" + word, other[word] if older else real[word]))
            o.append(("TypeImage_" + word, real[word] if older else other[word]))
        else:
            o.append((key, value))
    for key, value in new:
        n.append((key, real[key[len("EffectSetting_"):]] if key.startswith("EffectSetting_") else value))
    return o, n


def convert_ratio_format(old, new, version, i):
    real, other = i % 4, (i + 2) % 4
    older = version <= 100
    o, n = [], []
    for key, value in old:
        if key == "Ratio_ValueFormatType":
            o.append((key, str(other if older else real)))
            o.append(("TypeImage_Ratio_ValueFormatType", str(real if older else other)))
        else:
            o.append((key, value))
    for key, value in new:
        n.append((key, str(real) if key == "Ratio_ValueFormatType" else value))
    return o, n


COIN_IN_OUT = {
    "LayerCoins_TotalCoinInCaption": "ShowCounterCaption",
    "LayerCoins_TotalCoinInValue": "ShowCounterValue",
    "LayerCoins_TotalCoinOutCaption": "ShowCounterCaption",
    "LayerCoins_TotalCoinOutValue": "ShowCounterValue",
}


def convert_coin_in_out(section, old, new, version):
    show = COIN_IN_OUT[section]
    o = [(k, "True" if k == show else v) for k, v in old]
    n = [(k, b(version >= 110) if k == show else v) for k, v in new]
    return o, n


GAMES_MAX_ENTRIES = 16  # 5 .. 20 chips


def games_max_index(stored):
    """The popup index an older stored value means (None: no key)."""
    if stored is None:
        return 5
    index = stored - 11 if stored > 10 else stored + 5
    return max(0, min(GAMES_MAX_ENTRIES - 1, index))


def convert_slump_graph(old, new, stored):
    o = [(k, v) for k, v in old if k != "ShowGamesMaxCount"] if stored is None else \
        [(k, str(stored) if k == "ShowGamesMaxCount" else v) for k, v in old]
    n = [(k, str(games_max_index(stored)) if k == "ShowGamesMaxCount" else v) for k, v in new]
    return o, n


def convert_base_panel(old, new, thickness, use_frame_box_line):
    o = []
    for k, v in old:
        o.append((k, str(thickness) if k == "FrameBoxLineThickness" else v))
        if k == "FrameBoxLineThickness" and use_frame_box_line is not None:
            o.append(("UseFrameBoxLine", b(use_frame_box_line)))
    today = thickness if use_frame_box_line is None else (1 if use_frame_box_line else 0)
    n = [(k, str(today) if k == "FrameBoxLineThickness" else v) for k, v in new]
    return o, n


ROWS = ["Normal", "BIG", "REG", "ART", "OPT"]
# The row colours older layouts had, fixed (alpha 192).
OLDER_ROW_COLOURS = [-1056964609, -1057030144, -1064243568, -1062348570, -1056987904]
FRUITS = [("Cherry", 5), ("Cherry02", 5), ("Replay", 6), ("Suika", 7), ("Suika02", 7), ("Plum", 9),
          ("Orange", 10), ("Budou", 11), ("Bell01", 8), ("Bell02", 8), ("Bonus7", 12), ("BonusBar", 13)]
FRUIT_DEFAULTS = {"Replay": 3}
COUNTS = 19


def convert_payout_icons(old, new, icon_index, fruits):
    """icon_index(r, n): the stored "_IconIndex" value (None: no key); fruits: {word: count}."""
    table = []
    for r in range(len(ROWS)):
        row = []
        for n in range(COUNTS):
            stored = icon_index(r, n)
            row.append(1 if stored is None else stored & 0xFF)
        for word, icon in FRUITS:
            count = fruits.get(word, FRUIT_DEFAULTS.get(word, 0))
            if 1 <= count < COUNTS:
                row[count] = icon
        table.append(row)

    older_block = []
    for r, word in enumerate(ROWS):
        for n in range(COUNTS):
            stored = icon_index(r, n)
            if stored is not None:
                older_block.append(("SignalType%s_IconIndex%d" % (word, n), str(stored)))
    older_block += [("IconValue_" + w, str(fruits[w])) for w, _ in FRUITS if w in fruits]

    o, n = [], []
    placed = False
    for k, v in old:
        if k.startswith("SignalType"):
            # Today's icon keys with other values: an older layout's reader passes over them.
            if k.endswith("_IconType"):
                v = str((int(v) + 3) % 30)
            elif k.endswith("_IconBGColor"):
                v = "-16776961"
            o.append((k, v))
            if k == "SignalTypeOPT_IconBGColor" and not placed:
                o += older_block
                placed = True
        else:
            o.append((k, v))
    assert placed
    for k, v in new:
        m = re.match(r"SignalType(\w+?)_PayoutCount(\d+)_IconType$", k)
        if m:
            v = str(table[ROWS.index(m.group(1))][int(m.group(2))])
        m = re.match(r"SignalType(\w+?)_IconBGColor$", k)
        if m:
            v = str(OLDER_ROW_COLOURS[ROWS.index(m.group(1))])
        n.append((k, v))
    return o, n


# --- The corpus -----------------------------------------------------------------------------

BASE_PANELS = ["LayerGames_BaseFrame", "LayerBonus_BaseFrame", "LayerCoins_BaseFrame", "LayerSubCunter_BaseFrame"]

# name: (version or None, games chips stored, base panels {name: (thickness, UseFrameBoxLine)},
#        icon index, fruit counts)
CORPUS = {
    "v100_effects_ratios": (
        100, 3,
        {"LayerGames_BaseFrame": (3, True), "LayerBonus_BaseFrame": (4, False), "LayerCoins_BaseFrame": (2, None)},
        # Every icon type, one number stored above a byte, a few keys missing.
        lambda r, n: None if (r + n) % 7 == 0 else (256 + 9 if (r, n) == (1, 4) else (r * 7 + n * 3) % 30),
        # Cherry and the first bell share a count: the bell, later, wins; the replay key is
        # missing (count 3); counts outside 1..18 name nothing.
        {"Cherry": 2, "Bell01": 2, "Suika": 0, "Bonus7": 7, "BonusBar": 18, "Plum": 19, "Orange": -1},
    ),
    "v110_icons_frames": (
        110, 12,
        {"LayerGames_BaseFrame": (5, None), "LayerBonus_BaseFrame": (0, True), "LayerCoins_BaseFrame": (1, False),
         "LayerSubCunter_BaseFrame": (2, True)},
        lambda r, n: (n * 5 + r) % 30,
        # The replay at 0 leaves count 3 to its "_IconIndex" key.
        {"Cherry": 1, "Cherry02": 4, "Replay": 0, "Suika02": 6, "Budou": 5, "Bell02": 10, "Plum": 11,
         "Orange": 12, "Bell01": 13, "Suika": 14, "Bonus7": 15, "BonusBar": 16},
    ),
    "v110_games_chips_limited": (
        110, 30,
        {"LayerBonus_BaseFrame": (3, None)},
        lambda r, n: None,
        {"Replay": 9, "Bell01": 9},
    ),
    "no_version": (
        None, None,
        {"LayerCoins_BaseFrame": (4, True)},
        lambda r, n: 2 if n == 0 else None,
        {"Cherry": 2, "Cherry02": 3},
    ),
}


def make(base, version, games_chips, panels, icon_index, fruits):
    read_as = 100 if version is None else version
    older, today = [], []
    counter = ratio = 0
    for name, keys in base:
        old, new = list(keys), list(keys)
        present = {k for k, _ in keys}
        if "EffectSetting_EffectType" in present:
            old, new = convert_effects(old, new, read_as, counter)
            counter += 1
        if "Ratio_ValueFormatType" in present:
            old, new = convert_ratio_format(old, new, read_as, ratio)
            ratio += 1
        if name in COIN_IN_OUT:
            old, new = convert_coin_in_out(name, old, new, read_as)
        if name == "LayerInfomation_SlumpGraph":
            old, new = convert_slump_graph(old, new, games_chips)
        if name in panels:
            old, new = convert_base_panel(old, new, *panels[name])
        if name == "LayerInfomation_CoinPayoutLog":
            old, new = convert_payout_icons(old, new, icon_index, fruits)
        older.append((name, old))
        today.append((name, new))
    general = [("LayoutMaker", "RWKT_Layout")]
    older_general = general + ([] if version is None else [("SettingVersion", str(version))])
    return (document([("General", older_general)] + older),
            document([("General", general + [("SettingVersion", "120")])] + today))


# --- Seeds of the layout fuzz target ---------------------------------------------------------
# Whole layouts make the fuzzer crawl, so its seeds are cut down: from the default layout one
# section of every kind, from each older layout the sections its conversions touch. (A seed per
# section is no better: the fuzzer's first pass checks every new seed for leaks, which costs more
# than the bytes.)

FUZZ_SEEDS = os.path.join(ROOT, "fuzz", "corpus", "fuzz_layout_file")
ONE_OF_EACH_KIND = [
    "WindowClient", "LayerObjectMask_ObjectMask1", "LayerGames_BaseFrame", "LayerGames_TotalGamesCaption",
    "LayerGames_TotalGamesCounterValue", "LayerBonus_Bonus1CounterRatio", "LayerCoins_BonusGetCoins_Additional",
    "LayerInfomation_TextInfomation", "LayerInfomation_TextInfomationDetail", "LayerInfomation_CoinChart",
    "LayerInfomation_CoinPayoutLog", "LayerInfomation_SlumpGraph", "LayerInfomation_BonusHitZone",
    "LayerScenePicture_BaseFrame", "LayerScenePicture_ScenePicture_BIG", "BackGround1", "UserCounterImage_",
    "UserPayoutLogIconImage_",
]
CONVERTED = [
    "LayerGames_BaseFrame", "LayerBonus_BaseFrame", "LayerCoins_BaseFrame", "LayerGames_TotalGamesCounterValue",
    "LayerBonus_Bonus1CounterRatio", "LayerCoins_TotalCoinInCaption", "LayerCoins_TotalCoinInValue",
    "LayerInfomation_CoinPayoutLog", "LayerInfomation_SlumpGraph",
]


def cut(document_bytes, keep):
    """The document with General and the named sections only."""
    lines = document_bytes.decode("utf-8").split("\r\n")
    out, on = [], True
    for line in lines:
        m = OPEN_LINE.match(line)
        if m:
            on = m.group(1) == "General" or m.group(1) in keep
        if on:
            out.append(line)
        if line.startswith("  </"):
            on = True
    return "\r\n".join(out).encode("utf-8")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    base = named_fonts(read_layout(BASE))
    os.makedirs(os.path.join(OUT, "expected"), exist_ok=True)
    os.makedirs(FUZZ_SEEDS, exist_ok=True)
    with open(BASE, "rb") as f:
        write(os.path.join(FUZZ_SEEDS, "default_layout_cut"), cut(f.read(), ONE_OF_EACH_KIND))
    for name, args in CORPUS.items():
        older, expected = make(base, *args)
        write(os.path.join(OUT, name + ".RWKT_Layout"), older)
        write(os.path.join(OUT, "expected", name + ".RWKT_Layout"), expected)
        write(os.path.join(FUZZ_SEEDS, name + "_cut"), cut(older, CONVERTED))


if __name__ == "__main__":
    main()
