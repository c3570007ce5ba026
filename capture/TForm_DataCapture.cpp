#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IDeviceControl.h"
#include "capture/IUserPrompt.h"
#include "capture/TSampleBuffer.h"

TForm_DataCapture::TForm_DataCapture(const TEngineLinks& links, QObject* parent)
    : QObject(parent), USBPortData(new std::uint8_t[kPortDataBufferSize]), m_links(links) {
    Timer_DataProcessMain.setInterval(200);
    Timer_DataProcessMain.setSingleShot(false);
    connect(&Timer_DataProcessMain, &QTimer::timeout, this, &TForm_DataCapture::Timer_DataProcessMainTimer);
    FormCreate();
}

TForm_DataCapture::~TForm_DataCapture() { Timer_DataProcessMain.stop(); }

void TForm_DataCapture::FormCreate() {
    if (m_links.prompt)
        m_links.prompt->StepStartupProgress();
    BackupMachineConfigFile.clear();
    DataReset(false);
    DataCaptureMachineConfig.UsableMachineConfigFile = false;
    DetectLimit_NextGameStart = 1170;
    {
        std::lock_guard lock(DataCaptureMainCriticalSection);
        DataCaptureMainIsWorked = false;
    }
    DataCaptureMainSkip = 0;
    FTD2XXDLL_isOK = false;
    workBonusFlagForcedOn = 0;
    workLastBonusFlagForcedOn = 0;
    workNowDataClearExecuting = false;
    for (int s = 0; s < 4; ++s)
        m_signalChangeBitNumber[s] = EngineSignals::SignalBitNumber(DataCaptureMachineConfig.BonusPinSetting[s].UsePinIndex);
}

void TForm_DataCapture::Timer_DataProcessMainTimer() {
    bool running;
    {
        std::lock_guard lock(DataCaptureMainCriticalSection);
        running = DataCaptureMainIsWorked;
    }
    if (running) {
        // A tick that arrives while a run is still going (a dialog inside the run lets timers
        // fire) only counts the skip.
        if (DataCaptureMainSkip < 99)
            ++DataCaptureMainSkip;
        if (DataCaptureMainSkip > 3 && m_links.tools)
            m_links.tools->PinMonitor_SetDataCaptureSkipCountText(QString::number(DataCaptureMainSkip));
        return;
    }
    DataCaptureMainSkip = 0;
    DataCaptureMain();
}

void TForm_DataCapture::DataCaptureMain() {
    {
        std::lock_guard lock(DataCaptureMainCriticalSection);
        DataCaptureMainIsWorked = true;
    }
    // The device side goes on appending while the run works on its own copy.
    const int n = SharedSampleBuffer().TakeAll(USBPortData.get());
    if (n < 0) {
        if (m_links.device)
            m_links.device->DataCapture_Error();
    } else if (n > 0) {
        m_runStopped = false;
        const std::uint8_t* samples = USBPortData.get();
        for (int i = 0; i < n; ++i) {
            if (!ProcessSample(samples[i]))
                break; // capture was stopped inside the run: the rest of the buffer is dropped
        }
    }
    std::lock_guard lock(DataCaptureMainCriticalSection);
    DataCaptureMainIsWorked = false;
}

void TForm_DataCapture::SetBonusFlagForcedON(Word NewForcedOnFlag) {
    workLastBonusFlagForcedOn = workBonusFlagForcedOn;
    workBonusFlagForcedOn = NewForcedOnFlag;
}

void TForm_DataCapture::DataCapture_Stop() {
    if (!m_links.device)
        return;
    switch (m_links.device->workTargetDataDeviceType()) {
    case dtFT245:
        if (FTD2XXDLL_isOK) {
            m_links.device->DataCapture_FT245_Stop();
        } else if (m_links.prompt) {
            m_links.prompt->SetDataCaptureStatus(dcsError, QString());
        }
        break;
    case dtComPort:
        m_links.device->DataCapture_ComPort_Stop(false);
        break;
    default:
        break;
    }
}

void TForm_DataCapture::LogPinStateChange(int allStartGames, int totalGames, Word code) {
    if (m_links.tools)
        m_links.tools->PinStateChangeDataAdd(allStartGames, totalGames, code);
}
