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


def background(name, show, x, y, w, h, colour, frame, shadow, use, file, view):
    b = lambda v: "True" if v else "False"
    return (name, [
        ("ShowBackGround", b(show)),
        ("PositionX", str(x)),
        ("PositionY", str(y)),
        ("AreaWidth", str(w)),
        ("AreaHeight", str(h)),
        ("BGColor", str(colour)),
        ("UseFrameBoxLine", b(frame)),
        ("UseShadowEffect", b(shadow)),
        ("UseImage", b(use)),
        ("ImageFileName", file),
        ("ImageFile_ViewType", str(view)),
    ])


def scene_mode(mode, use, file):
    return ("LayerScenePicture_ScenePicture_" + mode, [
        ("UseModeScenePicture", "True" if use else "False"),
        ("ImageFileName", file),
    ])


# The picture sections: six masks, the scene picture and its five modes, six backgrounds and the
# ten user payout icons, every key off its reader default. Every picture named here is one the
# test makes under Layout/ ("..\" names one beside that folder), so a load finds them all and a
# save gives these sections back byte for byte.
MASKS = [
    background("LayerObjectMask_ObjectMask1", True, 10, 20, 120, 40, -16777216, False, True, True,
               "masks\\m1.png", 4),
    background("LayerObjectMask_ObjectMask2", True, -30, 500, 8, 1200, -8355712, True, False, False, "", 1),
    background("LayerObjectMask_ObjectMask3", False, 1920, -1200, 1920, 8, 0, False, False, True,
               "..\\beside.png", 2),
    background("LayerObjectMask_ObjectMask4", True, 0, 0, 60, 60, -65536, True, True, False, "", 3),
    background("LayerObjectMask_ObjectMask5", False, 5, 6, 70, 80, -16711936, False, False, False, "", 0),
    background("LayerObjectMask_ObjectMask6", True, 300, 200, 100, 50, -16776961, True, False, True,
               "masks\\m1.png", 1),
]
SCENE = [
    ("LayerScenePicture_BaseFrame", [
        ("ShowScenePicture", "True"),
        ("PositionX", "300"),
        ("PositionY", "40"),
        ("AreaWidth", "240"),
        ("AreaHeight", "150"),
        ("BGColor", "-15196112"),
        ("UseFrameBoxLine", "False"),
        ("UseShadowEffect", "True"),
        ("ImageWrapType", "2"),
    ]),
    scene_mode("Normal", True, "scene\\normal.png"),
    scene_mode("BIG", True, "scene\\big.png"),
    scene_mode("REG", False, "scene\\reg.png"),
    scene_mode("ART", True, ""),
    scene_mode("OPT", False, ""),
]
BACKGROUNDS = [
    background("BackGround1", True, 0, 0, 760, 500, -15855336, False, False, True, "bg\\wall.png", 1),
    background("BackGround2", False, 8, 8, 50, 50, -2039584, True, False, False, "", 0),
    background("BackGround3", True, 100, 100, 200, 100, -1, True, True, True, "..\\beside.png", 4),
    background("BackGround4", False, -1920, 1200, 8, 8, 0, False, False, False, "", 2),
    background("BackGround5", True, 40, 40, 40, 40, -16744320, True, False, False, "", 3),
    background("BackGround6", False, 1, 2, 8, 8, -986896, False, True, True, "bg\\wall.png", 0),
]
USER_ICONS = ("UserPayoutLogIconImage_", [
    ("UserPayoutLogIconImage%d_FileName" % n, name) for n, name in enumerate([
        "icons\\star.png", "..\\beside.png", "", "", "icons\\star.png", "", "", "", "", "icons\\ten.png",
    ], start=1)
])

