#pragma once

// What the status routines ask of the counting engine. The engine registers itself with
// SetDataCaptureStateProvider while it exists; no provider means there is no engine yet.
class IDataCaptureStateProvider {
public:
    virtual ~IDataCaptureStateProvider() = default;
    // The model definition in use is usable (DataCaptureMachineConfig.UsableMachineConfigFile).
    virtual bool isMachineConfigUsable() const = 0;
    // Capture is running (NowDataCaptureRunning).
    virtual bool isDataCaptureRunning() const = 0;
};
