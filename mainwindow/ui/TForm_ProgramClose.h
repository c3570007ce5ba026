#pragma once

#include "core/ui/IProgramCloseNotice.h"

#include <QWidget>

class QProgressBar;

// The notice shown while the windows are put away at the end of the run.
class TForm_ProgramClose : public QWidget, public IProgramCloseNotice {
    Q_OBJECT
public:
    explicit TForm_ProgramClose(QWidget* parent = nullptr);
    ~TForm_ProgramClose() override;

    // Shows the notice centred on the given window.
    void ShowOver(const QWidget* mainWindow);
    void stepProgramCloseProgress() override;

    QProgressBar* ProgressBar1 = nullptr;
};
