#pragma once

#include "mainwindow/ui/ILayoutSettingPage.h"

class QFont;

// The layout-editor pages of the caption labels and of the text information box, as the items
// bound to them reach them.

class ICaptionSettingPage : public ILayoutSettingPage {
public:
    // Shows the family (drawn in that family and style) and the size in the page's font labels.
    virtual void ShowCaptionFont(const QFont& font) = 0;
    // Reads every setting of the bound caption back into the page's controls.
    virtual void GetCounterCaptionSettingFromCaptionLabel() = 0;
};

class ITextInfomationSettingPage : public ILayoutSettingPage {
public:
    virtual void ShowTextInfomationFont(const QFont& font) = 0;
};

class ITextInfomationDetailPage : public ILayoutSettingPage {
public:
    // Reads the visibility of the 38 rows back into the page's switches.
    virtual void GetTextInfomationItemVisible() = 0;
};
