#pragma once

// Describes a play on the machine in a few readable steps and turns it into the sample stream
// the device side delivers: one byte per sample, 1,170 samples a second, active low (a bit of 0
// means the line is ON). Pulse widths are those of a real machine: every pulse and gap is well
// over the engine's 10-sample debounce.
//
//   play.insertCoins(3).payout(15).wait(700);
//   play.game(3, 8);          // a whole game: 3 coins, 8 paid out, then quiet
//   play.lampOn(PinBit::Pin3).game().lampOff(PinBit::Pin3);
//
// feedTo() pushes what has not been fed yet through the shared sample buffer in tick-sized
// chunks, as the device side would, and runs the engine after each chunk.

#include "core/CaptureTypes.h"

#include <cstdint>
#include <vector>

class TForm_DataCapture;

class TSampleStreamBuilder {
public:
    static constexpr int kSamplesPerSecond = 1170;
    static constexpr int kTickSamples = 234;           // one 200 ms tick
    static constexpr int kPortDataRunSamples = 262143; // the most one buffer holds
    static constexpr int kCoinOnSamples = 24;
    static constexpr int kCoinOffSamples = 24;
    static constexpr int kPayoutOnSamples = 24;
    static constexpr int kPayoutOffSamples = 40;
    // Quiet time after a payout so that it closes within its own game (the engine waits 585).
    static constexpr int kPayoutSettleSamples = 600;
    // A game lasts at least this long, so the next coin-in starts a new game (the engine waits 1170).
    static constexpr int kMinGameSamples = 1200;

    TSampleStreamBuilder& wait(int samples);
    TSampleStreamBuilder& waitMs(int ms);
    // Lines held ON or OFF from now on (one or more PinBit masks).
    TSampleStreamBuilder& lineOn(Word mask);
    TSampleStreamBuilder& lineOff(Word mask);
    TSampleStreamBuilder& lampOn(Word mask) { return lineOn(mask); }
    TSampleStreamBuilder& lampOff(Word mask) { return lineOff(mask); }
    // The line ON for onSamples, then OFF for offSamples.
    TSampleStreamBuilder& pulse(Word mask, int onSamples, int offSamples);
    TSampleStreamBuilder& insertCoins(int count);
    TSampleStreamBuilder& payout(int count);
    // The line flips on every sample: contact bounce that never lasts long enough to count.
    TSampleStreamBuilder& chatter(Word mask, int samples);
    // Samples exactly as given.
    TSampleStreamBuilder& raw(std::uint8_t sample, int count = 1);
    // A whole game: coins in, the payout, then quiet until the payout has closed and a next
    // coin-in starts a new game.
    TSampleStreamBuilder& game(int coinsIn = 3, int paidOut = 0);
    TSampleStreamBuilder& games(int count, int coinsIn = 3, int paidOut = 0);

    const std::vector<std::uint8_t>& samples() const { return m_samples; }
    int size() const { return int(m_samples.size()); }
    std::uint8_t lines() const { return m_lines; }
    void reserve(std::size_t samples) { m_samples.reserve(samples); }

    // Feeds every sample not fed yet, chunk by chunk; stops early when *stopped becomes true
    // (the device side stops delivering once capture is stopped).
    void feedTo(TForm_DataCapture& engine, int chunk = kTickSamples, const bool* stopped = nullptr);
    // Feeds count samples in runs of chunk samples; returns how many were fed.
    static std::size_t feedRange(TForm_DataCapture& engine, const std::uint8_t* samples, std::size_t count, int chunk,
                                 const bool* stopped = nullptr);

private:
    std::vector<std::uint8_t> m_samples;
    std::uint8_t m_lines = 0xFF;
    std::size_t m_fed = 0;
};
