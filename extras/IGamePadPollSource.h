#pragma once

#include <QString>

#include <cstdint>

// One reading of a gamepad, in the classic joystick form: the stick's X and Y from 0 (left, up)
// to 65535 (right, down), the point-of-view hat in hundredths of a degree clockwise from up
// (kPovCentered when the hat rests) and a bit per pressed button.
struct TGamePadPosition {
    static constexpr std::uint32_t kAxisCentre = 32767;
    static constexpr std::uint32_t kPovCentered = 65535;
    std::uint32_t Xpos = kAxisCentre;
    std::uint32_t Ypos = kAxisCentre;
    std::uint32_t POV = kPovCentered;
    std::uint32_t Buttons = 0;
};

// Where the sub-counter window's gamepad poll reads from: the real pads through SDL, or a
// scripted source in tests.
class IGamePadPollSource {
public:
    virtual ~IGamePadPollSource() = default;
    // Reads pad GamePadID (0 or 1). False when there is no such pad or it cannot be read; then
    // whyNot says what is missing, in the program's words.
    virtual bool ReadGamePad(int GamePadID, TGamePadPosition& position, QString& whyNot) = 0;
};
