/*
 * Records what the engine calls. Most methods append their own name to calls, and some also keep
 * their argument in a field, so tests can check both order and values. PinStateChangeDataAdd and
 * CalcVirtualBalance add nothing to calls; they only fill pinEvents or the balance totals.
 */
#include "tests/support/TRecordingCaptureTools.h"

// Keeps the order of pinEvents, so it can be compared with an expected list of codes.
QList<Word> TRecordingCaptureTools::pinEventCodes() const {
    QList<Word> codes;
    for (const TPinEvent& e : pinEvents)
        codes << e.code;
    return codes;
}

void TRecordingCaptureTools::PinMonitor_ShowPinData_Original(Word rawWord) {
    calls << QStringLiteral("PinMonitor_ShowPinData_Original");
    // Every raw word is appended, keeping the full history, whereas the other setters keep only
    // the latest value.
    originalWords << rawWord;
}
void TRecordingCaptureTools::PinMonitor_ShowPinData_Fixed(Word) {
    calls << QStringLiteral("PinMonitor_ShowPinData_Fixed");
}
void TRecordingCaptureTools::PinMonitor_ShowBonusMode(Word) { calls << QStringLiteral("PinMonitor_ShowBonusMode"); }
void TRecordingCaptureTools::PinMonitor_SetDataCaptureSkipCountText(const QString& text) {
    calls << QStringLiteral("PinMonitor_SetDataCaptureSkipCountText");
    skipCountText = text;
}
void TRecordingCaptureTools::PinMonitor_SetShowPayoutLog(int) {
    calls << QStringLiteral("PinMonitor_SetShowPayoutLog");
}
void TRecordingCaptureTools::PinMonitor_AutoClearCountDown() {
    calls << QStringLiteral("PinMonitor_AutoClearCountDown");
}
void TRecordingCaptureTools::PinMonitor_SignalBitMask(Word mask) {
    calls << QStringLiteral("PinMonitor_SignalBitMask");
    signalBitMask = mask;
}
void TRecordingCaptureTools::PinMonitor_SetBonusOPT_UseSetting(bool use) {
    calls << QStringLiteral("PinMonitor_SetBonusOPT_UseSetting");
    optUseSetting = use;
}
void TRecordingCaptureTools::PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(int, int) {
    calls << QStringLiteral("PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold");
}
void TRecordingCaptureTools::PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(int, int) {
    calls << QStringLiteral("PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold");
}
void TRecordingCaptureTools::PinMonitor_SetExceptBonusFlag(Word) {
    calls << QStringLiteral("PinMonitor_SetExceptBonusFlag");
}
void TRecordingCaptureTools::PinStateChangeDataAdd(int allStartGames, int totalGames, Word code) {
    // Not logged in calls; the event itself in pinEvents is the record.
    pinEvents.append({allStartGames, totalGames, code});
}
void TRecordingCaptureTools::PinStateChangeLogReset() {
    calls << QStringLiteral("PinStateChangeLogReset");
    // Clears the event list, so events added before the reset are gone.
    pinEvents.clear();
}
void TRecordingCaptureTools::SignalCheckValueUpdate() { calls << QStringLiteral("SignalCheckValueUpdate"); }
void TRecordingCaptureTools::SignalCheckEnd() { calls << QStringLiteral("SignalCheckEnd"); }
void TRecordingCaptureTools::SignalCheckStart() { calls << QStringLiteral("SignalCheckStart"); }
// Accumulates without logging. For example, calls with (5, 3) then (2, 0) leave totals of 7 in and
// 3 out.
void TRecordingCaptureTools::CalcVirtualBalance(int coinIn, int coinOut) {
    virtualBalanceIn += coinIn;
    virtualBalanceOut += coinOut;
}
void TRecordingCaptureTools::VirtualBalanceReset() {
    calls << QStringLiteral("VirtualBalanceReset");
    // Both totals restart from zero, and later CalcVirtualBalance calls add up again from there.
    virtualBalanceIn = 0;
    virtualBalanceOut = 0;
}
// Only logged; the totals are left unchanged.
void TRecordingCaptureTools::VirtualBalanceReCalc() { calls << QStringLiteral("VirtualBalanceReCalc"); }
