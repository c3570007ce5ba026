#pragma once

#include "mainwindow/ui/ILayoutSettingPage.h"

class QFont;

// The counter-value page or the ratio page of the layout editor, as a counter bound to it
// needs it: both answer the same calls with their own controls.
class ICounterSettingPage : public ILayoutSettingPage {
public:
    // Sets the page's value-type box (0 digit images, 1 text) through the control-value setter,
    // so that the page's change handler applies the type to the bound counter.
    virtual void SetValueTypeControl(int itemIndex) = 0;
    // Shows the family (drawn in that family and style) and the size in the page's font labels.
    virtual void ShowCounterFont(const QFont& font) = 0;
    // Reads every setting of the bound counter back into the page's controls.
    virtual void GetSettingFromCounter() = 0;
};
