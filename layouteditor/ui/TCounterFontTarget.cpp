/*
 * Puts a counter behind the font dialog interface. Through its QPointer, a missing counter gives a
 * default font and opaque black, and applying does nothing.
 */
#include "layouteditor/ui/TCounterFontTarget.h"

#include "mainwindow/ui/TFPCounter.h"

void TCounterFontTarget::SetCounter(TFPCounter* counter) { m_counter = counter; }

QFont TCounterFontTarget::FontDialogFont() const { return m_counter ? m_counter->CounterTextFont() : QFont(); }

TAlphaColor TCounterFontTarget::FontDialogFontColor() const {
    return m_counter ? TAlphaColor(m_counter->CounterTextFontColor()) : 0xFF000000u;
}

void TCounterFontTarget::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    if (!m_counter)
        return;
    // The effect is held around both setters and released afterwards, whether or not the colour
    // changes.
    m_counter->SetCounterEffectStop_NowLayotEditing(true);
    m_counter->SetCounterTextFont(font);
    if (withColor)
        m_counter->SetCounterTextFontColor(color);
    m_counter->SetCounterEffectStop_NowLayotEditing(false);
}
