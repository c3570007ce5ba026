#pragma once

#include "core/SharedTypes.h"

#include <QList>
#include <QPoint>
#include <optional>

class QWidget;

// Window placement on the primary screen. Positions are frame positions (QWidget::move);
// sizes are in the same device-independent pixels as the screen, so the display scale of the
// rules is 1 here.

// Centres the window on the primary screen; a window larger than the screen goes to its top
// or left edge.
void CenterFormOnScreen(QWidget* form);
// The centred position for a window of that size on the primary screen.
QPoint CalcCenteredFormPos(int width, int height, double scale = 1.0);
// With Shift held centres the window; otherwise pulls a top or left outside the desktop back
// to the desktop's edge (the window-setting readers call it after placing a window).
void KeepFormOnDesktop(QWidget* form);
// The restored-state placement of a (possibly minimised or maximised) window.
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