# The section rules: a background section read under a layer prefix it never had, a background
# without its show key, picture use without a file, and a scene mode whose file is missing.
SECTION_RULES = [
    background("LayerBackGround_BackGround1", True, 77, 77, 77, 77, -65536, True, True, False, "", 1),
    ("BackGround1", [("PositionX", "12"), ("PositionY", "34")]),
    ("BackGround2", [("ShowBackGround", "True"), ("UseImage", "True"), ("ImageFileName", "")]),
    ("BackGround3", [("ShowBackGround", "True"), ("UseImage", "True"), ("ImageFileName", "gone.png")]),
    scene_mode("BIG", True, "scene\\gone.png"),
]
# The information layer's four sections of this program's pages, every key off its reader
# default where the page keeps such a value, in file order with the font keys after the item keys.
TEXT_INFOMATION = ("LayerInfomation_TextInfomation", [
    ("ShowTextInfomation", "False"),
    ("PositionX", "123"),
    ("PositionY", "-45"),
    ("BGColor", "-16744320"),
    ("UseFrameBoxLine", "False"),
    ("UseShadowEffect", "True"),
    ("FontName", "Noto Sans CJK JP"),
    ("FontSize", "14"),
    ("FontColor", "-65536"),
    ("FontStyle", "3"),
])

# The detail section's six runs: (group, key word, shown) in file order.
DETAIL_RUNS = [
    ("Games", ["AllStartGames", "TotalGames", "NowGames1st", "NowGames2nd", "Games1stTotal", "Games2ndTotal",
               "ModeNormalTotal", "ModeBIGTotal", "ModeREGTotal", "ModeARTTotal", "ModeOPTTotal"]),
    ("Bonus", ["BonusCount1", "BonusRatio1", "BonusCount2", "BonusRatio2", "BonusCount3", "BonusRatio3",
               "BonusCount4", "BonusRatio4", "BonusCount5", "BonusRatio5", "BonusCount6", "BonusRatio6",
               "TotalRatio1", "TotalRatio2", "BonusChainBest", "BonusChainNow"]),
    ("Coins", ["CoinOut", "CoinIn", "TotalCoins", "PayoutRatio", "TotalBestCoins", "TotalLowestCoins",
               "BestHoldingCoins", "NowHoldingCoins", "BestContinuousTotal", "NowContinuousTotal",
               "ContinuousClearRemainGames"]),
]
# A few user captions; every other caption stays empty.
DETAIL_CAPTIONS = {
    ("Games", "TotalGames"): "回した数",
    ("Bonus", "BonusCount1"): "BIG",
    ("Coins", "CoinOut"): "OUT &amp; IN",
    ("Coins", "ContinuousClearRemainGames"): "引継ぎ",
}


def text_infomation_detail():
    keys = []
    n = 0
    for group, words in DETAIL_RUNS:
        for word in words:
            # Every third row shown, so both values stand off some row's default.
            keys.append(("Show%s_%s" % (group, word), "True" if n % 3 == 0 else "False"))
            n += 1
        for word in words:
            keys.append(("UserCaption_%s_%s" % (group, word), DETAIL_CAPTIONS.get((group, word), "")))
    return ("LayerInfomation_TextInfomationDetail", keys)


