/*
 * Builds the sample stream step by step. m_lines holds the current state of all lines, each wait
 * appends that state once per sample, and feedTo later delivers the finished vector to the engine.
 */
#include "tests/support/TSampleStreamBuilder.h"

#include "capture/TForm_DataCapture.h"
#include "capture/TSampleBuffer.h"

#include <algorithm>

// Zero or negative lengths add nothing, which game() relies on when it is already past the minimum
// length.
TSampleStreamBuilder& TSampleStreamBuilder::wait(int samples) {
    if (samples > 0)
        m_samples.insert(m_samples.end(), std::size_t(samples), m_lines);
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::waitMs(int ms) { return wait(int(qint64(ms) * kSamplesPerSecond / 1000)); }

// Active low: turning a line on clears its bit, e.g. 0xFF with mask 0x01 becomes 0xFE.
TSampleStreamBuilder& TSampleStreamBuilder::lineOn(Word mask) {
    m_lines = std::uint8_t(m_lines & ~mask);
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::lineOff(Word mask) {
    m_lines = std::uint8_t(m_lines | mask);
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::pulse(Word mask, int onSamples, int offSamples) {
    lineOn(mask).wait(onSamples);
    return lineOff(mask).wait(offSamples);
}

TSampleStreamBuilder& TSampleStreamBuilder::insertCoins(int count) {
    for (int i = 0; i < count; ++i)
        pulse(PinBit::CoinIn, kCoinOnSamples, kCoinOffSamples);
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::payout(int count) {
    for (int i = 0; i < count; ++i)
        pulse(PinBit::CoinOut, kPayoutOnSamples, kPayoutOffSamples);
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::chatter(Word mask, int samples) {
    const std::uint8_t held = m_lines;
    for (int i = 0; i < samples; ++i)
        m_samples.push_back(std::uint8_t(i % 2 == 0 ? held ^ mask : held));
    return *this;
}

TSampleStreamBuilder& TSampleStreamBuilder::raw(std::uint8_t sample, int count) {
    m_samples.insert(m_samples.end(), std::size_t(std::max(count, 0)), sample);
    return *this;
}

// Pads to kMinGameSamples from the game's start. Three coins take 144 samples, so 1056 quiet
// samples follow; with 8 paid out as well the game reaches 1256, and the negative wait adds
// nothing.
TSampleStreamBuilder& TSampleStreamBuilder::game(int coinsIn, int paidOut) {
    const int start = size();
    insertCoins(coinsIn);
    if (paidOut > 0)
        payout(paidOut).wait(kPayoutSettleSamples);
    return wait(kMinGameSamples - (size() - start));
}

TSampleStreamBuilder& TSampleStreamBuilder::games(int count, int coinsIn, int paidOut) {
    for (int i = 0; i < count; ++i)
        game(coinsIn, paidOut);
    return *this;
}

// m_fed remembers how far earlier calls got, so a second call feeds only the samples added since.
void TSampleStreamBuilder::feedTo(TForm_DataCapture& engine, int chunk, const bool* stopped) {
    m_fed += feedRange(engine, m_samples.data() + m_fed, m_samples.size() - m_fed, chunk, stopped);
}

std::size_t TSampleStreamBuilder::feedRange(TForm_DataCapture& engine, const std::uint8_t* samples, std::size_t count,
                                            int chunk, const bool* stopped) {
    std::size_t fed = 0;
    // The stop flag is checked before each chunk, and the engine runs once after every chunk is
    // appended.
    while (fed < count && !(stopped && *stopped)) {
        const std::size_t n = std::min<std::size_t>(std::size_t(chunk), count - fed);
        SharedSampleBuffer().Append(samples + fed, int(n));
        fed += n;
        engine.DataCaptureMain();
    }
    return fed;
}
