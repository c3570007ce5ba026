#pragma once

#include "core/SharedTypes.h"

#include <QString>

// What the layout file can ask of a property page besides putting values into its controls.
// A section's key table names these steps between its keys; the page that is bound to the
// section's item carries them out (a page answers only the steps of its own kind).
enum class TLayoutPageStep {
    // The picture "クリア" button: file name emptied, picture use off, the picture removed.
    ClearPicture,
    // CheckFileExistImageFile: the picture named by the file-name box loaded, or picture use
    // switched off when the file is missing or cannot be decoded.
    CheckPictureFile,
    // LoadScenePictureImageFile: a scene mode's picture loaded from its file-name box (an empty
    // picture when the file is missing or unusable) and shown or hidden by the mode's switch.
    LoadScenePictureFile,
    // The coin chart page: both area boxes set to 10, below their minimums, so that the chart
    // passes through its smallest size and takes the stored size read next as a change, even
    // when it already has that size.
    CoinChartSizeThroughMinimum,
    // The text information detail page: the row switches, set without their handlers, go into
    // the box's rows at once and the box lays itself out once (SetTextInfomationItemVisible).
    TextInfomationItemVisible,
    // A caption's auto-resize switched off before its keys, so that the stored area reaches the
    // item; the stored switch state is set last.
    AutoResizeOff,
    // The item drawn once more after its keys, with every value in place.
    RedrawItem,
    // The item draws nothing while the section's keys go in, and draws once at DrawHeldItem: an
    // item that draws itself whole on every change would otherwise draw once per key (a counter
    // is held by CounterDrawEnabled False, and gets its digit images and colours pushed between).
    HoldItemDrawing,
    DrawHeldItem,
    // The payout icon grids show the icon table just read.
    RefreshPayoutLogIcons,
    // A held counter's five digit-image choices (the previews' tags) handed to it.
    PushCounterImageIndexes,
    // A held counter's fifteen state colours handed to it.
    PushCounterTextColors,
    // The eight user digit strips emptied ("クリア" of each slot), before their keys.
    ResetUserCounterImages,
    // The user digit strips loaded from the file names their keys gave, after the keys.
    CheckUserCounterImageFiles,
};

// An item's text font as the layout file keeps it: family, size in pixels, colour and style
// bits (1 bold, 2 italic, 4 underline, 8 strike-out).
struct TLayoutFont {
    QString family;
    int pixelSize = 12;
    TAlphaColor color = 0xFF000000u;
    int style = 0;

    bool operator==(const TLayoutFont&) const = default;
};
