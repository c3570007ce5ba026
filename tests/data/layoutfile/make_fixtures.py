#!/usr/bin/env python3
"""Writes the layout documents the layout file's tests read, in the exact form layout files have:
an XML declaration, CR LF line ends, two blanks of indentation per level, "<a></a>" for an empty
value. They are written here, not by the program's writer, so that a round trip through the
program is checked against a file the program did not make.

Run from anywhere: python3 tests/data/layoutfile/make_fixtures.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def document(sections, root="LayoutSetting"):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<%s>" % root]
    for name, keys in sections:
        lines.append("  <%s>" % name)
        for key, value in keys:
            lines.append('    <%s Name="%s">%s</%s>' % (name, key, value, name))
        lines.append("  </%s>" % name)
    lines.append("</%s>" % root)
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def general(version=120):
    return ("General", [("LayoutMaker", "RWKT_Layout"), ("SettingVersion", str(version))])


# Every window-client key off its reader default.
WINDOW_CLIENT = ("WindowClient", [
    ("ClientAreaWidth", "900"),
    ("ClientAreaHeight", "555"),
    ("BGColor", "-16744320"),
    ("ShowStatusBar", "False"),
    ("UseImage", "False"),
    ("ImageFileName", "sub\\missing.png"),
    ("ImageFile_ViewType", "3"),
])


def s32(value):
    """A colour as the file keeps it: 32-bit ARGB, signed decimal."""
    value &= 0xFFFFFFFF
    return str(value - (1 << 32) if value & 0x80000000 else value)


STATES = ["Normal", "BonusAlwaysON", "BonusBlinkON", "BonusBlinkOFF", "BonusPayoutCheck"]
PARTS = ["FontColor", "TextBorder", "BackColor"]

# The counter value sections of the games, bonus and coins layers, and the ratio sections, in
# file order.
VALUE_SECTIONS = [
    "LayerGames_AllStartGamesCounterValue", "LayerGames_TotalGamesCounterValue",
    "LayerGames_NowGames1stCounterValue", "LayerGames_NowGames2ndCounterValue",
    "LayerBonus_Bonus1CounterValue", "LayerBonus_Bonus2CounterValue", "LayerBonus_Bonus3CounterValue",
    "LayerBonus_Bonus4CounterValue", "LayerBonus_Bonus5CounterValue", "LayerBonus_Bonus6CounterValue",
    "LayerBonus_BonusChainBestCountCounterValue", "LayerBonus_BonusChainNowCountCounterValue",
    "LayerCoins_TotalCoinsValue", "LayerCoins_HighestTotalCoinsValue", "LayerCoins_LowestTotalCoinsValue",
    "LayerCoins_BestHoldingCoinsValue", "LayerCoins_NowHoldingCoinsValue",
    "LayerCoins_BestCoinsContinuousTotalValue", "LayerCoins_NowCoinsContinuousTotalValue",
    "LayerCoins_TotalCoinInValue", "LayerCoins_TotalCoinOutValue", "LayerCoins_BonusGetCoinsValue",
]
RATIO_SECTIONS = [
    "LayerBonus_Bonus1CounterRatio", "LayerBonus_Bonus2CounterRatio", "LayerBonus_Bonus3CounterRatio",
    "LayerBonus_Bonus4CounterRatio", "LayerBonus_Bonus5CounterRatio", "LayerBonus_Bonus6CounterRatio",
    "LayerBonus_BonusCalcRatio1Ratio", "LayerBonus_BonusCalcRatio2Ratio", "LayerCoins_PayoutRatioValue",
]
# Every effect code but "なし": one for each of the 22 value sections.
EFFECT_CODES = [100 + d for d in range(6)] + [200 + d for d in range(6)] + [300 + d for d in range(10)]


def state_colour(j, state, part):
    """The j-th section's colour of a state and part: opaque, never a reader default."""
    return 0xFF000000 | (0x10 + j) << 16 | (0x20 + 16 * state) << 8 | (0x40 + 32 * part)


def counter_common(j, width, height):
    return [
        ("ShowCounterValue", "False"),
        ("PositionX", str(100 + j)),
        ("PositionY", str(50 + 2 * j)),
        ("AreaWidth", str(width + j)),
        ("AreaHeight", str(height)),
        ("BackGroundColor", s32(0xFF008080 + j)),
        ("RotateAngleBasePoint", str(1 + j % 4)),
        ("RotateAngleValue", str(10 + j)),
        ("FrameBoxLineThickness", str(1 + j % 5)),
        ("FrameBoxLineColor", s32(0xFF0000FF)),
        ("UseShadowEffect", "True"),
        ("CounterValueType", "1"),
    ]


def colour_keys(j):
    return [("TypeFont_%s_%s" % (st, part), s32(state_colour(j, i, p)))
            for i, st in enumerate(STATES) for p, part in enumerate(PARTS)]


