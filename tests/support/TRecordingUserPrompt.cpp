/*
 * Implements the recording user prompt: each call is appended to its list or counter, and every
 * dialog is answered with nextAnswer.
 */
#include "tests/support/TRecordingUserPrompt.h"

int TRecordingUserPrompt::ShowMsgDialog(TMyMsgDlgType type, const QString& caption, const QString& text) {
    dialogs.append({type, caption, text});
    return nextAnswer;
}
void TRecordingUserPrompt::AddAppStatusMessage(const QString& message) { statusMessages << message; }
// State and reason go to two parallel lists that stay the same length.
void TRecordingUserPrompt::SetDataCaptureStatus(TDataCaptureStatus state, const QString& reason) {
    captureStatus << state;
    captureStatusReasons << reason;
}
void TRecordingUserPrompt::StepStartupProgress() { ++startupProgressSteps; }
void TRecordingUserPrompt::StepProgramCloseProgress() { ++closeProgressSteps; }
void TRecordingUserPrompt::PlayMessageBeep(int beepType) { beeps << beepType; }
