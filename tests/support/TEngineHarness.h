#pragma once

// A counting engine wired to recording fakes of every neighbour, with a play to feed it.
// Creating one resets the live play state (the engine's creation runs a data reset).

#include "capture/TForm_DataCapture.h"
#include "tests/support/TRecordingCaptureControlLinks.h"
#include "tests/support/TRecordingCaptureTools.h"
#include "tests/support/TRecordingDeviceControl.h"
#include "tests/support/TRecordingEngineDisplay.h"
#include "tests/support/TRecordingExtrasLink.h"
#include "tests/support/TRecordingHistoryWindows.h"
#include "tests/support/TRecordingUserPrompt.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <memory>

class TEngineHarness {
public:
    TRecordingEngineDisplay display;
    TRecordingHistoryWindows history;
    TRecordingCaptureTools tools;
    TRecordingExtrasLink extras;
    TRecordingDeviceControl device;
    TRecordingUserPrompt prompt;
    TRecordingAutoBackup backup;
    TRecordingCaptureSettings settings;
    TRecordingMainFormCaption caption;
    std::unique_ptr<TForm_DataCapture> engine;
    TSampleStreamBuilder play;

    explicit TEngineHarness(bool withNeighbours = true);
    TEngineLinks links();
    // Takes a model as a successful load would (raw bytes are a stand-in).
    bool apply(const TXMLMachineConfigSetting& config);
    // Feeds the play written so far, one tick at a time, until capture is stopped.
    void feed(int chunk = TSampleStreamBuilder::kTickSamples);
};

// A usable model: BIG on PIN3, REG on PIN4, ART on PIN5, OPT on no line; every signal counted
// at signal ON into counters 1, 2, 3 and 4; games counted into every count in a bonus.
TXMLMachineConfigSetting MakeTestMachineConfig();
