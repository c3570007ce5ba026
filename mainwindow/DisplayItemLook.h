#pragma once

// Look rules several display items share.

#include "mainwindow/CounterTypes.h"

#include <QFont>
#include <QPointF>

// The font the items start with: the application font at 12 pixels, as the main window's
// canvas draws.
QFont MainWindowCanvasFont();

// The font an item measures and draws its texts with: the item's own, but for a family name
// longer than any font's (read from a layout), which is cut. No installed font bears such a
// name, so Qt draws its substitute either way; but it matches the whole name against every
// installed font whenever a font of it is used anew, and a name of thousands of characters made
// that milliseconds each time.
QFont DrawingFont(const QFont& font);
inline constexpr qsizetype kLongestDrawnFamily = 255;

// The centre an item turns about, as a fraction of its size.
QPointF FrameRotateCentreFraction(TCounterFrameRotateReferencePoint point);
