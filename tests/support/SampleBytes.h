#pragma once

// Builders and readers of sample streams for the device tests.

#include <QByteArray>

#include <cstdint>
#include <vector>

struct TSampleBuffer;

// n bytes whose byte i is (first + i * step) & 0xFF: every byte tells where it stood, so the
// samples kept show which bytes were taken and in what order.
QByteArray CountingBytes(int n, int step = 1, int first = 0);
// The bytes a device sends for these samples: the serial unit one byte a sample, the FT245RL
// sixteen (of which the reader keeps the first).
QByteArray DeviceBytes(const std::vector<std::uint8_t>& samples, int bytesPerSample = 1);
// Takes every waiting sample out of the buffer; empty when none wait or an error is latched.
QByteArray TakeSamples(TSampleBuffer& buffer);
