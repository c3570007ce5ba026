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


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))
    # Every section the pages read and write, so that a load and a save give the same bytes.
    write("full_layout.RWKT_Layout", document([general(), WINDOW_CLIENT] + counter_layers()))


if __name__ == "__main__":
    main()
