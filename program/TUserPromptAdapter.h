#pragma once

#include "capture/IUserPrompt.h"

// The counting engine's message dialog, status line and start-up progress: the shared helpers.
class TUserPromptAdapter : public IUserPrompt {
public:
    int ShowMsgDialog(TMyMsgDlgType type, const QString& caption, const QString& text) override;
    void AddAppStatusMessage(const QString& message) override;
    void SetDataCaptureStatus(TDataCaptureStatus state, const QString& reason) override;
    void StepStartupProgress() override;
    void StepProgramCloseProgress() override;
    void PlayMessageBeep(int beepType) override;
};
