/*
 * Shortens the serial unit's settle and reply waits for tests against the emulator.
 */
#include "tests/support/TSerialUnitOnPty.h"

TSerialSignalUnit::TTimings EmulatedUnitTimings() {
    TSerialSignalUnit::TTimings t;
    t.stopSettleMs = 20;
    t.purgeSettleMs = 20;
    t.replyWaitMs = 400;
    return t;
}
