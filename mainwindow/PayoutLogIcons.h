#pragma once

// The payout icons: the process-wide images and the table that maps a bonus state and a payout
// value to an icon, shared by the main window's coin payout log and the layout editor's icon
// pickers. LoadPayoutLogIcons fills them once at start, FreePayoutLogIcons empties them at the
// end. Which game, background, text and icon each cell of the payout log shows is worked out
// here too (PayoutLogCell).

#include "core/CaptureTypes.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

enum TPayoutLogIconType : Byte {
    pliiIconNoUse = 0,
    pliiNumber = 1, // the payout as a number image
    pliiColorNull = 2,
    pliiHorzBar = 3,
    pliiReserved2 = 4,
    pliiCherry = 5,
    pliiReplay = 6,
    pliiSuika = 7,
    pliiBell = 8,
    pliiPlum = 9,
    pliiOrange = 10,
    pliiBudou = 11,
    pliiBonus7 = 12,
    pliiBonusBAR = 13,
    pliiReserved3 = 14,
    pliiReserved4 = 15,
    pliiReserved5 = 16,
    pliiReserved6 = 17,
    pliiReserved7 = 18,
    pliiReserved8 = 19,
    pliiUserIcon1 = 20,
    pliiUserIcon10 = 29,
};
inline constexpr int PayoutLogIconTypeLast = pliiUserIcon10;

enum TPayoutLogIcon_BonusSignalTypeIndex : Byte {
    plibstNormal = 0,
    plibstBIG = 1,
    plibstREG = 2,
    plibstART = 3,
    plibstOPT = 4
};
inline constexpr int PayoutLogBonusStateCount = 5;

enum TPayoutLogIcon_TextValueZeroShowType : Byte {
    plitvzstNumber = 0,  // a payout of 0 shows 0
    plitvzstZeroBar = 1, // shows "-"
    plitvzstNull = 2     // shows nothing
};

enum TCoinPayoutLogValueType : Byte { cplvtImage = 0, cplvtText = 1 };

// Payout values the table has an entry for; the strip shows icons for 0..16 only.
inline constexpr int PayoutLogIconValueCount = 19;
inline constexpr int PayoutLogIconMaxShownValue = 16;
inline constexpr int PayoutLogIconImageCount = 32;
// The strip has 16 cells.
inline constexpr int PayoutLogCellCount = 16;
int ClampPayoutLogShowCount(int value);

struct TPayoutLogIconImage {
    QImage Bitmap;
    bool Available = false;
};

extern std::array<QImage, 10> PayoutCountDigitBitmaps; // "CountSource0".."9", 16 x 32
extern std::array<QImage, 100> TwoDigitNumberBitmaps;  // 0..99, 32 x 32
extern std::array<QImage, 19> PayoutCountMiniBitmaps;  // "CountSourceMini0".."18", 12 x 12
extern std::array<TPayoutLogIconImage, PayoutLogIconImageCount> PayoutLogIconImageTable;
// [bonus state][payout value]; layouts may store any number in it.
extern std::array<std::array<TPayoutLogIconType, PayoutLogIconValueCount>, PayoutLogBonusStateCount>
    PayoutLogIconTypeTable;
extern std::array<QRgb, PayoutLogBonusStateCount> PayoutLogIconBGColors;

// The layout editor's five icon-select grids (Normal, BIG, REG, ART, OPT), each redrawn when the
// table is validated; nullptr until the editor registers them.
class IPayoutLogIconSelectFrame {
public:
    virtual ~IPayoutLogIconSelectFrame() = default;
    virtual void RefreshIcons() = 0;
};
extern std::array<IPayoutLogIconSelectFrame*, PayoutLogBonusStateCount> PayoutLogIconSelectFrames;

// The main window's coin payout log, redrawn when the table is validated.
class ICoinPayoutLogFrame {
public:
    virtual ~ICoinPayoutLogFrame() = default;
    virtual void RefreshPayoutCoinLog() = 0;
};
extern ICoinPayoutLogFrame* CoinPayoutLogFrame;

void LoadPayoutLogIcons();
// Number images 0..99 from the digit images: one digit centred, two side by side.
void MakeTwoDigitNumberBitmaps();
void FreePayoutLogIcons();
// Every entry becomes pliiNumber.
void ResetPayoutLogIconTypeTable();
// Entries naming an icon that cannot be used become pliiNumber; then the registered grids and
// the payout log are redrawn.
void ValidatePayoutLogIconTable();

// The icon type an entry stands for: pliiNumber for numbers outside the type's range.
TPayoutLogIconType PayoutLogIconTypeOf(int entry);
// The table's entry for a bonus state (0..4) and payout (0..18), through PayoutLogIconTypeOf;
// pliiNumber for a state or payout outside the table.
TPayoutLogIconType PayoutLogIconTypeAt(int state, int payout);
// The picture of that entry: the number image of the payout, or the icon's image. The strip and
// the layout editor's grids show a cell by this.
const QImage& PayoutLogIconImage(int state, int payout);

// The bonus state of a game by its bonus signals at the start: BIG wins over REG over ART over OPT.
TPayoutLogIcon_BonusSignalTypeIndex PayoutLogBonusState(Word startOfGameFlags);

// What one cell of the strip shows.
struct TPayoutLogCell {
    bool Empty = true; // before the first game: grey, "-" or the zero bar
    QRgb Background = 0xFFD3D3D3;
    QString Text;                       // number form
    const QImage* Icon = nullptr;       // icon form; nullptr for an empty cell
    const QImage* MiniNumber = nullptr; // icon form; nullptr: cleared
};

inline constexpr QRgb PayoutLogEmptyCellColor = 0xFFD3D3D3;

struct TPayoutLogView {
    const TGamesLogData_New_d1* GamesLog = nullptr;
    int GamesLogSlots = 0;
    int StartLogIndex = 0;
    TCoinPayoutLogValueType ValueType = cplvtText;
    TPayoutLogIcon_TextValueZeroShowType ZeroShowType = plitvzstNull;
    bool UseImageMiniValue = false;
};

// Cell 1..16: cell 1 the game at StartLogIndex, the cells to its right the older ones.
TPayoutLogCell PayoutLogCell(const TPayoutLogView& view, int cell);
