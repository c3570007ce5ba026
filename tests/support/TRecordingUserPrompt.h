#pragma once

#include "capture/IUserPrompt.h"

#include <QList>
#include <QStringList>

// Stands for the message dialog and the status line: answers every dialog with nextAnswer and
// records what was shown.
class TRecordingUserPrompt : public IUserPrompt {
public:
    struct TDialog {
        TMyMsgDlgType type;
        QString caption;
        QString text;
    };

    int nextAnswer = mrYes;
    QList<TDialog> dialogs;
    QStringList statusMessages;
    QList<TDataCaptureStatus> captureStatus;
    QStringList captureStatusReasons;
    int startupProgressSteps = 0;
    int closeProgressSteps = 0;
    QList<int> beeps;

    int ShowMsgDialog(TMyMsgDlgType type, const QString& caption, const QString& text) override;
    void AddAppStatusMessage(const QString& message) override;
    void SetDataCaptureStatus(TDataCaptureStatus state, const QString& reason) override;
    void StepStartupProgress() override;
    void StepProgramCloseProgress() override;
    void PlayMessageBeep(int beepType) override;
};
