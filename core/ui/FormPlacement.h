#pragma once

#include "core/SharedTypes.h"

#include <QList>
#include <QPoint>
#include <optional>

class QWidget;

// Window placement on the primary screen. Centring takes the frame into account; stored
// placements are client-area positions (a window manager places a window that has not been shown
// yet by its client area whatever it is asked, so a frame position would come back moved by the
// frame's height at every start). Sizes are in the same device-independent pixels as the screen,
// so the display scale of the rules is 1 here.

// Centres the window on the primary screen; a window larger than the screen goes to its top
// or left edge.
void CenterFormOnScreen(QWidget* form);
// The centred position for a window of that size on the primary screen.
QPoint CalcCenteredFormPos(int width, int height, double scale = 1.0);
// With Shift held centres the window; otherwise pulls a frame top or left outside the desktop
// back to the desktop's edge (the window-setting readers call it after placing a window). A
// window already in place is not touched.
void KeepFormOnDesktop(QWidget* form);
// Moves the window's client area to the position (its size unchanged).
void MoveFormClientTo(QWidget* form, const QPoint& clientTopLeft);
// The restored-state placement of a (possibly minimised or maximised) window, its client area.
TFormNormalBounds GetFormNormalBounds(const QWidget* form);
// Minimum and maximum size; 0 leaves that bound free.
void SetFormSizeConstraints(QWidget* form, int minWidth, int minHeight, int maxWidth, int maxHeight);

// The windows that CenterAllForms centres, in order (windows that are gone are skipped).
void SetCenterAllFormsList(const QList<QWidget*>& forms);
void CenterAllForms();

// The screen position of a control's top-left corner, or of its bottom-left corner when
// belowControl (where a picker opened at the control appears).
QPoint GetControlScreenPos(const QWidget* control, bool belowControl);
// Moves a picker window (colour dialog, image pickers) to the control's bottom-left corner, or
// up by its own height where it would reach past the bottom of the control's screen.
void PlacePickerAtControl(QWidget* picker, const QWidget* control);

// Whether Shift is held at this moment.
bool IsShiftKeyDown();
// Tests fix the Shift state here; nullopt goes back to the keyboard.
void SetShiftKeyDownOverride(std::optional<bool> down);