# The font colour and "ChartBasic_FontColor" are the one colour of the axis labels: a file that
# loads and saves unchanged holds it in both.
COIN_CHART = ("LayerInfomation_CoinChart", [
    ("ShowCoinChart", "False"),
    ("PositionX", "10"),
    ("PositionY", "300"),
    ("AreaWidth", "640"),
    ("AreaHeight", "180"),
    ("BGColor", "-15197410"),
    ("UseFrameBoxLine", "False"),
    ("UseShadowEffect", "True"),
    ("ChartBasic_FontColor", "-16776961"),
    ("ChartBasic_AxisLineColor", "-8355712"),
    ("ChartBasic_GridLineColor", "-12566464"),
    ("ChartHighLowColorBG_UseHighLowColorBG", "True"),
    ("ChartHighLowColorBG_ColorHigh", "-32768"),
    ("ChartHighLowColorBG_ColorZero", "-1"),
    ("ChartHighLowColorBG_ColorLow", "-16744448"),
    ("ChartHighLowColorBG_Opacity", "40"),
    ("ChartModeLine_Normal", "-1"),
    ("ChartModeLine_BIG", "-2354116"),
    ("ChartModeLine_REG", "-16728065"),
    ("ChartModeLine_ART", "-7722014"),
    ("ChartModeLine_OPT", "-23296"),
    ("ChartModeLine_Expectation", "-5952982"),
    ("ChartModeLineWidth_Normal", "1"),
    ("ChartModeLineWidth_BIG", "3"),
    ("ChartModeLineWidth_REG", "2"),
    ("ChartModeLineWidth_ART", "0"),
    ("ChartModeLineWidth_OPT", "1"),
    ("ChartModeLineWidth_Expectation", "2"),
    ("ChartDataView_ViewGamesRange", "2"),
    ("ChartDataView_ViewCoinsRange", "1"),
    ("ChartDataView_PayoutRatioLine", "3"),
    ("FontName", "DejaVu Sans"),
    ("FontSize", "12"),
    ("FontColor", "-16776961"),
    ("FontStyle", "0"),
])

BONUS_HIT_ZONE = ("LayerInfomation_BonusHitZone", [
    ("ShowBonusHitZone", "True"),
    ("PositionX", "700"),
    ("PositionY", "20"),
    ("AreaWidth", "280"),
    ("AreaHeight", "200"),
    ("BGColor", "-1"),
    ("FocusedColor", "-256"),
    ("UseFrameBoxLine", "False"),
    ("UseShadowEffect", "True"),
    ("ItemDetail_ItemHeight", "22"),
    ("ItemDetail_ShowItem_ZoneGames", "False"),
    ("ItemDetail_ItemWidth_ZoneGames", "70"),
    ("ItemDetail_ShowItem_ZoneHitGraph", "True"),
    ("ItemDetail_ItemWidth_ZoneHitGraph", "50"),
    ("ItemDetail_ShowItem_ZoneStayCount", "False"),
    ("ItemDetail_ItemWidth_ZoneStayCount", "80"),
    ("ItemDetail_ShowItem_ZoneName", "False"),
    ("GraphBaseColor", "-4144960"),
    ("GraphColor1", "-23296"),
    ("GraphColor2", "-16744320"),
    ("FontName", "Noto Sans Mono CJK JP"),
    ("FontSize", "11"),
    ("FontColor", "-16777216"),
    ("FontStyle", "4"),
])
# The counter layers' base panels and captions, and the bonus-get-coins caption texts.
def base_panel(name, x, y, w, h, show="True", colour="-15196112", shadow="True", corner="1", thickness="1",
               line="-13351842", radius="6"):
    return (name, [
        ("ShowLayerBaseFrame", show), ("PositionX", str(x)), ("PositionY", str(y)), ("AreaWidth", str(w)),
        ("AreaHeight", str(h)), ("BGColor", colour), ("UseShadowEffect", shadow), ("FrameBoxLineCornerType", corner),
        ("FrameBoxLineThickness", thickness), ("FrameBoxLineThicknessColor", line),
        ("FrameBoxLineCornerRadius", radius),
    ])


def caption(name, x, y, w, text="", font="Noto Sans CJK JP", **keys):
    values = {
        "ShowCounterCaption": "True", "PositionX": str(x), "PositionY": str(y), "AreaWidth": str(w),
        "AreaHeight": "21", "AreaAutoReSize": "False", "BGColor": "0", "RotateAngleBasePoint": "0",
        "RotateAngleValue": "0", "FrameBoxLineThickness": "0", "FrameBoxLineColor": "-1", "UseShadowEffect": "False",
        "FontHorizontal": "0", "FontVertical": "1", "TextDrawMargin": "0", "TextBorderThickness": "0",
        "TextBorderColor": "-15069674", "ChangeCaptionText": text, "FontName": font, "FontSize": "13",
        "FontColor": "-3944730", "FontStyle": "0",
    }
    values.update(keys)
    order = ["ShowCounterCaption", "PositionX", "PositionY", "AreaWidth", "AreaHeight", "AreaAutoReSize", "BGColor",
             "RotateAngleBasePoint", "RotateAngleValue", "FrameBoxLineThickness", "FrameBoxLineColor",
             "UseShadowEffect", "FontHorizontal", "FontVertical", "TextDrawMargin", "TextBorderThickness",
             "TextBorderColor", "ChangeCaptionText", "FontName", "FontSize", "FontColor", "FontStyle"]
    return (name, [(k, values[k]) for k in order])


