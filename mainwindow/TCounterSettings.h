#pragma once

// Everything a counter item keeps, in the order the counter declares it: the layout editor's
// pages and the layout file read these fields; only the counter writes them. The initial values
// are those of a counter just created, before SettingInit.

#include "core/CaptureTypes.h"
#include "mainwindow/CounterTypes.h"

#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>

// One of the five looks of a counter: image set and text colours.
enum TCounterLookSlot : int { clsNormal = 0, clsAlwaysON = 1, clsBlinkON = 2, clsBlinkOFF = 3, clsPayoutCheck = 4 };
inline constexpr int CounterLookSlotCount = 5;

using TCounterImageIndexes = std::array<std::int32_t, CounterLookSlotCount>;

struct TCounterSettings {
    QRgb workTextDrawFontColor = 0;
    TTextAlign workTextDrawAlignHriz = TTextAlign::Center;
    TTextAlign workTextDrawAlignVert = TTextAlign::Center;
    QString workCounterTextAdditionalText;
    QString workCounterString;
    std::int32_t workCounterBaseDigits = 0;
    TCounterImageType workCounterImageType = citNormal;
    TCounterValueType workCounterValueType = cvtImage;
    TCounterGroupType workCounterGroupType = cgtGames;
    TCounterInBonusType workCounterInBonusType = cibtNormal;
    std::int32_t workCounterSegImageIndex = 0;
    std::int32_t workImageIndex_Normal = 0;
    std::int32_t workImageIndex_AlwaysON = 0;
    std::int32_t workImageIndex_BlinkON = 0;
    std::int32_t workImageIndex_BlinkOFF = 0;
    std::int32_t workImageIndex_PayoutCheck = 0;
    std::int32_t workBasicObjectPosition_X = 0;
    std::int32_t workBasicObjectPosition_Y = 0;
    std::int32_t workBasicObjectWidth = 0;
    std::int32_t workBasicObjectHeight = 0;
    QRgb workCounterBackGroundColor = 0xFFDC143C; // crimson until the layout first sets it
    QRgb workTextFontColor_DrawColor = 0;
    QRgb workTextFontColor_Normal = 0;
    QRgb workTextFontColor_AlwaysON = 0;
    QRgb workTextFontColor_BlinkON = 0;
    QRgb workTextFontColor_BlinkOFF = 0;
    QRgb workTextFontColor_PayoutCheck = 0;
    QRgb workTextBorderColor_DrawColor = 0;
    QRgb workTextBorderColor_Normal = 0;
    QRgb workTextBorderColor_AlwaysON = 0;
    QRgb workTextBorderColor_BlinkON = 0;
    QRgb workTextBorderColor_BlinkOFF = 0;
    QRgb workTextBorderColor_PayoutCheck = 0;
    QRgb workTextBackColor_DrawColor = 0;
    QRgb workTextBackColor_Normal = 0;
    QRgb workTextBackColor_AlwaysON = 0;
    QRgb workTextBackColor_BlinkON = 0;
    QRgb workTextBackColor_BlinkOFF = 0;
    QRgb workTextBackColor_PayoutCheck = 0;
    std::int32_t workTextBorderThickness = 0;
    std::int32_t workTextDrawMargin = 0;
    std::int32_t workFrameBoxLineThickness = 0;
    bool workUseShadowEffect = false;
    float workRatioSingleValue = 0.0f;
    std::int32_t workRatioIntegerDigits = 0;
    std::int32_t workRatioDecimalDigits = 0;
    TRatioCounterFormatType workRatioCounterFormatType = rcftRatioPercent;
    TCounterEffectType workCounterEffectType = cetNormal;
    float workCounterEffectDuration = 0.0f;
    bool workCounterEffectOnlyBlinkOn = false;
    bool workCounterEffectNoResetStartPos = false;
    bool workCounterEffectStop_NowLayoutEditing = false;
    TCounterBlinkMode LastExecuteBlinkMode{};
    TCounterBlinkMode workExecuteBlinkMode{};
    TCounterFrameRotateReferencePoint workFrameRotateReferencePoint = frrpCenter;

    // The look in force: for an in-bonus counter the bonus in progress, else the visual state. A
    // value outside the five looks (a damaged snapshot) takes the normal look.
    TCounterLookSlot LookSlot() const;

    // The per-look fields, by look.
    std::int32_t& ImageIndex(TCounterLookSlot slot);
    std::int32_t ImageIndex(TCounterLookSlot slot) const;
    QRgb& TextFontColor(TCounterLookSlot slot);
    QRgb TextFontColor(TCounterLookSlot slot) const;
    QRgb& TextBorderColor(TCounterLookSlot slot);
    QRgb TextBorderColor(TCounterLookSlot slot) const;
    QRgb& TextBackColor(TCounterLookSlot slot);
    QRgb TextBackColor(TCounterLookSlot slot) const;
};

// The digit images a counter of this group starts with, per look: green for normal and blink
// off, blinking red for always on and blink on (green again for in-bonus counters), blinking
// blue while a payout is checked.
TCounterImageIndexes DefaultCounterImageIndexes(TCounterGroupType group);
