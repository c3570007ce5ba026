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


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))
    write("information_layer.RWKT_Layout",
          document([general(), TEXT_INFOMATION, text_infomation_detail(), COIN_CHART, BONUS_HIT_ZONE]))


if __name__ == "__main__":
    main()
