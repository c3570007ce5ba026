/*
 * Turns one raw pad reading into a single direction plus its buttons, and turns a direction into a
 * focus step. The direction comes either from the hat's four exact angles or from the stick's
 * outer edges.
 */
#include "extras/GamePadInput.h"

namespace {
constexpr std::uint32_t kLowEdge = 2048;
constexpr std::uint32_t kHighEdge = 63488;
} // namespace

TGamePadButtonStatus GamePadStatusFromPosition(const TGamePadPosition& p, bool usePOV) {
    TGamePadButtonStatus s;
    s.Buttons = p.Buttons;
    if (usePOV) {
        switch (p.POV) {
        case 0: s.MoveFlag = gpmUp; break;
        case 9000: s.MoveFlag = gpmRight; break;
        case 18000: s.MoveFlag = gpmDown; break;
        case 27000: s.MoveFlag = gpmLeft; break;
        default: s.MoveFlag = gpmNone; break;
        }
        return s;
    }
    // Checked from the weakest to the strongest, so the last that holds wins.
    if (p.Ypos < kLowEdge)
        s.MoveFlag = gpmUp;
    // Example: with X 65000 and Y 1000, up is set first and then right overwrites it, so the
    // reading moves right.
    if (p.Xpos >= kHighEdge)
        s.MoveFlag = gpmRight;
    if (p.Ypos >= kHighEdge)
        s.MoveFlag = gpmDown;
    if (p.Xpos < kLowEdge)
        s.MoveFlag = gpmLeft;
    return s;
}

int GamePadFocusDelta(std::uint32_t moveFlag) {
    switch (moveFlag) {
    case gpmLeft: return -1;
    case gpmRight: return 1;
    case gpmUp: return -4;
    case gpmDown: return 4;
    default: return 0;
    }
}
