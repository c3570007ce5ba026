#pragma once

#include "core/SharedTypes.h"

#include <QString>
#include <QStringList>
#include <optional>

// Rules of the colour dialog and the font dialogs, apart from their widgets.

// A colour as its code: 8 uppercase hexadecimal digits AARRGGBB.
QString ColorCodeText(TAlphaColor color);
// The colour of a code of 1 to 8 hexadecimal digits (either case); none for an empty code or
// one with anything else in it.
std::optional<TAlphaColor> ParseColorCode(const QString& code);
// The code a colour-code box shows after the user typed `typed` into it (the box lets nine
// digits through so that typing at the end of a full code can be seen): an empty box stays
// empty; up to eight digits are padded with leading zeros; a ninth digit pushes a leading zero
// out, so digits typed into an emptied box shift in from the right (1, then F gives 0000001F);
// a ninth digit with no leading zero to push out is refused and `previous` stays.
QString ColorCodeAfterTyping(const QString& typed, const QString& previous);
// Alpha, red, green and blue bytes as one colour; each value is masked to its byte.
TAlphaColor ComposeAlphaColor(int alpha, int red, int green, int blue);

// Sizes (pixels) the font dialogs' size control offers; a font outside them keeps its size
// until the user moves the control.
inline constexpr int kFontDialogMinSize = 8;
inline constexpr int kFontDialogMaxSize = 128;
// Where the size control stands for a font of that size.
int FontDialogSizeControlValue(int pixelSize);

// The family names the font list offers, from the installed families: names holding "@"
// (vertical variants), names of 32 or more characters once blanks are trimmed from both ends
// (no stored layout can hold them) and repeats are left out; the rest, unchanged, sorted in
// the user's locale ignoring case.
QStringList FontDialogFamilyNames(const QStringList& installed);
