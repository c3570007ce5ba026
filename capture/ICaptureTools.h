#pragma once

// What the counting engine tells the capture tools: the pin monitor, the pin-state-change log,
// the game-count watchdog and the virtual balance. The program implements it over the tools that
// exist and skips a call whose window does not exist yet.

#include "core/CaptureTypes.h"

#include <QString>

class ICaptureTools {
public:
    virtual ~ICaptureTools() = default;

    // Pin monitor.
    virtual void PinMonitor_ShowPinData_Original(Word rawWord) = 0;
    virtual void PinMonitor_ShowPinData_Fixed(Word fixedWord) = 0;
    virtual void PinMonitor_ShowBonusMode(Word nowBonusFlag) = 0;
    // Text of Label_DataCaptureSkipCount.
    virtual void PinMonitor_SetDataCaptureSkipCountText(const QString& text) = 0;
    virtual void PinMonitor_SetShowPayoutLog(int gamesLogIndex) = 0;
    virtual void PinMonitor_AutoClearCountDown() = 0;
    virtual void PinMonitor_SignalBitMask(Word mask) = 0;
    virtual void PinMonitor_SetBonusOPT_UseSetting(bool use) = 0;
    virtual void PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(int gamesLength, int threshold) = 0;
    virtual void PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(int gamesLength, int threshold) = 0;
    virtual void PinMonitor_SetExceptBonusFlag(Word exceptFlags) = 0;

    // Pin-state-change log.
    virtual void PinStateChangeDataAdd(int allStartGames, int totalGames, Word code) = 0;
    virtual void PinStateChangeLogReset() = 0;

    // Game-count watchdog.
    virtual void SignalCheckStart() = 0;
    virtual void SignalCheckValueUpdate() = 0;
    virtual void SignalCheckEnd() = 0;

    // Virtual balance.
    virtual void CalcVirtualBalance(int coinIn, int coinOut) = 0;
    virtual void VirtualBalanceReset() = 0;
    virtual void VirtualBalanceReCalc() = 0;
};
