#pragma once

#include "core/ui/IFontDialogTarget.h"

#include <functional>

class TFPCaptionLabel;

// A caption label as the font dialogs see it: its text font and text colour. A caption that
// sizes itself to its text has auto-resize switched off and on again around a change, so that it
// takes the size of its text in the new font; `afterChange` then lets the caption's page show
// that size.
class TCaptionLabelFontTarget : public IFontDialogTarget {
public:
    TCaptionLabelFontTarget(TFPCaptionLabel* caption, std::function<void()> afterChange = {});

    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

private:
    TFPCaptionLabel* m_caption;
    std::function<void()> m_afterChange;
};
