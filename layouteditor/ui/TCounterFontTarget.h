#pragma once

#include "core/ui/IFontDialogTarget.h"

#include <QPointer>

class TFPCounter;

// A counter as the target of the font dialog without colour: the dialog sets the counter's text
// font, with the change effect held off so that the redraw plays none; the counter shows the
// font on its page itself.
class TCounterFontTarget : public IFontDialogTarget {
public:
    void SetCounter(TFPCounter* counter);

    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

private:
    QPointer<TFPCounter> m_counter;
};
