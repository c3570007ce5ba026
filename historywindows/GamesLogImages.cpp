/*
 * Builds the small bar pictures drawn in the grid's image cells. Each picture is a TBarImage: a
 * size, a background colour and a list of 4-wide vertical bars. Bars are added in order, and a
 * later bar covers an earlier one both in pixel and in render. The counter picture lights one bar
 * per counter named by the record's start-of-game bonus words. The virtual signal picture stacks
 * start, in-game and end segments per lane. The raw line picture colours nine lanes from the
 * stored pin bits and their change counts.
 */
#include "historywindows/GamesLogImages.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"

#include <algorithm>

namespace {
constexpr TAlphaColor kLaneGrey = 0xFFC0C0C0;
constexpr TAlphaColor kCounterBar = 0xFF808080;
constexpr TAlphaColor kCounterOn = 0xFFFF0000;

// The six counter bars shared by both counter pictures.
TBarImage CounterBase(TAlphaColor background) {
    // The image is 44 by 22. Bar k runs over x 5+6k..8+6k, so bar 5 sits at 35..38. Each bar
    // reaches row 22, which lies outside the image and is clipped to row 21.
    TBarImage image;
    image.width = 44;
    image.height = 22;
    image.background = background;
    for (int k = 0; k < 6; ++k)
        image.add(5 + 6 * k, 0, 22, kCounterBar);
    return image;
}

// The counter number (1..6) a type word names; 0 for none and for the invalid numbers 7..15.
int CounterNumber(Word typeWord) {
    const int c = CounterStatus::NumberOf(typeWord);
    return c >= 1 && c <= 6 ? c : 0;
}
} // namespace

void TBarImage::add(int x, int y1, int y2, TAlphaColor color) {
    // Bars beyond kMaxBars are dropped without notice.
    if (barCount < kMaxBars)
        bars[barCount++] = TImageBar{x, y1, y2, color, 4};
}

TAlphaColor TBarImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Searching newest first makes the result match render, which paints bars in order so that
    // later ones overwrite earlier ones.
    for (int i = barCount - 1; i >= 0; --i) {
        const TImageBar& b = bars[i];
        if (x >= b.x && x < b.x + b.width && y >= b.y1 && y <= b.y2)
            return b.color;
    }
    return background;
}

// stride counts pixels, not bytes. The buffer needs height rows of at least width pixels, and only
// the first width pixels of each row are written.
void TBarImage::render(std::uint32_t* pixels, int stride) const {
    for (int y = 0; y < height; ++y)
        std::fill(pixels + y * stride, pixels + y * stride + width, background);
    for (int i = 0; i < barCount; ++i) {
        const TImageBar& b = bars[i];
        const int x1 = std::max(0, b.x), x2 = std::min(width, b.x + b.width);
        const int y1 = std::max(0, b.y1), y2 = std::min(height - 1, b.y2);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x < x2; ++x)
                pixels[y * stride + x] = b.color;
    }
}

TBarImage GamesLogCounterStateImage(int mask) {
    TBarImage image = CounterBase(0xFFC0C0C0);
    // Each lit bar is laid over the grey one at the same x. For example, mask 5 lights bars 0 and
    // 2 at x 5 and 17.
    for (int k = 0; k < 6; ++k)
        if (mask & (1 << k))
            image.add(5 + 6 * k, 0, 22, kCounterOn);
    return image;
}

TBarImage GamesLogJudgedCounterImage() { return CounterBase(0xFF87CEEB); }

int GamesLogCounterStateImageIndex(const TGamesLogData_New_d1& record) {
    const TBonusTypeFlag_InGamesStatus& s = record.BonusStatus_OnGameStart;
    // Only BIG, REG and ART are tested for Judging. The -1 result stays apart from every mask,
    // which always lies in 0..63.
    if ((s.TypeBIG | s.TypeREG | s.TypeART) & CounterStatus::Judging)
        return -1;
    int mask = 0;
    // A word naming counter c sets bit c-1, so two words naming the same counter set a single bit.
    // For example, BIG on counter 2 and ART on counter 5 give a mask of 18.
    for (Word word : {s.TypeBIG, s.TypeREG, s.TypeART, s.TypeOPT})
        if (const int c = CounterNumber(word))
            mask |= 1 << (c - 1);
    return mask;
}

