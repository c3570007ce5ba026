/*
 * Declares a recorder for the capture tools. Public fields hold the call log and captured
 * arguments, which the overrides fill, and tests read or reset them directly.
 */
#pragma once

#include "capture/ICaptureTools.h"

#include <QList>
#include <QStringList>

// Records what the engine tells the pin monitor, the pin-state-change log, the game-count
// watchdog and the virtual balance.
class TRecordingCaptureTools : public ICaptureTools {
public:
    // One entry as passed to PinStateChangeDataAdd; defaulted equality lets a test compare whole
    // lists of expected events.
    struct TPinEvent {
        int allStartGames;
        int totalGames;
        Word code;
        bool operator==(const TPinEvent&) const = default;
    };

    // Method names in call order, except PinStateChangeDataAdd and CalcVirtualBalance, which are
    // not logged here.
    QStringList calls;
    QList<TPinEvent> pinEvents;
    // Every raw word shown, in order.
    QList<Word> originalWords;
    QString skipCountText;
    // The last mask given; it stays 0 until the first call.
    Word signalBitMask = 0;
    bool optUseSetting = false;
    // Running sums of CalcVirtualBalance arguments since construction or the last
    // VirtualBalanceReset.
    int virtualBalanceIn = 0;
    int virtualBalanceOut = 0;

    // Codes of the logged events in order.
    QList<Word> pinEventCodes() const;

    void PinMonitor_ShowPinData_Original(Word rawWord) override;
    void PinMonitor_ShowPinData_Fixed(Word fixedWord) override;
    void PinMonitor_ShowBonusMode(Word nowBonusFlag) override;
    void PinMonitor_SetDataCaptureSkipCountText(const QString& text) override;
    void PinMonitor_SetShowPayoutLog(int gamesLogIndex) override;
    void PinMonitor_AutoClearCountDown() override;
    void PinMonitor_SignalBitMask(Word mask) override;
    void PinMonitor_SetBonusOPT_UseSetting(bool use) override;
    void PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(int gamesLength, int threshold) override;
    void PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(int gamesLength, int threshold) override;
    void PinMonitor_SetExceptBonusFlag(Word exceptFlags) override;
    void PinStateChangeDataAdd(int allStartGames, int totalGames, Word code) override;
    void PinStateChangeLogReset() override;
    void SignalCheckStart() override;
    void SignalCheckValueUpdate() override;
    void SignalCheckEnd() override;
    void CalcVirtualBalance(int coinIn, int coinOut) override;
    void VirtualBalanceReset() override;
    void VirtualBalanceReCalc() override;
};
