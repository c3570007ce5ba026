#pragma once

// The small pictures of the games log grid, as data: a background and filled vertical bars.
// The grid paints them; tests read them bar by bar or pixel by pixel.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"

#include <array>
#include <cstdint>

struct TXMLMachineConfigSetting;

// A bar fills the columns x .. x + width - 1 and the rows y1 .. y2 (clipped to the picture).
struct TImageBar {
    int x = 0;
    int y1 = 0;
    int y2 = 0;
    TAlphaColor color = 0;
    int width = 4;
};

// A picture made of bars drawn in order over a background; later bars cover earlier ones.
struct TBarImage {
    static constexpr int kMaxBars = 40;
    int width = 0;
    int height = 0;
    TAlphaColor background = 0;
    std::array<TImageBar, kMaxBars> bars{};
    int barCount = 0;

    void add(int x, int y1, int y2, TAlphaColor color);
    // The colour of one pixel: the last bar covering it, else the background.
    TAlphaColor pixel(int x, int y) const;
    // Writes the picture into an ARGB32 buffer of width x height pixels, stride in pixels.
    void render(std::uint32_t* pixels, int stride) const;
};

// Counter-state picture for the mask m of running bonus counters (bit k = counter k + 1),
// m = 0 .. 63: 44 x 22, grey bars for the six counters, red where a counter runs.
TBarImage GamesLogCounterStateImage(int mask);
// The same six bars on sky blue: the bonus's counter is still being judged.
TBarImage GamesLogJudgedCounterImage();

// Which counter-state picture a game shows: the mask of counters that its start-of-game type
// words name, or -1 for the judged picture (TypeBIG, TypeREG or TypeART being judged).
// A counter number of 7 .. 15 is no valid state and counts as no counter.
int GamesLogCounterStateImageIndex(const TGamesLogData_New_d1& record);

// The four signal lanes of the 31 x 22 signal pictures of both log grids, left to right BIG, REG,
// ART and OPT: where each lane stands (4 pixels wide) and the colour a running signal gives it.
struct TSignalLane {
    Word bit;
    int x;
    TAlphaColor color;
};
const std::array<TSignalLane, 4>& SignalLanes();
// The empty picture: the four lanes in grey (0xFFC0C0C0) on light grey (0xFFD3D3D3).
TBarImage SignalLanesImage();

// The virtual-signal picture of a game: 31 x 22, one lane per signal (BIG, REG, ART, OPT) with
// time running upwards: start of the game at the bottom, the game in the middle, its end at the
// top. The line change counts of the game refine BIG, REG and ART: a signal that went off and
// on again, or flickered, is drawn so. The model in use says which line each signal is on; with
// no model the counts are taken as 0.
TBarImage GamesLogVirtualSignalImage(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config);

// The raw-line picture of a game: 66 x 22, nine lanes (external input, PIN8, PIN7, the common
// line, PIN5, PIN4, PIN3, coin out, coin in), coloured by the sampled line state and its change
// count in the game.
TBarImage GamesLogRawLineImage(const TGamesLogData_New_d1& record);

// How many times the line of a bonus signal (0 BIG, 1 REG, 2 ART) changed during the game; 0
// for a signal on no line, an index the model does not define, or no model.
int GamesLogSignalLineChangeCount(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config,
                                  int signal);
