#pragma once

// The serial signal unit emulated on a pseudo-terminal, and the program's serial side set to
// waits short enough for tests (and long enough for the emulator's reply).

#include "capture/TSerialSignalUnit.h"
#include "tests/support/TPtyPair.h"
#include "tests/support/TSerialUnitEmulator.h"

TSerialSignalUnit::TTimings EmulatedUnitTimings();

struct TSerialUnitOnPty {
    TPtyPair pty;
    TSerialUnitEmulator unit{pty};
    explicit TSerialUnitOnPty(TSerialSignalUnit& serial) { serial.setTimings(EmulatedUnitTimings()); }
};
