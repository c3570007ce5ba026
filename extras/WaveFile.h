#pragma once

// Reads the header of a WAVE file held in memory, so a sound the program carries can be told
// good or broken before it is handed to the audio output.

#include <QByteArray>
#include <QString>

#include <cstdint>

struct TWaveFormat {
    std::uint16_t formatTag = 0; // 1 = PCM
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    // Where the samples lie in the file and how many bytes they take.
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};

// Parses the RIFF chunks: "RIFF" with a size that fits the bytes, "WAVE", a "fmt " chunk and a
// "data" chunk that lies wholly inside the bytes. False with the reason (in the program's
// words) when any of it is missing or inconsistent.
bool ReadWaveFormat(const QByteArray& bytes, TWaveFormat& format, QString* whyNot = nullptr);

// The one format the effect sounds use: PCM, 16-bit, 2 channels, 44,100 samples a second, with
// the block size and byte rate that follow from it and whole sample frames of data.
bool IsEffectSoundFormat(const TWaveFormat& format);
