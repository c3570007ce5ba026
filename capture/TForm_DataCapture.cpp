/*
 * Wires the engine's timers and drives the sample-processing loop. The 200 ms tick, a stopping
 * capture's last run and the end of a processing hold all lead to ProcessRun, which takes the
 * shared sample buffer and feeds each byte to ProcessSample. DataCaptureMainIsWorked, read and
 * written under DataCaptureMainCriticalSection, marks a run in progress, so a nested tick only
 * counts a skip. m_processingHold defers runs, and releasing the last hold runs one at once.
 * Samples set aside at a capture start are counted before fresh ones.
 */
#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IDeviceControl.h"
#include "capture/IUserPrompt.h"
#include "capture/TSampleBuffer.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"

#include <algorithm>
#include <utility>

// USBPortData gets kPortDataBufferSize bytes, the same room SetAsideWaitingSamples gives a single
// TakeAll.
TForm_DataCapture::TForm_DataCapture(const TEngineLinks& links, QObject* parent)
    : QObject(parent), USBPortData(new std::uint8_t[kPortDataBufferSize]), m_links(links) {
    SignalChangeCount = std::make_unique<TPinSignalChangeCount_NEW_d1>();
    // The processing tick is set to repeat every 200 ms but is not started here.
    Timer_DataProcessMain.setInterval(200);
    Timer_DataProcessMain.setSingleShot(false);
    connect(&Timer_DataProcessMain, &QTimer::timeout, this, &TForm_DataCapture::Timer_DataProcessMainTimer);
    Timer_CounterBlink.setInterval(1000);
    connect(&Timer_CounterBlink, &QTimer::timeout, this, &TForm_DataCapture::Timer_CounterBlinkTimer);
    Timer_TextInfomationRenew.setInterval(1000);
    connect(&Timer_TextInfomationRenew, &QTimer::timeout, this, &TForm_DataCapture::Timer_TextInfomationRenewTimer);
    connect(&Timer_AutoBackup, &QTimer::timeout, this, &TForm_DataCapture::Timer_AutoBackupTimer);
    // FormCreate runs after the timers are wired but before the one-second timers start; the
    // processing and backup timers stay stopped.
    FormCreate();
    Timer_CounterBlink.start();
    Timer_TextInfomationRenew.start();
    // The engine registers itself last, once the state it reports has been set up.
    SetDataCaptureStateProvider(this);
}

TForm_DataCapture::~TForm_DataCapture() {
    FormDestroy();
    // The registration is cleared only if it still points here, so a provider registered later
    // stays in place.
    if (DataCaptureStateProvider() == this)
        SetDataCaptureStateProvider(nullptr);
}

void TForm_DataCapture::FormCreate() {
    if (m_links.prompt)
        m_links.prompt->StepStartupProgress();
    BackupMachineConfigFile.clear();
    AutoBackupFolderIndex = 0;
    // With false the live figures are reset without asking the user.
    DataReset(false);
    DataCaptureMachineConfig.UsableMachineConfigFile = false;
    DetectLimit_NextGameStart = 1170;
    {
        // Each access to DataCaptureMainIsWorked in this file takes the same mutex.
        std::lock_guard lock(DataCaptureMainCriticalSection);
        DataCaptureMainIsWorked = false;
    }
    DataCaptureMainSkip = 0;
    Timer_AutoBackup.stop();
    // The backup timer is only stopped here and given a 60,000 ms period; nothing here starts it.
    Timer_AutoBackup.setInterval(60000);
    FTD2XXDLL_isOK = false;
    workBonusFlagForcedOn = 0;
    workLastBonusFlagForcedOn = 0;
    workNowDataClearExecuting = false;
    // Four entries, for BIG, REG, ART and OPT in turn, each taken from the bonus pin setting of
    // the same index.
    for (int s = 0; s < 4; ++s)
        m_signalChangeBitNumber[s] =
            EngineSignals::SignalBitNumber(DataCaptureMachineConfig.BonusPinSetting[s].UsePinIndex);
}

void TForm_DataCapture::FormDestroy() {
    Timer_AutoBackup.stop();
    Timer_DataProcessMain.stop();
    Timer_CounterBlink.stop();
    Timer_TextInfomationRenew.stop();
    // All four timers stop first, so no tick fires once destruction has begun.
    if (m_links.prompt)
        m_links.prompt->StepProgramCloseProgress();
}

void TForm_DataCapture::Timer_DataProcessMainTimer() {
    if (m_processingHold > 0)
        return; // the samples wait in the buffer until the hold ends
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
    // A tick that finds no run in progress clears the skip count before it runs.
    DataCaptureMainSkip = 0;
    DataCaptureMain();
}

