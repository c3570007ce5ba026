/*
 * Owns the process-wide payout images and the icon-type table, and works out what a payout log
 * cell shows for a game log entry. LoadPayoutLogIcons loads the digit and mini-number resources
 * and builds the 0..99 number images from the digits. It then gives every icon slot the
 * transparent tile, marked unavailable, loads the named slots over it and resets the table. It
 * must run before any lookup; FreePayoutLogIcons empties the same arrays. Lookups go through
 * PayoutLogIconTypeAt, which turns any out-of-range state, payout or entry into pliiNumber, so a
 * table filled from a layout cannot index past the image table.
 */
#include "mainwindow/PayoutLogIcons.h"

#include "core/CaptureRecords.h"
#include "mainwindow/DisplayImages.h"

#include <QPainter>

#include <algorithm>

std::array<QImage, 10> PayoutCountDigitBitmaps;
std::array<QImage, 100> TwoDigitNumberBitmaps;
std::array<QImage, 19> PayoutCountMiniBitmaps;
std::array<TPayoutLogIconImage, PayoutLogIconImageCount> PayoutLogIconImageTable;
std::array<std::array<TPayoutLogIconType, PayoutLogIconValueCount>, PayoutLogBonusStateCount> PayoutLogIconTypeTable;
std::array<QRgb, PayoutLogBonusStateCount> PayoutLogIconBGColors{};
std::array<IPayoutLogIconSelectFrame*, PayoutLogBonusStateCount> PayoutLogIconSelectFrames{};
ICoinPayoutLogFrame* CoinPayoutLogFrame = nullptr;

namespace {

// Every pixel starts transparent, so any area a digit does not cover stays see-through.
QImage TransparentBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The built-in image and availability of each icon slot; the slots not named stay a transparent
// tile nobody may choose (reserved ones, the user icons until the user loads one).
struct TIconSlot {
    int Slot;
    const char16_t* Image;
};
// Only the slots listed here are marked available. pliiNumber's slot holds the transparent tile,
// but a pliiNumber cell shows its number image instead, so that tile is not shown as its picture.
constexpr TIconSlot IconSlots[] = {
    {pliiNumber, u"PayoutIcon_transparent_Tile"},
    {pliiColorNull, u"PayoutIcon_transparent_ColorNull"},
    {pliiHorzBar, u"PayoutIcon_ZeroBar"},
    {pliiCherry, u"PayoutIcon_Cherry"},
    {pliiReplay, u"PayoutIcon_Replay"},
    {pliiSuika, u"PayoutIcon_Suika"},
    {pliiBell, u"PayoutIcon_Bell"},
    {pliiPlum, u"PayoutIcon_Plum"},
    {pliiOrange, u"PayoutIcon_Orange"},
    {pliiBudou, u"PayoutIcon_Budou"},
    {pliiBonus7, u"PayoutIcon_Bonus_7"},
    {pliiBonusBAR, u"PayoutIcon_Bonus_BAR"},
};

// Values outside 0..99 are clamped, so a payout of 150 shows the image of 99 and -3 shows the
// image of 0.
const QImage& NumberImage(int value) { return TwoDigitNumberBitmaps[size_t(std::clamp(value, 0, 99))]; }

} // namespace

void LoadPayoutLogIcons() {
    for (int d = 0; d < 10; ++d)
        LoadBitmapFromResource(PayoutCountDigitBitmaps[size_t(d)], QStringLiteral("CountSource%1").arg(d));
    // Must follow the digit loads, because the number images take their size from digit 0.
    MakeTwoDigitNumberBitmaps();
    for (int n = 0; n < int(PayoutCountMiniBitmaps.size()); ++n)
        LoadBitmapFromResource(PayoutCountMiniBitmaps[size_t(n)], QStringLiteral("CountSourceMini%1").arg(n));
    // Every slot starts as the 32 x 32 transparent tile and unavailable; the loop below overwrites
    // the named slots.
    for (TPayoutLogIconImage& slot : PayoutLogIconImageTable) {
        slot.Bitmap = TransparentBitmap(32, 32);
        LoadBitmapFromResource(slot.Bitmap, u"PayoutIcon_transparent_Tile");
        slot.Available = false;
    }
    for (const TIconSlot& s : IconSlots) {
        TPayoutLogIconImage& slot = PayoutLogIconImageTable[size_t(s.Slot)];
        LoadBitmapFromResource(slot.Bitmap, s.Image);
        slot.Available = true;
    }
    // Reset last, so every cell shows number images until a layout fills the table.
    ResetPayoutLogIconTypeTable();
}

void MakeTwoDigitNumberBitmaps() {
    // Sizes come from digit 0 alone. With 16 x 32 digits, 7 is drawn at x = 8 on a 32 x 32 canvas,
    // and 42 is drawn as a 4 at x = 0 and a 2 at x = 16.
    const int w = PayoutCountDigitBitmaps[0].width();
    const int h = PayoutCountDigitBitmaps[0].height();
    for (int n = 0; n < 100; ++n) {
        QImage number = TransparentBitmap(2 * w, h);
        // A null digit 0 gives a null canvas, which is stored as it is without painting.
        if (!number.isNull()) {
            QPainter painter(&number);
            const auto digit = [&](int d, int x) {
                painter.drawImage(QPoint(x, 0), PayoutCountDigitBitmaps[size_t(d)], QRect(0, 0, w, h));
            };
            if (n < 10) {
                digit(n, w / 2);
            } else {
                digit(n / 10, 0);
                digit(n % 10, w);
            }
        }
        // Kept without the painter's machinery, which the drawn image would hold for the run.
        TwoDigitNumberBitmaps[size_t(n)] = number.copy();
    }
}

