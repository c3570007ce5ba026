#pragma once

#include "core/SharedTypes.h"

#include <QFont>

// What the font dialogs change: a display item, a log grid, a label of a settings page. The
// owner of the font implements it (or hands the dialog a small adapter), so the dialogs know
// nothing of the kinds of target. A font is its family, pixel size and style.
class IFontDialogTarget {
public:
    virtual ~IFontDialogTarget() = default;

    // The font (and text colour) the target has now; the dialog keeps them as the backup it
    // restores on "キャンセル". A target without colour keeps the default (opaque black).
    virtual QFont FontDialogFont() const = 0;
    virtual TAlphaColor FontDialogFontColor() const { return 0xFF000000u; }

    // A live change, and the restore of the backup on "キャンセル". withColor: the change comes
    // from the dialog with colour, and the colour is part of it; the font-only dialog sets the
    // font alone.
    virtual void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) = 0;

    // "決定": the chosen font is final (the live changes have applied it already); a target
    // writes it where else it belongs, such as a settings window's font labels.
    virtual void FontDialogConfirmed(const QFont& font, TAlphaColor color, bool withColor) {}
};

// A QLabel opened as a font target takes the font (the dialog with colour: and the colour as its
// text colour). The font-only dialog then fits the label to its text once; the dialog with colour
// does so only for a label that sizes itself to its text, marked by this property set to true.
inline constexpr char kLabelAutoSizeProperty[] = "AutoSize";
