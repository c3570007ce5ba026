#pragma once

// The vocabulary of the counter items, shared by the counters, the layout editor and the layout
// file. The visual state, the in-bonus look and the blink record are play state and live in
// core/CaptureTypes.h (the blink record in core/CaptureRecords.h).

#include "core/CaptureTypes.h"

#include <QStringView>

// How a counter renders its string.
enum TCounterValueType : Byte { cvtImage = 0, cvtText = 1 };

// What a counter counts; decides its default digit images.
enum TCounterGroupType : Byte {
    cgtGames = 0,
    cgtBonusValue = 1,
    cgtBonusRatio = 2,
    cgtCoins = 3,
    cgtInBonus = 4, // coin-difference counters whose look follows the bonus in progress
    cgtSubCounter = 5,
    cgtBonusChain = 6,
    cgtBonusGetCoinsCounter = 7
};

enum TRatioCounterFormatType : Byte { rcftRatioPercent = 0, rcftRatioFraction = 1 };

enum TCounterFrameRotateReferencePoint : Byte {
    frrpCenter = 0,
    frrpUpperLeft = 1,
    frrpUpperRight = 2,
    frrpLowerRight = 3,
    frrpLowerLeft = 4
};

// The change effect a counter plays when it shows a new value.
enum TCounterEffectType : Byte {
    cetNormal = 0,
    cetRotate_Forward_Center = 1,
    cetRotate_Forward_UpperLeft = 2,
    cetRotate_Forward_UpperRight = 3,
    cetRotate_Forward_LowerRight = 4,
    cetRotate_Forward_LowerLeft = 5,
    cetRotate_Reverse_Center = 6,
    cetRotate_Reverse_UpperLeft = 7,
    cetRotate_Reverse_UpperRight = 8,
    cetRotate_Reverse_LowerRight = 9,
    cetRotate_Reverse_LowerLeft = 10,
    cetPageUp = 11,
    cetPageDown = 12,
    cetFrameIn_FromLeft = 13,
    cetFrameIn_FromTop = 14,
    cetFrameIn_FromBottom = 15,
    cetFrameIn_FromRight = 16,
    cetFrameIn_FromTopBottom_A = 17,
    cetFrameIn_FromTopBottom_B = 18,
    cetFrameOut_ToLeft = 19,
    cetFrameOut_ToTop = 20,
    cetFrameOut_ToBottom = 21,
    cetFrameOut_ToRight = 22,
    cetFrameOut_ToTopBottom_A = 23,
    cetFrameOut_ToTopBottom_B = 24,
    cetFrameInOut_TopBottom_A = 25,
    cetFrameInOut_TopBottom_B = 26
};

// Text placement inside an item; the numbers are the ones layout files store.
enum class TTextAlign : Byte { Center = 0, Leading = 1, Trailing = 2 };

// The glyphs of a digit strip, cell by cell: a character's glyph index is its position here.
inline constexpr QStringView CounterGlyphChars = u"0123456789- .%/";
inline constexpr int CounterGlyphCount = 15;

// The glyph index of a character, or -1 when a strip has no glyph for it.
inline int CounterGlyphIndex(QChar c) { return int(CounterGlyphChars.indexOf(c)); }
