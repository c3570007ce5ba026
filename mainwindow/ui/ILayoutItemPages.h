#pragma once

#include "mainwindow/ui/ILayoutSettingPage.h"

#include <QRgb>

class QFont;

// The layout-editor pages of the display items, as the items bound to them reach them.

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

// The slump graph's page. Its context menu writes through these, so that page and item stay
// equal: each sets the page's control and runs the control's change handler, which writes the
// item.
class ISlumpGraphSettingPage : public ILayoutSettingPage {
public:
    // PopupBox_SlumpGraph_ShowType: 0 horizontal, 1 vertical.
    virtual void SetSlumpGraphShowTypeIndex(int index) = 0;
    virtual void SetBonusTypeIconSwitch(bool on) = 0;
    virtual void SetBonusStartGamesCountSwitch(bool on) = 0;
    virtual void SetBonusChainCountSwitch(bool on) = 0;
};

class IBonusHitZoneSettingPage : public ILayoutSettingPage {
public:
    // Shows the family and the size (as a decimal number) in the page's font labels.
    virtual void ShowBonusHitZoneFont(const QFont& font) = 0;
};

class ICoinPayoutLogSettingPage : public ILayoutSettingPage {
public:
    // PopupBox_CoinPayoutLog_ValueType: 0 image, 1 text.
    virtual void SetCoinPayoutLogValueTypeIndex(int index) = 0;
    // The font labels show the family (in that family and style) and the size; the 17 sample
    // cells take the font and redraw.
    virtual void ShowCoinPayoutLogFont(const QFont& font) = 0;
    // The 17 sample cells take the number colour and redraw.
    virtual void SetSampleTextColor(QRgb color) = 0;
};
