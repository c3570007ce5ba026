#pragma once

#include "layouteditor/LayoutPageTypes.h"

#include <QFont>

// An item's font as the layout file keeps it and as the item draws with it: family, size in
// pixels and the four style bits; the colour travels beside it.
QFont ItemFontOfLayoutFont(const TLayoutFont& font);
// Sets the family, pixel size and style of the layout font on an item's own font.
void ApplyLayoutFont(QFont& itemFont, const TLayoutFont& font);
TLayoutFont LayoutFontOfItemFont(const QFont& font, TAlphaColor color);
// The size a font page shows after "サイズ：": the pixel size as a plain number ("12", "10.5").
QString ItemFontSizeText(const QFont& font);
