#pragma once

// Draws the built-in pictures of the coin payout log: the digits its number images are made of
// (16 x 32, dark with a white rim so that they read on every background colour), the mini
// numbers 0..18 (12 x 12 badges) and the 32 x 32 icons of the machine's symbols.

#include <QImage>

QImage DrawPayoutCountDigit(int digit);
QImage DrawPayoutCountMini(int value);

enum class TPayoutIconArt {
    TransparentTile,
    ColorNull,
    ZeroBar,
    Cherry,
    Replay,
    Suika,
    Bell,
    Plum,
    Orange,
    Budou,
    Bonus7,
    BonusBAR
};
QImage DrawPayoutIcon(TPayoutIconArt icon);