int GamesLogSignalLineChangeCount(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config,
                                  int signal) {
    // Signals 0..2 match the first three lanes of SignalLanes: BIG, REG and ART.
    if (!config || signal < 0 || signal > 2)
        return 0;
    const int pinIndex = config->BonusPinSetting[signal].UsePinIndex;
    if (pinIndex < 0 || pinIndex > 6 || pinIndex == 5) // 5: the signal is on no line
        return 0;
    return record.PinSignalChangeCount.ChangeCount[PinIndexToBitNumber(pinIndex)];
}

const std::array<TSignalLane, 4>& SignalLanes() {
    static constexpr std::array<TSignalLane, 4> kLanes = {{{SignalBit::BIG, 3, 0xFFFF0000},
                                                           {SignalBit::REG, 10, 0xFF008000},
                                                           {SignalBit::ART, 17, 0xFF0000FF},
                                                           {SignalBit::OPT, 24, 0xFFFFA500}}};
    return kLanes;
}

TBarImage SignalLanesImage() {
    TBarImage image;
    image.width = 31;
    image.height = 22;
    image.background = 0xFFD3D3D3;
    for (const TSignalLane& lane : SignalLanes())
        image.add(lane.x, 0, 22, kLaneGrey);
    return image;
}

TBarImage GamesLogVirtualSignalImage(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config) {
    TBarImage image = SignalLanesImage();
    const TBonusFlagCheck_NEW_d1& f = record.BonusFlag;
    // Time runs from bottom to top: rows 17..22 show the start, 6..16 the game and 0..5 the end.
    // Only the first three lanes get change-count marks.
    for (int s = 0; s < 4; ++s) {
        const TSignalLane& lane = SignalLanes()[std::size_t(s)];
        const bool atStart = f.StartOfGame & lane.bit;
        if (atStart)
            image.add(lane.x, 17, 22, lane.color);
        if (f.InGame & lane.bit) {
            image.add(lane.x, 6, 16, lane.color);
            if (s < 3) {
                const int n = GamesLogSignalLineChangeCount(record, config, s);
                if (n == 2) {
                    // On at the start, off and on again; otherwise it came on once.
                    image.add(lane.x, 9, 13, atStart ? kLaneGrey : lane.color);
                } else if (n > 2) {
                    // With more than two changes, the in-game segment turns white and gets a
                    // coloured block in rows 9..13.
                    image.add(lane.x, 6, 16, 0xFFFFFFFF);
                    image.add(lane.x, 9, 13, lane.color);
                }
            }
        }
        if (f.EndOfGame & lane.bit)
            image.add(lane.x, 0, 5, lane.color);
    }
    return image;
}

TBarImage GamesLogRawLineImage(const TGamesLogData_New_d1& record) {
    enum Kind { Coin, Signal, External, Common };
    struct Lane {
        int bit;
        Kind kind;
    };
    // The lanes run left to right, each with the PinData bit it shows. The Common lane has no bit
    // and skips the lookups below, so -1 is never used as a shift or an index.
    static constexpr Lane kLanes[9] = {{5, External}, {7, Signal}, {6, Signal}, {-1, Common}, {4, Signal},
                                       {3, Signal},   {2, Signal}, {1, Coin},   {0, Coin}};
    TBarImage image;
    image.width = 66;
    image.height = 22;
    image.background = 0xFFD0D0D0;
    for (int k = 0; k < 9; ++k) {
        const Lane& lane = kLanes[k];
        TAlphaColor color = 0xFFB0B0B0;
        if (lane.kind != Common) {
            // A clear bit means on. A change count then overrides the on or off colour, for
            // example bit 7 changing once gives the single-change colour.
            const bool on = (record.PinData & (1u << lane.bit)) == 0; // active low
            const int changes = record.PinSignalChangeCount.ChangeCount[lane.bit];
            if (lane.kind == Coin) {
                color = on ? 0xFF2E8B57 : kLaneGrey;
                if (changes > 0)
                    color = 0xFF20B2AA;
            } else {
                color = on ? 0xFFA52A2A : (lane.kind == External ? 0xFFB4B4B4 : kLaneGrey);
                if (changes == 1)
                    color = 0xFFFF0000;
                else if (changes > 1)
                    color = 0xFFFF8C00;
            }
        }
        // Lane k sits at x 3+7k, so the ninth lane covers 59..62, inside the 66-wide image.
        image.add(3 + 7 * k, 0, 21, color);
    }
    return image;
}
