#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window placement arithmetic, apart from real screens so that it can be checked exactly.
// Positions are frame positions relative to the screen's top-left corner.

// The left (x) and top (y) that centre a window of width × height at the given scale on a
// screen of that size; the scaled size is rounded down, the halves truncate, and a negative
// coordinate becomes 0 (a window larger than the screen keeps its title bar reachable).
QPoint CalcCenteredFormPos(const QSize& screen, int width, int height, double scale);

// Where a window at `frame` goes so that it stays reachable. With Shift held it is centred on
// the screen by its unscaled size (halves rounded down, no clamping). Otherwise a top above
// the desktop's top or below its bottom edge becomes the desktop's top, and likewise a left
// outside the desktop's left and right edges becomes the desktop's left.
QPoint KeepFormPosOnDesktop(const QRect& frame, const QRect& desktop, const QSize& screen, bool shiftDown);

// Where a picker opened at a control goes: its top-left corner at the control's bottom-left
// corner; when it would reach past the screen's bottom edge it moves up by its own height.
QPoint PickerPosAtControl(const QPoint& controlBottomLeft, int pickerHeight, int screenBottom);
