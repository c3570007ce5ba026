/*
 * Implements IUserPrompt by passing each call straight to the global helper of the same name, so
 * capture code reaches the message dialog, status line, start-up and close progress and beep only
 * through the interface.
 */
#include "program/TUserPromptAdapter.h"

#include "core/AppStatusLine.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"

int TUserPromptAdapter::ShowMsgDialog(TMyMsgDlgType type, const QString& caption, const QString& text) {
    return ::ShowMsgDialog(type, caption, text);
}

void TUserPromptAdapter::AddAppStatusMessage(const QString& message) { ::AddAppStatusMessage(message); }

// The global helper takes the capture state as a plain int, so the enum is cast on the way
// through.
void TUserPromptAdapter::SetDataCaptureStatus(TDataCaptureStatus state, const QString& reason) {
    ::SetDataCaptureStatus(int(state), reason);
}

void TUserPromptAdapter::StepStartupProgress() { ::StepStartupProgress(); }

void TUserPromptAdapter::StepProgramCloseProgress() { ::StepProgramCloseProgress(); }

void TUserPromptAdapter::PlayMessageBeep(int beepType) { ::PlayMessageBeep(beepType); }
