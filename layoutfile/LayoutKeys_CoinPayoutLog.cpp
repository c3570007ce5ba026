#include "layoutfile/LayoutKindTables.h"

#include <deque>
#include <string>
#include <vector>

namespace {
using S = TLayoutPageStep;
using R = TLayoutRow;

// The coin payout log, on the information layer's payout log page. Besides the page's controls
// the section holds the payout icon table (five rows of 19 payout counts), which goes straight
// into the table the page's icon grids show.
//
// Layouts before version 120 kept the table in other keys: each entry as "_IconIndex" + count
// (number by default), then twelve fruit keys shared by every row that each put a fruit's icon
// at one payout count (a later fruit wins over an earlier one on the same count), and fixed row
// colours. A load of such a layout converts them; a save always writes today's keys.
constexpr int kTodayVersion = 120;
constexpr int kOlderUpTo = kTodayVersion - 1;
constexpr const char* kIconTable = "PayoutLogIconTypeTable";

struct TRowColours {
    const char* word;
    TAlphaColor today; // the read default of today's key
    TAlphaColor older; // the fixed colour of older layouts
};
// The five rows of the table in their order (TPayoutLogIcon_BonusSignalTypeIndex). Both OPT
// colours are orange at three quarters; today's default has a red of 0xDD.
constexpr TRowColours kRowColours[] = {
    {"Normal", 0xC0FFFFFFu, 0xC0FFFFFFu}, {"BIG", 0xC0FF0000u, 0xC0FF0000u}, {"REG", 0xC090EE90u, 0xC090EE90u},
    {"ART", 0xC0ADD8E6u, 0xC0ADD8E6u},    {"OPT", 0xC0DDA500u, 0xC0FFA500u},
};

struct TFruit {
    const char* word;
    int def;  // the payout count a layout without the key gives
    int icon; // TPayoutLogIconType
};
constexpr TFruit kFruits[] = {
    {"Cherry", 0, 5},  {"Cherry02", 0, 5}, {"Replay", 3, 6}, {"Suika", 0, 7},  {"Suika02", 0, 7}, {"Plum", 0, 9},
    {"Orange", 0, 10}, {"Budou", 0, 11},   {"Bell01", 0, 8}, {"Bell02", 0, 8}, {"Bonus7", 0, 12}, {"BonusBar", 0, 13},
};

// Today's default of an entry: a blank colour at 0, the replay at 3, the number elsewhere.
int TodayDefault(int count) { return count == 0 ? 2 : count == 3 ? 6 : kLayoutPayoutIconNumber; }

std::vector<TLayoutRow> MakeRows() {
    // The generated key names live as long as the table.
    static std::deque<std::string> names;
    const auto name = [](std::string s) { return names.emplace_back(std::move(s)).c_str(); };

    std::vector<TLayoutRow> rows = {
        R::Bool("ShowCoinPayoutLog", true, "Switch_ShowCoinPayoutLog"),
        R::Int("PositionX", 0, "NumberBox_CoinPayoutLog_PosX"),
        R::Int("PositionY", 0, "NumberBox_CoinPayoutLog_PosY"),
        R::Color("BGColor", 0xFFFFFFFFu, "ColorButton_CoinPayoutLog_BGColor"),
        R::Bool("UseShadowEffect", false, "Switch_CoinPayoutLog_UseShadowEffect"),
        R::Color("FrameBoxLineColor", 0xFF000000u, "ColorButton_CoinPayoutLog_FrameBoxLine_LineColor"),
        R::Bool("UseFrameBoxLine", true, "Switch_CoinPayoutLog_UseFrameBoxLine"),
        R::Int("ItemWidth", 24, "NumberBox_CoinPayoutLog_ItemWidth"),
        R::Int("ItemHeight", 24, "NumberBox_CoinPayoutLog_ItemHeight"),
        R::Choice("ShowLogCount", 6, "PopupBox_CoinPayoutLog_ShowLogCount"),
        R::Color("IconBoxLineColor", 0xFF000000u, "ColorButton_CoinPayoutLog_IconBoxLine_LineColor"),
        R::Bool("UseIconBoxLine", true, "Switch_CoinPayoutLog_UseIconBoxLine"),
        R::Choice("ValueType", 0, "PopupBox_CoinPayoutLog_ValueType"),
    };
    for (int r = 0; r < int(std::size(kRowColours)); ++r) {
        const TRowColours& row = kRowColours[r];
        const std::string mode = std::string("SignalType") + row.word;
        const int base = r * kLayoutPayoutIconValueCount;
        for (int n = 0; n < kLayoutPayoutIconValueCount; ++n)
            rows.push_back(
                R::TableEntry(name(mode + "_PayoutCount" + std::to_string(n) + "_IconType"), TodayDefault(n),
                              kIconTable, base + n)
                    .ReadAsUpTo(name(mode + "_IconIndex" + std::to_string(n)), kOlderUpTo, kLayoutPayoutIconNumber)
                    .WithReadRule(TLayoutReadRule::PayoutLogIconType));
        for (const TFruit& fruit : kFruits)
            rows.push_back(R::TableEntry(name(std::string("IconValue_") + fruit.word), fruit.def, kIconTable, base)
                               .WithReadRule(TLayoutReadRule::PayoutLogFruitCount, fruit.icon)
                               .OnlyBelowVersion(kTodayVersion));
        rows.push_back(R::Color(name(mode + "_IconBGColor"), row.today,
                                name(std::string("ColorButton_CoinPayoutLog_ItemBGColor_") + row.word))
                           .ReadAsUpTo(nullptr, kOlderUpTo, int(row.older)));
    }
    // The popup that colours the page's number samples is not stored: a load shows them on the
    // normal-state colour.
    rows.push_back(R::Choice(nullptr, 0, "PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor"));
    rows.push_back(R::Bool("Image_UseMiniValue", true, "Switch_CoinPayoutLog_ValueType_Image_UseMiniValue"));
    rows.push_back(
        R::Bool("Image_IconImageStretchEnable", false, "Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable"));
    rows.push_back(R::Choice("TextBorderThicness", 1, "PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness"));
    rows.push_back(R::Color("TextBorderColor", 0xFFFFFFFFu, "ColorButton_CoinPayoutLog_ValueType_Font_Border_Color"));
    rows.push_back(R::Choice("TextValueZeroShowType", 0, "PopupBox_CoinPayoutLog_TextValueZeroShowType"));
    rows.push_back(R::Step(S::RefreshPayoutLogIcons));
    rows.push_back(R::Font());
    return rows;
}
} // namespace

std::span<const TLayoutRow> CoinPayoutLogRows() {
    static const std::vector<TLayoutRow> rows = MakeRows();
    return rows;
}
