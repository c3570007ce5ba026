#pragma once

// A day-long play written straight into the live logs, for the benchmarks that save, load or back
// up a full play.

#include <cstdint>

namespace BenchFullPlay {

// The seed of the play's chances; set it before a fill for the same play as another run.
extern std::uint32_t g_seed;

// A day-long play of that many games (1,000,000 at most): three coins a game, small wins now and
// then, a BIG about every 300 games and a REG about every 400, each logged at start and end, and
// the pin events of every coin and payout.
void FillFullPlay(int kGames);

} // namespace BenchFullPlay