void FreePayoutLogIcons() {
    for (QImage& image : PayoutCountDigitBitmaps)
        image = QImage();
    for (QImage& image : TwoDigitNumberBitmaps)
        image = QImage();
    for (QImage& image : PayoutCountMiniBitmaps)
        image = QImage();
    for (TPayoutLogIconImage& slot : PayoutLogIconImageTable)
        slot = TPayoutLogIconImage{};
}

void ResetPayoutLogIconTypeTable() {
    for (auto& row : PayoutLogIconTypeTable)
        row.fill(pliiNumber);
}

void ValidatePayoutLogIconTable() {
    // pliiNumber always stays. Any other entry stays only when it is within the type range and its
    // slot is available, so pliiIconNoUse, the reserved slots and unloaded user icons fall back to
    // numbers.
    for (auto& row : PayoutLogIconTypeTable)
        for (TPayoutLogIconType& entry : row)
            if (entry != pliiNumber &&
                (entry > PayoutLogIconTypeLast || !PayoutLogIconImageTable[size_t(entry)].Available))
                entry = pliiNumber;
    // The redraw requests come after the rewrite, so the grids and the strip read the corrected
    // table; frames that were never registered are skipped.
    for (IPayoutLogIconSelectFrame* frame : PayoutLogIconSelectFrames)
        if (frame)
            frame->RefreshIcons();
    if (CoinPayoutLogFrame)
        CoinPayoutLogFrame->RefreshPayoutCoinLog();
}

// For example, 0 becomes 1 and 20 becomes 16.
int ClampPayoutLogShowCount(int value) { return std::clamp(value, 1, PayoutLogCellCount); }

TPayoutLogIconType PayoutLogIconTypeOf(int entry) {
    // Negative numbers and numbers above 29 give pliiNumber; any value in range, reserved ones
    // included, passes unchanged.
    return entry >= 0 && entry <= PayoutLogIconTypeLast ? TPayoutLogIconType(entry) : pliiNumber;
}

TPayoutLogIconType PayoutLogIconTypeAt(int state, int payout) {
    if (state < 0 || state >= PayoutLogBonusStateCount || payout < 0 || payout >= PayoutLogIconValueCount)
        return pliiNumber;
    return PayoutLogIconTypeOf(PayoutLogIconTypeTable[size_t(state)][size_t(payout)]);
}

const QImage& PayoutLogIconImage(int state, int payout) {
    const TPayoutLogIconType t = PayoutLogIconTypeAt(state, payout);
    return t == pliiNumber ? NumberImage(payout) : PayoutLogIconImageTable[t].Bitmap;
}

TPayoutLogIcon_BonusSignalTypeIndex PayoutLogBonusState(Word startOfGameFlags) {
    // Checked in order, so a game that starts with both the BIG and REG bits counts as BIG.
    if (startOfGameFlags & SignalBit::BIG)
        return plibstBIG;
    if (startOfGameFlags & SignalBit::REG)
        return plibstREG;
    if (startOfGameFlags & SignalBit::ART)
        return plibstART;
    if (startOfGameFlags & SignalBit::OPT)
        return plibstOPT;
    return plibstNormal;
}

TPayoutLogCell PayoutLogCell(const TPayoutLogView& view, int cell) {
    TPayoutLogCell out;
    // Cell 1 maps to StartLogIndex and each cell to the right to the game before it. With
    // StartLogIndex 5, game 5 goes in cell 1 and game 1 in cell 5, while cell 6 gives g = 0 and
    // stays empty.
    const int g = view.StartLogIndex - cell + 1;
    // Index 0 is never shown, and g must stay below GamesLogSlots for the read below to lie within
    // the log. An empty cell keeps the grey background and a null Icon.
    if (g <= 0 || !view.GamesLog || g >= view.GamesLogSlots) {
        out.Text = QStringLiteral("-");
        return out;
    }
    const TGamesLogData_New_d1& game = view.GamesLog[g];
    const int p = game.CoinsCount_RealTime.InGame_PayoutCoinsFixed;
    const TPayoutLogIcon_BonusSignalTypeIndex b = PayoutLogBonusState(game.BonusFlag.StartOfGame);
    out.Empty = false;
    out.Background = PayoutLogIconBGColors[b];
    // Number form sets no icon. A zero payout shows "0", "-" or an empty string, depending on
    // ZeroShowType.
    if (view.ValueType != cplvtImage) {
        if (p != 0 || view.ZeroShowType == plitvzstNumber)
            out.Text = QString::number(p);
        else if (view.ZeroShowType == plitvzstZeroBar)
            out.Text = QStringLiteral("-");
        return out;
    }
    // Payouts above the table and below zero (a corrected game) show their number image.
    if (p < 0 || p > PayoutLogIconMaxShownValue) {
        // This covers payouts of 17 and 18, which are in the table, as well as negative ones,
        // which show the image of 0. None of them gets a mini number.
        out.Icon = &NumberImage(p);
        return out;
    }
    const TPayoutLogIconType t = PayoutLogIconTypeAt(b, p);
    out.Icon = &PayoutLogIconImage(b, p);
    // The badge is added only over a real icon with a payout of 1 or more. Number images, the
    // colour-null slot and the zero bar get none, and p is at most 16 here, so the index stays
    // within the 19 mini images.
    if (view.UseImageMiniValue && p >= 1 && t != pliiNumber && t != pliiColorNull && t != pliiHorzBar)
        out.MiniNumber = &PayoutCountMiniBitmaps[size_t(p)];
    return out;
}
