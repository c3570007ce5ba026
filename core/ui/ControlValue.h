#pragma once

#include "core/SharedTypes.h"

class QString;
class QWidget;

// Put stored values into settings controls. Settings pages, window-setting documents and the
// layout file load every value through these, so their behaviour is a contract:
//
// - The value is set with the control's signals blocked, then (for the plain setters always,
//   for the Ex setters when fireEvent) the control's own change signal is emitted exactly once
//   with the control as sender, also when the control already held that value. Whatever
//   handler a window connected to that signal therefore runs once per call.
// - Ranges clamp: a spin box or slider keeps the value within its minimum and maximum; a list
//   takes it as its item index, a negative one as 0, one past the end as the last item, and
//   -1 when it has no items.
// - A control of a kind the setter does not handle is left untouched and nothing fires.
//
// Kinds and the signal each fires:
//   check box / checkable button  (Bool)                      toggled(bool)
//   QSpinBox                      (Int, Float, Color)         valueChanged(int)
//   QDoubleSpinBox                (Int, Float, Color)         valueChanged(double)
//   QAbstractSlider (track bar)   (Int, Float, Color)         valueChanged(int)
//   TComboTrackBar                (Int, Float, Color)         valueChanged(int)
//   TTaggedImage (its tag)        (Int)                       nothing: a tag has no handler
//   QComboBox (popup/combo box)   (Int, Color: item index)    currentIndexChanged(int)
//   TColorButton                  (Int: the bits, Color)      colorChanged(TAlphaColor)
//   QLineEdit                     (Text)                      textChanged(QString)
// Float values are rounded for integer controls; a NaN keeps the control's value.
// The Color setter takes the colour unsigned for ranges and signed for item indexes.

void SetControlValue_Bool(QWidget* control, bool value);
void SetControlValue_Int(QWidget* control, int value);
void SetControlValue_Float(QWidget* control, float value);
void SetControlValue_Color(QWidget* control, TAlphaColor value);
void SetControlValue_Text(QWidget* edit, const QString& text);

void SetControlValueEx_Bool(QWidget* control, bool value, bool fireEvent);
void SetControlValueEx_Int(QWidget* control, int value, bool fireEvent);
void SetControlValueEx_Text(QWidget* edit, const QString& text, bool fireEvent);

// Read a settings control back, the way the setters above write it (a layout or document writer
// reads every value it stores through these): a switch's state; a number box's value (a real
// one rounded down), a track bar's position (also a combo track bar's), a list's item index or a colour button's bits;
// an edit's text. A control of another kind (or none) reads as false, 0 or empty.
bool GetControlValue_Bool(const QWidget* control);
int GetControlValue_Int(const QWidget* control);
TAlphaColor GetControlValue_Color(const QWidget* control);
QString GetControlValue_Text(const QWidget* edit);
