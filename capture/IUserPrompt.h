#pragma once

// The shared helpers of the main window the counting engine uses: the message dialog, the status
// line and the start-up progress.

#include "core/SharedTypes.h"

#include <QString>

// Capture states of the status line.
enum TDataCaptureStatus { dcsStopped = 0, dcsRunning = 1, dcsError = 2 };

class IUserPrompt {
public:
    virtual ~IUserPrompt() = default;

    // Modal; returns the result code.
    virtual int ShowMsgDialog(TMyMsgDlgType type, const QString& caption, const QString& text) = 0;
    virtual void AddAppStatusMessage(const QString& message) = 0;
    virtual void SetDataCaptureStatus(TDataCaptureStatus state, const QString& reason) = 0;
    virtual void StepStartupProgress() = 0;
    virtual void StepProgramCloseProgress() = 0;
    // The system beep of a message type (0 the default beep).
    virtual void PlayMessageBeep(int beepType) = 0;
};
