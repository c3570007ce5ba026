#pragma once

// The rules of the counter value and counter ratio pages that need no widgets: the change-effect
// codes, the bonus-state rows each kind of counter shows, the ratio formats, the area
// calculators and the way a digit-image choice falls back when its table entry holds nothing.

#include "mainwindow/CounterTypes.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>

struct CounterImageEntry;

// ---- Change effects --------------------------------------------------------------------------

// The effect type list: "なし", "フレームイン", "フレームアウト", "回転".
QStringList CounterEffectTypeTexts();
// The direction list of an effect type (index into the type list); empty for another index.
QStringList CounterEffectDirectionTexts(int typeIndex);
// The page's code of an effect (type index × 100 + direction index); 0 ("なし") for an effect
// the page cannot choose (the page turns and the two in-out frames).
int CounterEffectCode(TCounterEffectType type);
// The effect of a code, or nothing for a code the page does not know.
std::optional<TCounterEffectType> CounterEffectOfCode(int code);

// The duration list, "０.２秒" .. "０.９秒"; entry i lasts (i + 2) / 10 seconds.
QStringList CounterEffectDurationTexts();
float CounterEffectDurationSeconds(int index);
// The entry of a duration, rounded to the nearest and kept within the list.
int CounterEffectDurationIndex(float seconds);

// ---- Bonus-state rows ------------------------------------------------------------------------

// The four bonus-state rows of the value page (always on, blink on, blink off, payout check) for
// a kind of counter: which show, and their captions in the image group (two lines) and in the
// colour group. The normal row always shows.
struct TCounterStateRow {
    bool visible = false;
    QString imageCaption;
    QString colorCaption;
};
std::array<TCounterStateRow, 4> CounterStateRows(TCounterGroupType group);

// The normal row's captions, and the captions of the five rows before a counter is bound.
QString CounterNormalRowCaption();
std::array<QString, 5> CounterStateRowDefaultCaptions();

// ---- Digit-image choices ---------------------------------------------------------------------

// The index a state falls back to on the value page when its choice holds nothing: normal 0,
// always on 3, blink on 3, blink off 0, payout check 4.
inline constexpr std::array<int, 5> CounterValueStateFallbacks = {0, 3, 3, 0, 4};

// Whether a choice names an entry that holds a strip: inside the table, with a strip of some
// width and height; `withBitmap` also asks for the strip's picture.
bool CounterImageEntryHasStrip(int index, bool withBitmap);

// The index the value page shows in a state's preview for the counter's index: an entry outside
// the table, of zero size or without a picture gives the state's fallback.
int CounterValuePreviewIndex(int index, int fallback);
// The index the value page hands the counter for a preview's tag: an entry outside the table or
// of zero size gives the state's fallback, one without a picture 0.
int CounterValuePushIndex(int index, int fallback);
// The ratio page's two: whatever holds nothing gives 0.
int CounterRatioImageIndex(int index);
// The index the user-strip checks leave a counter's state with: an entry without a strip (or
// outside the table) gives 0, the first built-in strip.
int UsableCounterImageIndex(int index);

// The picture a preview shows for an entry: the transparent copy when the entry is drawn
// transparent, else the strip; a null image for an index outside the table.
QImage CounterImagePreviewPicture(int index);

// ---- Ratio formats ---------------------------------------------------------------------------

// The four entries of the format list for a kind of ratio.
QStringList RatioFormatTexts(TRatioCounterFormatType format);
// Integer and decimal digits of an entry (0..3); entry 0's for any other index.
std::pair<int, int> RatioFormatDigits(int index);
// The entry of a digit pair: (2, 2) 1, (3, 1) 2, (3, 2) 3, any other pair 0.
int RatioFormatIndex(int integerDigits, int decimalDigits);
// The digit cells an entry takes (with the percent sign or the "1/"); entry -1 is "none".
int RatioFormatCells(TRatioCounterFormatType format, int index);

// ---- Area calculators ------------------------------------------------------------------------

// Cells of digitWidth × digitHeight side by side.
QSize CounterAreaOfCells(int digitWidth, int digitHeight, int cells);
// The cell size of a table entry (empty for one without a strip).
QSize CounterImageCellSize(int index);