def get_coins(big="", reg="", art="", opt=""):
    return ("LayerCoins_BonusGetCoins_Additional", [
        ("BonusModeCapton_SignalBIG", big), ("BonusModeCapton_SignalREG", reg),
        ("BonusModeCapton_SignalART", art), ("BonusModeCapton_SignalOPT", opt),
    ])


# The sections of the three counter layers that the pages hold so far, in file order. The games
# layer's base panel and its first caption have every key off its reader default; a caption names
# a font family that is installed nowhere; the bonus-get-coins texts keep their blanks.
def counter_layers():
    sections = [
        base_panel("LayerGames_BaseFrame", 35, 40, 321, 123, show="False", colour="-16744448", corner="4",
                   thickness="3", line="-65536", radius="12"),
        caption("LayerGames_AllStartGamesCaption", -12, 7, 150, text="ゲーム総数", ShowCounterCaption="False",
                AreaHeight="30", BGColor="-16776961", RotateAngleBasePoint="2", RotateAngleValue="-45",
                FrameBoxLineThickness="2", FrameBoxLineColor="-16711936", UseShadowEffect="True",
                FontHorizontal="2", FontVertical="2", TextDrawMargin="3", TextBorderThickness="4",
                TextBorderColor="-16777216", FontSize="17", FontColor="-65536", FontStyle="6"),
    ]
    for i, item in enumerate(["TotalGames", "NowGames1st", "NowGames2nd"]):
        sections.append(caption("LayerGames_%sCaption" % item, 10, 32 + 26 * i, 146))
    sections.append(base_panel("LayerBonus_BaseFrame", 266, 8, 250, 270))
    for n in range(1, 7):
        sections.append(caption("LayerBonus_Bonus%dCaption" % n, 10, 6 + 26 * (n - 1), 76))
    sections.append(caption("LayerBonus_BonusCalcRatio1Caption", 10, 162, 162))
    sections.append(caption("LayerBonus_BonusCalcRatio2Caption", 10, 188, 162, font="No Such Family 一二三"))
    sections.append(caption("LayerBonus_BonusChainBestCountCaption", 10, 240, 162, FontStyle="15"))
    sections.append(caption("LayerBonus_BonusChainNowCountCaption", 10, 214, 162, FontSize="128"))
    sections.append(base_panel("LayerCoins_BaseFrame", 8, 130, 250, 296, shadow="False", corner="0",
                               thickness="0"))
    for i, item in enumerate(["TotalCoins", "HighestTotalCoins", "LowestTotalCoins", "PayoutRatio",
                              "BestHoldingCoins", "NowHoldingCoins", "BestCoinsContinuousTotal",
                              "NowCoinsContinuousTotal", "TotalCoinIn", "TotalCoinOut", "BonusGetCoins"]):
        sections.append(caption("LayerCoins_%sCaption" % item, 10, 6 + 26 * i, 146))
    sections.append(get_coins(big="  BIG獲得 ", reg="REG獲得", opt="\u3000OPT"))
    return sections
def signed(argb):
    """A colour as layout files store it: the ARGB bits as a signed 32-bit decimal."""
    return str(argb - 0x100000000 if argb >= 0x80000000 else argb)


MODES = ["Normal", "BIG", "REG", "ART", "OPT"]