def font_keys(j):
    # A counter's FontColor is written from the counter and never read: it stays 0.
    return [("FontName", "DejaVu Sans"), ("FontSize", str(13 + j % 5)), ("FontColor", "0"),
            ("FontStyle", str(1 + j % 15))]


def value_section(j):
    """Every key of the j-th counter value section off its reader default."""
    code = EFFECT_CODES[j]
    keys = counter_common(j, 90, 30) + [
        ("TypeImage_CalcAreaSize_BaseDigits", str(j % 4)),
        ("TypeImage_CalcAreaSize_BaseWidth", "20"),
        ("TypeImage_CalcAreaSize_BaseHeight", "30"),
        ("TypeImage_ImageIndex_Normal", "2"),
        ("TypeImage_ImageIndex_BonusAlwaysON", "4"),
        ("TypeImage_ImageIndex_BonusBlinkON", "2"),
        ("TypeImage_ImageIndex_BonusBlinkOFF", "1"),
        ("TypeImage_ImageIndex_BonusPayoutCheck", "0"),
        ("TypeFont_FontHorizontal", "1"),
        ("TypeFont_FontVertical", "2"),
        ("TypeFont_TextDrawMargin", "3"),
        ("TypeFont_TextBorderThickness", "2"),
        ("TypeFont_AdditionalText", "枚"),
    ] + colour_keys(j) + [
        ("EffectSetting_EffectType", str(code // 100)),
        ("EffectSetting_EffectDirection", str(code % 100)),
        ("EffectSetting_EffectDuration", str(1 + j % 7)),
        ("EffectSetting_EffectOnlyBlinkOn", "True"),
        ("EffectSetting_EffectResetStartPos", "True"),
    ] + font_keys(j)
    return (VALUE_SECTIONS[j], keys)


def ratio_section(j):
    """Every key of the j-th ratio section off its reader default."""
    keys = counter_common(j, 110, 40) + [
        ("Ratio_ValueFormatType", str(j % 3)),
        ("TypeImage_CalcAreaSize_BaseWidth", "20"),
        ("TypeImage_CalcAreaSize_BaseHeight", "30"),
        ("TypeImage_ImageIndex_Normal", "4"),
        ("TypeImage_ImageIndex_BonusAlwaysON", "3"),
        ("TypeImage_ImageIndex_BonusBlinkON", "1"),
        ("TypeImage_ImageIndex_BonusBlinkOFF", "2"),
        ("TypeImage_ImageIndex_BonusPayoutCheck", "0"),
        ("TypeFont_FontHorizontal", "2"),
        ("TypeFont_FontVertical", "1"),
        ("TypeFont_TextDrawMargin", "4"),
        ("TypeFont_TextBorderThickness", "5"),
    ] + colour_keys(20 + j) + font_keys(j)
    return (RATIO_SECTIONS[j], keys)


# The user digit strips, every key off its default: names of files that are not there (the names
# stay and are written back) and every strip transparent.
USER_COUNTER_IMAGE = ("UserCounterImage_", [
    kv for n in range(1, 9)
    for kv in (("UserImage%d_FileName" % n, "strips\\user%d.png" % n), ("UserImage%d_UseTransparent" % n, "True"))
])


def counter_pages():
    """General, the window client, the counter sections in file order, the user strips."""
    values = [value_section(j) for j in range(len(VALUE_SECTIONS))]
    ratios = [ratio_section(j) for j in range(len(RATIO_SECTIONS))]
    by_name = dict(values + ratios)
    order = [
        "LayerGames_AllStartGamesCounterValue", "LayerGames_TotalGamesCounterValue",
        "LayerGames_NowGames1stCounterValue", "LayerGames_NowGames2ndCounterValue",
    ]
    for n in range(1, 7):
        order += ["LayerBonus_Bonus%dCounterValue" % n, "LayerBonus_Bonus%dCounterRatio" % n]
    order += [
        "LayerBonus_BonusCalcRatio1Ratio", "LayerBonus_BonusCalcRatio2Ratio",
        "LayerBonus_BonusChainBestCountCounterValue", "LayerBonus_BonusChainNowCountCounterValue",
        "LayerCoins_TotalCoinsValue", "LayerCoins_HighestTotalCoinsValue", "LayerCoins_LowestTotalCoinsValue",
        "LayerCoins_PayoutRatioValue", "LayerCoins_BestHoldingCoinsValue", "LayerCoins_NowHoldingCoinsValue",
        "LayerCoins_BestCoinsContinuousTotalValue", "LayerCoins_NowCoinsContinuousTotalValue",
        "LayerCoins_TotalCoinInValue", "LayerCoins_TotalCoinOutValue", "LayerCoins_BonusGetCoinsValue",
    ]
    return [general(), WINDOW_CLIENT] + [(name, by_name[name]) for name in order] + [USER_COUNTER_IMAGE]


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))
    write("counter_pages.RWKT_Layout", document(counter_pages()))


if __name__ == "__main__":
    main()
