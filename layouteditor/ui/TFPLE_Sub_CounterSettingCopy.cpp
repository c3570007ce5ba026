/*
 * Builds the frame that copies one item's look onto chosen others within one layer of the main
 * window (games, bonus, coins or sub counters). Static tables name each layer's groups (caption,
 * value and, for two layers, ratio) and each group's members. BuildGroups turns every table into a
 * group box with a source popup, destination switches and two buttons, keeping m_groups in table
 * order. SetTargetMainForm binds each member to the main window's item of that name, in the same
 * order. CopySetting then runs the style's list of property copies from the source item to every
 * checked destination, so nothing is copied until SetTargetMainForm has run.
 */
#include "layouteditor/ui/TFPLE_Sub_CounterSettingCopy.h"

#include "core/ui/MessageDialog.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <span>

namespace {

// ---- The member tables -------------------------------------------------------------------------

// One member of a copy group: its source entry, the <item> part of its destination switch's
// name, the switch's label (none: the source entry's text) and the main window's item.
struct TCopyMember {
    const char16_t* source;
    const char* destination;
    const char16_t* label;
    const char* item;
};

// One group box of a layer: the style it copies, its caption, the label and object name of its
// source popup, and its members. The members' order is shared by the popup entries, the
// destination switches and the bound items, so index i means the same member in all three.
struct TCopyGroupTable {
    TCounterSettingCopyStyle style;
    const char16_t* caption;
    const char16_t* sourceLabel;
    const char* sourcePopup;
    std::span<const TCopyMember> members;
};

// The caption and value tables of a layer list the same source entries in the same order; only the
// main window's item differs.
constexpr TCopyMember kGamesCaptions[] = {
    {u"累計スタート数", "AllStartGames", nullptr, "CaptionLabel_Games_AllStartGames"},
    {u"総ゲーム数", "TotalGames", nullptr, "CaptionLabel_Games_TotalGames"},
    {u"ゲーム数１", "NowGames1st", nullptr, "CaptionLabel_Games_NowGames1st"},
    {u"ゲーム数２", "NowGames2nd", nullptr, "CaptionLabel_Games_NowGames2nd"},
};
constexpr TCopyMember kGamesValues[] = {
    {u"累計スタート数", "AllStartGames", nullptr, "Counter_Games_AllStartGames"},
    {u"総ゲーム数", "TotalGames", nullptr, "Counter_Games_TotalGames"},
    {u"ゲーム数１", "NowGames1st", nullptr, "Counter_Games_NowGames1st"},
    {u"ゲーム数２", "NowGames2nd", nullptr, "Counter_Games_NowGames2nd"},
};

// The source entries spell the second combined odds with a narrow "2", its switch a wide one.
constexpr TCopyMember kBonusCaptions[] = {
    {u"ボーナス１", "Bonus1Value", nullptr, "CaptionLabel_Bonus_Bonus1_Caption"},
    {u"ボーナス２", "Bonus2Value", nullptr, "CaptionLabel_Bonus_Bonus2_Caption"},
    {u"ボーナス３", "Bonus3Value", nullptr, "CaptionLabel_Bonus_Bonus3_Caption"},
    {u"ボーナス４", "Bonus4Value", nullptr, "CaptionLabel_Bonus_Bonus4_Caption"},
    {u"ボーナス５", "Bonus5Value", nullptr, "CaptionLabel_Bonus_Bonus5_Caption"},
    {u"ボーナス６", "Bonus6Value", nullptr, "CaptionLabel_Bonus_Bonus6_Caption"},
    {u"ボーナス合算１", "BonusCalcRatio1", nullptr, "CaptionLabel_Bonus_BonusCalcRatio1_Caption"},
    {u"ボーナス合算2", "BonusCalcRatio2", u"ボーナス合算２", "CaptionLabel_Bonus_BonusCalcRatio2_Caption"},
    {u"最高継続回数", "BonusChainCountBest", nullptr, "CaptionLabel_Bonus_BonusChain_BestChainCount_Caption"},
    {u"現在継続回数", "BonusChainCountNow", nullptr, "CaptionLabel_Bonus_BonusChain_NowChainCount_Caption"},
};
// Eight members: the combined odds have a caption and a ratio here but no value counter, so this
// group's popup and switches are two shorter than the caption group's.
constexpr TCopyMember kBonusValues[] = {
    {u"ボーナス１", "Bonus1Value", nullptr, "Counter_Bonus_Bonus1_Value"},
    {u"ボーナス２", "Bonus2Value", nullptr, "Counter_Bonus_Bonus2_Value"},
    {u"ボーナス３", "Bonus3Value", nullptr, "Counter_Bonus_Bonus3_Value"},
    {u"ボーナス４", "Bonus4Value", nullptr, "Counter_Bonus_Bonus4_Value"},
    {u"ボーナス５", "Bonus5Value", nullptr, "Counter_Bonus_Bonus5_Value"},
    {u"ボーナス６", "Bonus6Value", nullptr, "Counter_Bonus_Bonus6_Value"},
    {u"最高継続回数", "BonusChainCountBest", nullptr, "Counter_Bonus_BonusChain_BestChainCount_Value"},
    {u"現在継続回数", "BonusChainCountNow", nullptr, "Counter_Bonus_BonusChain_NowChainCount_Value"},
};
// The ratio style copies between these items; the destination names reuse the value names, so a
// ratio switch of a bonus is named like its value switch but with the ratio prefix.
constexpr TCopyMember kBonusRatios[] = {
    {u"ボーナス１", "Bonus1Value", nullptr, "Counter_Bonus_Bonus1_Ratio"},
    {u"ボーナス２", "Bonus2Value", nullptr, "Counter_Bonus_Bonus2_Ratio"},
    {u"ボーナス３", "Bonus3Value", nullptr, "Counter_Bonus_Bonus3_Ratio"},
    {u"ボーナス４", "Bonus4Value", nullptr, "Counter_Bonus_Bonus4_Ratio"},
    {u"ボーナス５", "Bonus5Value", nullptr, "Counter_Bonus_Bonus5_Ratio"},
    {u"ボーナス６", "Bonus6Value", nullptr, "Counter_Bonus_Bonus6_Ratio"},
    {u"ボーナス合算１", "BonusCalcRatio1", nullptr, "Counter_Bonus_BonusCalcRatio1_Value"},
    {u"ボーナス合算2", "BonusCalcRatio2", u"ボーナス合算２", "Counter_Bonus_BonusCalcRatio2_Value"},
};

// The payout ratio is a ratio counter: it has a caption here but no value.
constexpr TCopyMember kCoinsCaptions[] = {
    {u"差枚数", "TotalCoins", nullptr, "CaptionLabel_Coins_TotalCoin"},
    {u"出玉率", "PayoutRatio", nullptr, "CaptionLabel_Coins_PayoutRatio"},
    {u"最高差枚数", "HighestTotalCoins", nullptr, "CaptionLabel_Coins_HighestTotalCoins"},
    {u"最低差枚数", "LowestTotalCoins", nullptr, "CaptionLabel_Coins_LowestTotalCoins"},
    {u"最高保持枚数", "BestHoldingCoins", nullptr, "CaptionLabel_Coins_BestHoldingCoins"},
    {u"現在保持枚数", "NowHoldingCoins", nullptr, "CaptionLabel_Coins_NowHoldingCoins"},
    {u"最高継続枚数", "BestCoinsContinuousTotad", nullptr, "CaptionLabel_Coins_BestCoinsContinuousTotal"},
    {u"現在継続枚数", "NowCoinsContinuousTotad", nullptr, "CaptionLabel_Coins_NowCoinsContinuousTotal"},
    {u"累計投入枚数", "TotalCoinIn", nullptr, "CaptionLabel_Coins_TotalCoinIn"},
    {u"累計払出枚数", "TotalCoinOut", nullptr, "CaptionLabel_Coins_TotalCoinOut"},
    {u"ボーナス獲得枚数", "BonusGetCoins", nullptr, "CaptionLabel_Coins_BonusGetCoins"},
};
// Ten members against the caption table's eleven: the payout ratio is left out, as the comment
// above says.
constexpr TCopyMember kCoinsValues[] = {
    {u"差枚数", "TotalCoins", nullptr, "Counter_Coins_TotalCoin"},
    {u"最高差枚数", "HighestTotalCoins", nullptr, "Counter_Coins_HighestTotalCoins"},
    {u"最低差枚数", "LowestTotalCoins", nullptr, "Counter_Coins_LowestTotalCoins"},
    {u"最高保持枚数", "BestHoldingCoins", nullptr, "Counter_Coins_BestHoldingCoins"},
    {u"現在保持枚数", "NowHoldingCoins", nullptr, "Counter_Coins_NowHoldingCoins"},
    {u"最高継続枚数", "BestCoinsContinuousTotad", nullptr, "Counter_Coins_BestCoinsContinuousTotal"},
    {u"現在継続枚数", "NowCoinsContinuousTotad", nullptr, "Counter_Coins_NowCoinsContinuousTotal"},
    {u"累計投入枚数", "TotalCoinIn", nullptr, "Counter_Coins_TotalCoinIn"},
    {u"累計払出枚数", "TotalCoinOut", nullptr, "Counter_Coins_TotalCoinOut"},
    {u"ボーナス獲得枚数", "BonusGetCoins", nullptr, "Counter_Coins_BonusGetCoins"},
};

constexpr TCopyMember kSubCounterCaptions[] = {
    {u"サブカウンタ１", "SubCounter1", nullptr, "CaptionLabel_SubCounter1"},
    {u"サブカウンタ２", "SubCounter2", nullptr, "CaptionLabel_SubCounter2"},
    {u"サブカウンタ３", "SubCounter3", nullptr, "CaptionLabel_SubCounter3"},
    {u"サブカウンタ４", "SubCounter4", nullptr, "CaptionLabel_SubCounter4"},
    {u"サブカウンタ５", "SubCounter5", nullptr, "CaptionLabel_SubCounter5"},
    {u"サブカウンタ６", "SubCounter6", nullptr, "CaptionLabel_SubCounter6"},
    {u"サブカウンタ７", "SubCounter7", nullptr, "CaptionLabel_SubCounter7"},
    {u"サブカウンタ８", "SubCounter8", nullptr, "CaptionLabel_SubCounter8"},
};
constexpr TCopyMember kSubCounterValues[] = {
    {u"サブカウンタ１", "SubCounter1", nullptr, "Counter_SubCounterValue1"},
    {u"サブカウンタ２", "SubCounter2", nullptr, "Counter_SubCounterValue2"},
    {u"サブカウンタ３", "SubCounter3", nullptr, "Counter_SubCounterValue3"},
    {u"サブカウンタ４", "SubCounter4", nullptr, "Counter_SubCounterValue4"},
    {u"サブカウンタ５", "SubCounter5", nullptr, "Counter_SubCounterValue5"},
    {u"サブカウンタ６", "SubCounter6", nullptr, "Counter_SubCounterValue6"},
    {u"サブカウンタ７", "SubCounter7", nullptr, "Counter_SubCounterValue7"},
    {u"サブカウンタ８", "SubCounter8", nullptr, "Counter_SubCounterValue8"},
};
// Unlike the other sub counter tables, the destinations here use the SubCounterRatio names, so
// their switch names differ from the value group's.
constexpr TCopyMember kSubCounterRatios[] = {
    {u"サブカウンタ１", "SubCounterRatio1", nullptr, "Counter_SubCounterRatio1"},
    {u"サブカウンタ２", "SubCounterRatio2", nullptr, "Counter_SubCounterRatio2"},
    {u"サブカウンタ３", "SubCounterRatio3", nullptr, "Counter_SubCounterRatio3"},
    {u"サブカウンタ４", "SubCounterRatio4", nullptr, "Counter_SubCounterRatio4"},
    {u"サブカウンタ５", "SubCounterRatio5", nullptr, "Counter_SubCounterRatio5"},
    {u"サブカウンタ６", "SubCounterRatio6", nullptr, "Counter_SubCounterRatio6"},
    {u"サブカウンタ７", "SubCounterRatio7", nullptr, "Counter_SubCounterRatio7"},
    {u"サブカウンタ８", "SubCounterRatio8", nullptr, "Counter_SubCounterRatio8"},
};

// Games and coins have no ratio group, so Group returns nullptr for the ratio style on those
// layers.
constexpr TCopyGroupTable kGamesGroups[] = {
    {cscCaption, u"カウンタ名称の設定統一", u"参照元カウンタ名称", "PopupBox_CopySource_CounterCaption_Source",
     kGamesCaptions},
    {cscValue, u"ゲーム数数値の設定統一", u"参照元カウンタ数値", "PopupBox_CopySource_CounterValue", kGamesValues},
};
constexpr TCopyGroupTable kBonusGroups[] = {
    {cscCaption, u"カウンタ名称の設定統一", u"参照元カウンタ名称", "PopupBox_CopySource_CounterCaption_Source",
     kBonusCaptions},
    {cscValue, u"ボーナス回数数値の設定統一", u"参照元ボーナス回数数値", "PopupBox_CopySource_CounterValue",
     kBonusValues},
    {cscRatio, u"確率数値の設定統一", u"参照元確率数値", "PopupBox_CopySource_CounterRatio_Source", kBonusRatios},
};
constexpr TCopyGroupTable kCoinsGroups[] = {
    {cscCaption, u"カウンタ名称の設定統一", u"参照元カウンタ名称", "PopupBox_CopySource_CounterCaption_Source",
     kCoinsCaptions},
    {cscValue, u"コイン枚数数値の設定統一", u"参照元コイン枚数数値", "PopupBox_CopySource_CounterValue", kCoinsValues},
};
constexpr TCopyGroupTable kSubCounterGroups[] = {
    {cscCaption, u"サブカウンタ名称の設定統一", u"参照元サブカウンタ名称", "PopupBox_CopySource_CounterCaption_Source",
     kSubCounterCaptions},
    {cscValue, u"カウント数値の設定統一", u"参照元カウント数値", "PopupBox_CopySource_CounterValue", kSubCounterValues},
    {cscRatio, u"確率数値の設定統一", u"参照元確率数値", "PopupBox_CopySource_CounterRatio", kSubCounterRatios},
};

// Maps the layer to its group tables; a layer value outside the four cases gives an empty span, so
// BuildGroups builds no groups and SetTargetMainForm binds nothing.
std::span<const TCopyGroupTable> GroupsOf(TCounterSettingCopyLayer layer) {
    switch (layer) {
    case TCounterSettingCopyLayer::Games: return kGamesGroups;
    case TCounterSettingCopyLayer::Bonus: return kBonusGroups;
    case TCounterSettingCopyLayer::Coins: return kCoinsGroups;
    case TCounterSettingCopyLayer::SubCounter: return kSubCounterGroups;
    }
    return {};
}

// The names of a style's controls.
struct TCopyStyleNames {
    const char* destinationPrefix;
    const char* selectAll;
    const char* copy;
};

// Indexed directly by the style value in BuildGroups, so the rows must stay in the order of the
// style values: caption, value, ratio.
constexpr TCopyStyleNames kStyleNames[] = {
    {"Switch_SettingCopy_CounterCaption_Dest_", "Button_CounterCaption_SelectAll", "Button_SettingCopy_CounterCaption"},
    {"Switch_SettingCopy_CounterValue_Dest_", "Button_CounterValue_SelectAll", "Button_SettingCopy_CounterValue"},
    {"Switch_SettingCopy_CounterRatio_Dest_", "Button_CounterRatio_SelectAll", "Button_SettingCopy_CounterRatio"},
};

// ---- What each style copies ---------------------------------------------------------------------
// Everything of the look, in the order it is applied; never the position, the visibility, the
// caption texts, the counter's suffix text, its group type or its in-bonus type.

using TCaptionLookCopy = void (*)(const TFPCaptionLabel& from, TFPCaptionLabel& to);

// Applied front to back by CopyLook; the refresh is last so the label draws once with every copied
// property in place.
const TCaptionLookCopy kCaptionLook[] = {
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetSize(f.Size()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetAutoResize(f.AutoResize()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetBaseBGColor(f.BaseBGColor()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetFrameRotateReferencePoint(f.FrameRotateReferencePoint()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetFrameRotateAngle(f.FrameRotateAngle()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetFrameBoxLineThickness(f.FrameBoxLineThickness()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetFrameBoxLineColor(f.FrameBoxLineColor()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetUseShadowEffect(f.UseShadowEffect()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextFont(f.TextFont()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextFontColor(f.TextFontColor()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextAlignHriz(f.TextAlignHriz()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextAlignVert(f.TextAlignVert()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextDrawMargin(f.TextDrawMargin()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextBorderThickness(f.TextBorderThickness()); },
    [](const TFPCaptionLabel& f, TFPCaptionLabel& t) { t.SetTextBorderColor(f.TextBorderColor()); },
    [](const TFPCaptionLabel&, TFPCaptionLabel& t) { t.CaptionLabelRefresh(); },
};

// The counters' look, one property each; the value and the ratio style pick from these.
namespace CounterLook {
void Size(const TFPCounter& f, TFPCounter& t) { t.SetSize(f.Size()); }
void BackGround(const TFPCounter& f, TFPCounter& t) { t.SetCounterBackGroundColor(f.CounterBackGroundColor()); }
void RotatePoint(const TFPCounter& f, TFPCounter& t) { t.SetFrameRotateReferencePoint(f.FrameRotateReferencePoint()); }
void RotateAngle(const TFPCounter& f, TFPCounter& t) { t.SetFrameRotateAngle(f.FrameRotateAngle()); }
// Reads the thickness from the counter's stored work setting rather than a getter, as Shadow,
// DrawMargin, BorderThickness and the effect and ratio copies below also do.
void LineThickness(const TFPCounter& f, TFPCounter& t) {
    t.SetFrameBoxLineThickness(f.Settings().workFrameBoxLineThickness);
}
void LineColor(const TFPCounter& f, TFPCounter& t) { t.SetFrameBoxLineColor(f.FrameBoxLineColor()); }
void Shadow(const TFPCounter& f, TFPCounter& t) { t.SetUseShadowEffect(f.Settings().workUseShadowEffect); }
void ValueType(const TFPCounter& f, TFPCounter& t) { t.SetCounterValueType(f.CounterValueType()); }
void ImageType(const TFPCounter& f, TFPCounter& t) { t.SetCounterImageType(f.CounterImageType()); }
void BaseDigits(const TFPCounter& f, TFPCounter& t) { t.SetCounterBaseDigits(f.CounterBaseDigits()); }
// Copies the image index of every look slot, converting the loop counter to TCounterLookSlot for
// both the getter and the setter.
void ImageIndexes(const TFPCounter& f, TFPCounter& t) {
    for (int s = 0; s < CounterLookSlotCount; ++s)
        t.SetImageIndex(TCounterLookSlot(s), f.ImageIndex(TCounterLookSlot(s)));
}
void TextFont(const TFPCounter& f, TFPCounter& t) { t.SetCounterTextFont(f.CounterTextFont()); }
void TextFontColor(const TFPCounter& f, TFPCounter& t) { t.SetCounterTextFontColor(f.CounterTextFontColor()); }
void AlignHriz(const TFPCounter& f, TFPCounter& t) { t.SetCounterTextAlignHriz(f.CounterTextAlignHriz()); }
void AlignVert(const TFPCounter& f, TFPCounter& t) { t.SetCounterTextAlignVert(f.CounterTextAlignVert()); }
void DrawMargin(const TFPCounter& f, TFPCounter& t) { t.SetCounterTextDrawMargin(f.Settings().workTextDrawMargin); }
void BorderThickness(const TFPCounter& f, TFPCounter& t) {
    t.SetTextBorderThickness(f.Settings().workTextBorderThickness);
}
// The font, outline and back colours of the five states.
void StateColors(const TFPCounter& f, TFPCounter& t) {
    for (int i = 0; i < CounterLookSlotCount; ++i) {
        const auto s = TCounterLookSlot(i);
        t.SetTextFontColor(s, f.Settings().TextFontColor(s));
        t.SetTextBorderColor(s, f.Settings().TextBorderColor(s));
        t.SetTextBackColor(s, f.Settings().TextBackColor(s));
    }
}
void EffectType(const TFPCounter& f, TFPCounter& t) { t.SetCounterEffectType(f.Settings().workCounterEffectType); }
void EffectDuration(const TFPCounter& f, TFPCounter& t) {
    t.SetCounterEffectDuration(f.Settings().workCounterEffectDuration);
}
void EffectOnlyBlinkOn(const TFPCounter& f, TFPCounter& t) {
    t.SetCounterEffectOnlyBlonkOn(f.Settings().workCounterEffectOnlyBlinkOn);
}
void EffectNoResetStartPos(const TFPCounter& f, TFPCounter& t) {
    t.SetCounterEffectNoResetStartPos(f.Settings().workCounterEffectNoResetStartPos);
}
void RatioFormat(const TFPCounter& f, TFPCounter& t) {
    t.SetRatioCounterFormatType(f.Settings().workRatioCounterFormatType);
}
void RatioIntegerDigits(const TFPCounter& f, TFPCounter& t) {
    t.SetRatioIntegerDigits(f.Settings().workRatioIntegerDigits);
}
void RatioDecimalDigits(const TFPCounter& f, TFPCounter& t) {
    t.SetRatioDicimalDigits(f.Settings().workRatioDecimalDigits);
}
// Placed last in both counter lists so the destination redraws once after all other properties
// have been set.
void Refresh(const TFPCounter&, TFPCounter& t) { t.CounterRefresh(); }
} // namespace CounterLook

using TCounterLookCopy = void (*)(const TFPCounter& from, TFPCounter& to);

// Applied in this order by CopyLook for the value style; it includes the four change-effect
// settings that kRatioLook leaves out.
const TCounterLookCopy kValueLook[] = {
    CounterLook::Size,
    CounterLook::BackGround,
    CounterLook::RotatePoint,
    CounterLook::RotateAngle,
    CounterLook::LineThickness,
    CounterLook::LineColor,
    CounterLook::Shadow,
    CounterLook::ValueType,
    CounterLook::ImageType,
    CounterLook::BaseDigits,
    CounterLook::ImageIndexes,
    CounterLook::TextFont,
    CounterLook::TextFontColor,
    CounterLook::AlignHriz,
    CounterLook::AlignVert,
    CounterLook::DrawMargin,
    CounterLook::BorderThickness,
    CounterLook::StateColors,
    CounterLook::EffectType,
    CounterLook::EffectDuration,
    CounterLook::EffectOnlyBlinkOn,
    CounterLook::EffectNoResetStartPos,
    CounterLook::Refresh,
};

// A ratio has no change effect of its own to copy.
const TCounterLookCopy kRatioLook[] = {
    CounterLook::Size,
    CounterLook::BackGround,
    CounterLook::RotateAngle,
    CounterLook::RotatePoint,
    CounterLook::LineThickness,
    CounterLook::LineColor,
    CounterLook::Shadow,
    CounterLook::RatioFormat,
    CounterLook::RatioIntegerDigits,
    CounterLook::RatioDecimalDigits,
    CounterLook::ImageType,
    CounterLook::ValueType,
    CounterLook::BaseDigits,
    CounterLook::ImageIndexes,
    CounterLook::TextFont,
    CounterLook::TextFontColor,
    CounterLook::AlignHriz,
    CounterLook::AlignVert,
    CounterLook::DrawMargin,
    CounterLook::BorderThickness,
    CounterLook::StateColors,
    CounterLook::Refresh,
};

// Copies the style's look from one item to another (nothing when either is not of the kind the
// style copies).
void CopyLook(TCounterSettingCopyStyle style, TDisplayItem* from, TDisplayItem* to) {
    if (style == cscCaption) {
        auto* f = qobject_cast<TFPCaptionLabel*>(from);
        auto* t = qobject_cast<TFPCaptionLabel*>(to);
        if (!f || !t)
            return;
        for (TCaptionLookCopy copy : kCaptionLook)
            copy(*f, *t);
        // Its page shows the copied look, so that the layout file saves it.
        t->CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel();
        return;
    }
    auto* f = qobject_cast<TFPCounter*>(from);
    auto* t = qobject_cast<TFPCounter*>(to);
    if (!f || !t)
        return;
    // Any style other than caption and value reaches here as the ratio style and runs kRatioLook.
    for (TCounterLookCopy copy : style == cscValue ? std::span<const TCounterLookCopy>(kValueLook)
                                                   : std::span<const TCounterLookCopy>(kRatioLook))
        copy(*f, *t);
    // As for captions, the destination's page reads the counter back so the copied look is what
    // the layout file saves.
    t->CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
}

// Destination switches per row of the "設定反映先" box.
constexpr int kSwitchColumns = 4;

} // namespace

// Builds the groups at once; their items stay empty until SetTargetMainForm binds them, and
// CopySetting copies nothing before that.
TFPLE_Sub_CounterSettingCopy::TFPLE_Sub_CounterSettingCopy(TCounterSettingCopyLayer layer, QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("フォント設定および画像設定の統一"), parent, false), m_layer(layer) {
    BuildGroups();
}

TFPLE_Sub_CounterSettingCopy::~TFPLE_Sub_CounterSettingCopy() = default;

// For each table of the layer: a group box whose grid holds the source row (row 0), the
// destination box (row 1) and the button row (row 2), appended to the setting layout. m_groups is
// filled in table order, which SetTargetMainForm relies on when it pairs m_groups[g] with
// tables[g].
void TFPLE_Sub_CounterSettingCopy::BuildGroups() {
    QWidget* area = Rectangle_SettingBase;
    for (const TCopyGroupTable& table : GroupsOf(m_layer)) {
        // Picks the object-name prefixes of this style's switches and buttons; see kStyleNames for
        // the order this indexing needs.
        const TCopyStyleNames& names = kStyleNames[table.style];
        TCopyGroup group;
        group.style = table.style;

        QGridLayout* grid = nullptr;
        QGroupBox* box = NewGroup(area, QString::fromUtf16(table.caption), &grid);
        QStringList entries;
        for (const TCopyMember& m : table.members)
            entries << QString::fromUtf16(m.source);
        group.source = NewPopupBox(box, QString::fromLatin1(table.sourcePopup), entries);
        // The first member is the default source; every table has at least one member, so index 0
        // exists.
        group.source->setCurrentIndex(0);
        auto* sourceRow = new QHBoxLayout;
        sourceRow->setSpacing(10);
        sourceRow->addWidget(NewLabel(box, QString::fromUtf16(table.sourceLabel)));
        sourceRow->addWidget(group.source);
        sourceRow->addStretch(1);
        grid->addLayout(sourceRow, 0, 0);

        QGridLayout* destGrid = nullptr;
        QGroupBox* destBox = NewGroup(box, QStringLiteral("設定反映先"), &destGrid);
        // Switches fill rows of kSwitchColumns left to right: with ten members, member 9 lands at
        // row 9 / 4 = 2, column 9 % 4 = 1.
        for (int i = 0; i < int(table.members.size()); ++i) {
            const TCopyMember& m = table.members[size_t(i)];
            // Qt's check box toggles itself on the space bar: no key handler of our own.
            QCheckBox* sw = NewSwitch(destBox, QLatin1String(names.destinationPrefix) + QLatin1String(m.destination),
                                      QString::fromUtf16(m.label ? m.label : m.source));
            destGrid->addWidget(sw, i / kSwitchColumns, i % kSwitchColumns);
            group.destinations << sw;
        }
        // Stretching the empty column past the last switch column keeps the switches packed to the
        // left.
        destGrid->setColumnStretch(kSwitchColumns, 1);
        grid->addWidget(destBox, 1, 0);

        auto* buttonRow = new QHBoxLayout;
        group.selectAll = NewButton(box, QString::fromLatin1(names.selectAll), QStringLiteral("全て選択"));
        group.copy = NewButton(box, QString::fromLatin1(names.copy), QStringLiteral("変更"));
        buttonRow->addStretch(1);
        buttonRow->addWidget(group.selectAll);
        buttonRow->addWidget(group.copy);
        grid->addLayout(buttonRow, 2, 0);
        settingLayout()->addWidget(box);

        // The style is captured by value so that each button looks its group up again through
        // Group when clicked, rather than holding a reference into m_groups, which push_back may
        // move.
        const TCounterSettingCopyStyle style = table.style;
        connect(group.selectAll, &QPushButton::clicked, this, [this, style] { SelectAll(style); });
        connect(group.copy, &QPushButton::clicked, this, [this, style] { CopySetting(style); });
        m_groups.push_back(std::move(group));
    }
}

// Linear search returning the first group of that style, or nullptr when the layer has none (the
// ratio style on games and coins).
const TFPLE_Sub_CounterSettingCopy::TCopyGroup*
TFPLE_Sub_CounterSettingCopy::Group(TCounterSettingCopyStyle style) const {
    for (const TCopyGroup& g : m_groups)
        if (g.style == style)
            return &g;
    return nullptr;
}

// Maps each display item's object name to the item, skipping objects that are not TDisplayItem; a
// repeated name keeps the last one inserted. Then fills each group's items parallel to its
// members; a name with no item gives nullptr, which CopySetting skips. Items are cleared first, so
// calling this again rebinds to the new form.
void TFPLE_Sub_CounterSettingCopy::SetTargetMainForm(TForm_Main* form) {
    QHash<QString, TDisplayItem*> byName;
    for (QGraphicsObject* item : form->DisplayItems())
        if (auto* d = qobject_cast<TDisplayItem*>(item))
            byName.insert(item->objectName(), d);
    const std::span<const TCopyGroupTable> tables = GroupsOf(m_layer);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        m_groups[g].items.clear();
        for (const TCopyMember& m : tables[g].members)
            m_groups[g].items << byName.value(QString::fromLatin1(m.item));
    }
}

// Checks every switch of the group, including the source's own; CopySetting skips the source
// anyway. Does nothing for a style the layer has no group for.
void TFPLE_Sub_CounterSettingCopy::SelectAll(TCounterSettingCopyStyle style) {
    if (const TCopyGroup* g = Group(style))
        for (QCheckBox* sw : g->destinations)
            sw->setChecked(true);
}

// Copies only when the group is bound, with one item per switch. The source is the item at the
// popup's index; an index of -1 or an unbound source gives nullptr, which stops the loop. Example:
// in the bonus value group with source index 2 and switches 0 and 2 checked, only item 0 is copied
// to, since item 2 is the source itself.
void TFPLE_Sub_CounterSettingCopy::CopySetting(TCounterSettingCopyStyle style) {
    const TCopyGroup* g = Group(style);
    if (g && g->items.size() == g->destinations.size()) {
        TDisplayItem* source = g->items.value(g->source->currentIndex());
        for (int i = 0; source && i < g->items.size(); ++i)
            if (g->items[i] && g->items[i] != source && g->destinations[i]->isChecked())
                CopyLook(style, source, g->items[i]);
    }
    // The beep plays after every click, whether or not anything was copied.
    PlayMessageBeep(0);
}