# Every key of the coin payout log off its reader default: all 95 icon entries (types 0..29
# walked through, never the entry's default), the five row colours and the four font keys.
def payout_log_keys():
    keys = [
        ("ShowCoinPayoutLog", "False"),
        ("PositionX", "-321"),
        ("PositionY", "456"),
        ("BGColor", signed(0xFF102030)),
        ("UseShadowEffect", "True"),
        ("FrameBoxLineColor", signed(0xFF405060)),
        ("UseFrameBoxLine", "False"),
        ("ItemWidth", "40"),
        ("ItemHeight", "36"),
        ("ShowLogCount", "15"),
        ("IconBoxLineColor", signed(0x80708090)),
        ("UseIconBoxLine", "False"),
        ("ValueType", "1"),
    ]
    colours = [0x11223344, 0xFF00FF00, 0x80FF8000, 0xFE0000FE, 0x7F7F7F7F]
    for r, mode in enumerate(MODES):
        for n in range(19):
            default = 2 if n == 0 else 6 if n == 3 else 1
            value = (r * 19 + n * 7) % 30
            if value == default:
                value = (value + 11) % 30
            keys.append(("SignalType%s_PayoutCount%d_IconType" % (mode, n), str(value)))
        keys.append(("SignalType%s_IconBGColor" % mode, signed(colours[r])))
    keys += [
        ("Image_UseMiniValue", "False"),
        ("Image_IconImageStretchEnable", "True"),
        ("TextBorderThicness", "3"),
        ("TextBorderColor", signed(0xFF0000FF)),
        ("TextValueZeroShowType", "1"),
        ("FontName", "Noto Sans CJK JP"),
        ("FontSize", "21"),
        ("FontColor", signed(0xFF204080)),
        ("FontStyle", "3"),
    ]
    return ("LayerInfomation_CoinPayoutLog", keys)


# Every key of the slump graph off its reader default.
def slump_graph_keys():
    keys = [
        ("ShowSlumpGraph", "False"),
        ("PositionX", "123"),
        ("PositionY", "-45"),
        ("BGColor", signed(0xFF203040)),
        ("UseShadowEffect", "True"),
        ("SlumpGraphShowType", "1"),
        ("CheckPayout_NotReachedNoShow", "True"),
        ("CheckPayout_BonusSIN_NoShow", "True"),
        ("OuterLineThicness", "3"),
        ("InnerLineThicness", "0"),
        ("SpaceLineThicness", "5"),
        ("LineColor", signed(0xFF112233)),
        ("BonusChipWidth", "12"),
        ("BonusChipHieght", "9"),
        ("BonusChipBaseColor", signed(0xFF445566)),
        ("BonusMaxCount", "7"),
    ]
    runs = [
        ("Signal", ["BIG", "REG", "ART", "OPT", "NowChecking", "NotReached"]),
        ("Detail", ["BIG", "NBB", "SBB", "HBB", "REG", "MID", "ART", "AT", "RT", "CT", "SIN", "NEW", "ETC",
                    "ChanceZone", "ChanceBonus", "NowChecking", "NotReached"]),
        ("Counter", ["Counter1", "Counter2", "Counter3", "Counter4", "Counter5", "Counter6", "NowChecking",
                     "NotReached"]),
    ]
    i = 0
    for run, words in runs:
        for word in words:
            i += 1
            keys.append(("BonusChipColor_%s_%s" % (run, word), signed(0xFF000000 | (i * 0x050301))))
    keys += [
        ("BonusChipColor_BGColorMode", "2"),
        ("AddInfo_BonusStartGamesCount", "False"),
        ("AddInfo_BonusTypeIcon", "False"),
        ("AddInfo_BonusChainCount", "True"),
        ("AddInfo_BonusStartGamesCount_DrawStretch", "True"),
        ("GamesChipWidth", "3"),
        ("GamesChipHeight", "7"),
        ("ShowGamesMaxCount", "11"),
        ("ChipBaseColor", signed(0xFF778899)),
        ("NowGamesChipColor", signed(0xFFAABBCC)),
        ("GamesChipColor", signed(0xFFDDEEFF)),
        ("OtherChipColor", signed(0xFF010203)),
        ("UseGamesCountSeparateLine", "True"),
        ("GamesCountSeparateLineColor", signed(0xFF0A0B0C)),
        ("UseGamesCountGradation", "True"),
        ("GamesCountGradationStepIndex", "6"),
    ]
    return ("LayerInfomation_SlumpGraph", keys)