// The tick's run reports a device error; a stopping capture's final run does not.
void TForm_DataCapture::DataCaptureMain() { ProcessRun(true); }

void TForm_DataCapture::SetAsideWaitingSamples() {
    ProcessRemainingSamples();
    // ProcessRemainingSamples counts them directly when no run or hold blocks it; whatever it
    // could not count is still in the buffer.
    if (SharedSampleBuffer().Count() <= 0)
        return;
    std::vector<std::uint8_t>& kept = m_samplesSetAside;
    const std::size_t before = kept.size();
    // The vector grows by a whole buffer for TakeAll and then shrinks to the bytes taken; a
    // negative (error) result keeps none. With 100 bytes kept before and n = 500, 600 remain.
    kept.resize(before + kPortDataBufferSize);
    const int n = SharedSampleBuffer().TakeAll(kept.data() + before);
    kept.resize(before + std::size_t(std::max(n, 0)));
}

void TForm_DataCapture::ProcessRemainingSamples() {
    if (m_processingHold > 0)
        return;
    {
        std::lock_guard lock(DataCaptureMainCriticalSection);
        if (DataCaptureMainIsWorked)
            return;
    }
    ProcessRun(false);
}

void TForm_DataCapture::ProcessRun(bool reportError) {
    {
        std::lock_guard lock(DataCaptureMainCriticalSection);
        // The flag is set before any sample is touched, so a tick fired from inside the run only
        // counts a skip.
        DataCaptureMainIsWorked = true;
    }
    // Samples set aside at a capture start come first: they are older. When they fill the log,
    // the capture is stopped and nothing newer is counted.
    bool stopped = false;
    if (!m_samplesSetAside.empty()) {
        // The samples are moved into a local copy, so samples set aside again during the loop go
        // to the now empty member and leave this iteration alone.
        const std::vector<std::uint8_t> earlier = std::exchange(m_samplesSetAside, {});
        m_runStopped = false;
        for (std::uint8_t sample : earlier) {
            if (!ProcessSample(sample)) {
                stopped = true;
                break;
            }
        }
    }
    // The device side goes on appending while the run works on its own copy.
    const int n = stopped ? 0 : SharedSampleBuffer().TakeAll(USBPortData.get());
    // A negative count is the buffer's error result: nothing is counted, and only a run asked to
    // report it tells the device control.
    if (n < 0) {
        if (reportError && m_links.device)
            m_links.device->DataCapture_Error();
    } else if (n > 0) {
        m_runStopped = false;
        const std::uint8_t* samples = USBPortData.get();
        for (int i = 0; i < n; ++i) {
            if (!ProcessSample(samples[i]))
                break; // capture was stopped inside the run: the rest of the buffer is dropped
        }
    }
    // The flag is cleared on every way out, after an error or a stop as well, so the next tick
    // runs.
    std::lock_guard lock(DataCaptureMainCriticalSection);
    DataCaptureMainIsWorked = false;
}

TForm_DataCapture::TProcessingHold::TProcessingHold(TForm_DataCapture* engine) : m_engine(engine) {
    ++m_engine->m_processingHold;
}

// Moving leaves the source with a null engine, so only one of the two objects releases the hold.
TForm_DataCapture::TProcessingHold::TProcessingHold(TProcessingHold&& other) noexcept
    : m_engine(std::exchange(other.m_engine, nullptr)) {}

TForm_DataCapture::TProcessingHold::~TProcessingHold() {
    if (m_engine)
        m_engine->ReleaseProcessingHold();
}

void TForm_DataCapture::ReleaseProcessingHold() {
    // Only the release that brings the count to 0 goes on; nested holds just count down.
    if (--m_processingHold > 0)
        return;
    // What arrived meanwhile is counted now rather than at the next tick, which a capture
    // stopped during the hold would never bring.
    if (!m_samplesSetAside.empty() || SharedSampleBuffer().Count() > 0)
        Timer_DataProcessMainTimer();
}

void TForm_DataCapture::SetBonusFlagForcedON(Word NewForcedOnFlag) {
    workLastBonusFlagForcedOn = workBonusFlagForcedOn;
    workBonusFlagForcedOn = NewForcedOnFlag;
}

void TForm_DataCapture::LogPinStateChange(int allStartGames, int totalGames, Word code) {
    // Without a tools link the change is not recorded anywhere.
    if (m_links.tools)
        m_links.tools->PinStateChangeDataAdd(allStartGames, totalGames, code);
}
