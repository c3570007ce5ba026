/*
 * Puts a caption label behind the font dialog interface: it reads the caption's font and colour
 * directly and runs the optional callback after each applied change.
 */
#include "layouteditor/ui/TCaptionLabelFontTarget.h"

#include "mainwindow/ui/TFPCaptionLabel.h"

TCaptionLabelFontTarget::TCaptionLabelFontTarget(TFPCaptionLabel* caption, std::function<void()> afterChange)
    : m_caption(caption), m_afterChange(std::move(afterChange)) {}

QFont TCaptionLabelFontTarget::FontDialogFont() const { return m_caption->TextFont(); }

TAlphaColor TCaptionLabelFontTarget::FontDialogFontColor() const { return m_caption->TextFontColor(); }

void TCaptionLabelFontTarget::ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) {
    // Switching auto-resize off, and on again after the change, makes the caption fit its text in
    // the new font.
    const bool autoResize = m_caption->AutoResize();
    if (autoResize)
        m_caption->SetAutoResize(false);
    m_caption->SetTextFont(font);
    if (withColor)
        m_caption->SetTextFontColor(color);
    if (autoResize)
        m_caption->SetAutoResize(true);
    if (m_afterChange)
        m_afterChange();
}