def payout_log(keys):
    return ("LayerInfomation_CoinPayoutLog", keys)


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


def sub_counter_layer():
    """The sub-counter layer's 25 sections in file order, every counter key off its reader default.
    The captions keep no text: a sub counter's name never comes from the layout."""
    sections = [base_panel("LayerSubCunter_BaseFrame", 524, 8, 228, 218, colour="-15196113", corner="2",
                           thickness="2", radius="7")]
    for n in range(1, 9):
        j = n - 1
        sections.append(caption("LayerSubCunter_SubCouner%dCaption" % n, 10, 5 + 26 * j, 120 + n,
                                FontSize=str(11 + n), FontStyle=str(n % 4)))
        sections.append(("LayerSubCunter_SubCouner%dValue" % n, value_section(j)[1]))
        sections.append(("LayerSubCunter_SubCouner%dRatio" % n, ratio_section(j)[1]))
    return sections


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))
    write("pictures.RWKT_Layout", document([general()] + MASKS + SCENE + BACKGROUNDS + [USER_ICONS]))
    write("picture_section_rules.RWKT_Layout", document([general()] + SECTION_RULES))
    write("information_layer.RWKT_Layout",
          document([general(), TEXT_INFOMATION, text_infomation_detail(), COIN_CHART, BONUS_HIT_ZONE]))
    write("counter_layers.RWKT_Layout", document([general()] + counter_layers()))
    write("information_payout_slump.RWKT_Layout",
          document([general(), WINDOW_CLIENT, payout_log_keys(), slump_graph_keys()]))
    # The payout icon table of older layouts and its conversion.
    shown = [("ShowCoinPayoutLog", "True")]
    write("payout_v110_no_replay.RWKT_Layout",
          document([general(110), payout_log(shown + [("SignalTypeBIG_IconIndex5", "7")])]))
    write("payout_v110_cherry_bell.RWKT_Layout",
          document([general(110), payout_log([("IconValue_Cherry", "2"), ("IconValue_Bell01", "2")])]))
    write("payout_v110_fruit_19.RWKT_Layout",
          document([general(110), payout_log([("IconValue_Suika", "19"), ("IconValue_Replay", "0")])]))
    write("payout_v110_fruit_minus1.RWKT_Layout",
          document([general(110), payout_log([("IconValue_Suika", "-1"), ("IconValue_Replay", "0")])]))
    write("payout_v110_with_v120_keys.RWKT_Layout",
          document([general(110), payout_log([("SignalTypeNormal_PayoutCount0_IconType", "12"),
                                              ("SignalTypeOPT_IconBGColor", "-16776961")])]))
    write("payout_v120_no_icon_keys.RWKT_Layout", document([general(120), payout_log(shown)]))
    write("payout_v120_stored_types.RWKT_Layout",
          document([general(120), payout_log([("SignalTypeNormal_PayoutCount7_IconType", "200"),
                                              ("SignalTypeBIG_PayoutCount7_IconType", "5"),
                                              ("SignalTypeREG_PayoutCount7_IconType", "262"),
                                              ("SignalTypeART_PayoutCount7_IconType", "29"),
                                              ("SignalTypeOPT_PayoutCount7_IconType", "30")])]))
    write("counter_pages.RWKT_Layout", document(counter_pages()))
    write("sub_counter_layer.RWKT_Layout", document([general()] + sub_counter_layer()))


if __name__ == "__main__":
    main()
