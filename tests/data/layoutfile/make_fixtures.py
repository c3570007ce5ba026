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


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))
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


if __name__ == "__main__":
    main()
