/*
 * Builds the byte patterns that the device tests feed in, and copies out what a sample buffer
 * holds so the tests can compare bytes.
 */
#include "tests/support/SampleBytes.h"

#include "capture/TSampleBuffer.h"

#include <vector>

QByteArray CountingBytes(int n, int step, int first) {
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char((first + i * step) & 0xFF);
    return b;
}

QByteArray DeviceBytes(const std::vector<std::uint8_t>& samples, int bytesPerSample) {
    QByteArray b;
    b.reserve(qsizetype(samples.size()) * bytesPerSample);
    for (std::uint8_t s : samples)
        b.append(bytesPerSample, char(s));
    return b;
}

QByteArray TakeSamples(TSampleBuffer& buffer) {
    std::vector<std::uint8_t> out(kPortDataBufferSize);
    const int n = buffer.TakeAll(out.data());
    // A count of zero or less gives an empty array, not a partial copy.
    return n > 0 ? QByteArray(reinterpret_cast<const char*>(out.data()), n) : QByteArray();
}
