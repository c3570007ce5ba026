#pragma once

#include "capture/TPinMonitorState.h"
#include "core/SharedTypes.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TForm_DataCapture;
class TPinMonitorLamp;

// "簡易PINモニター": the machine's lines as lamps, the real lines as sampled ("実信号") beside
// the signals as the engine uses them ("仮想信号"), the bonus state, the 20-game payout strip of
// the OPT signal and, when opened from the extra menu, a panel that forces BIG, REG or ART on.
// Its 200 ms timer runs for the whole run, visible or not, and also drives the main window's
// coin-signal indicator.
class TForm_PinMonitor : public QWidget {
    Q_OBJECT
public:
    // The engine, when given, receives the forced set and lends the model's lines and OPT rule.
    explicit TForm_PinMonitor(TForm_DataCapture* engine = nullptr, QWidget* parent = nullptr);
    ~TForm_PinMonitor() override;

    // ---- From the engine and the capture code ----
    void ShowPinData_Original(Word value) { m_state.ShowPinData_Original(value); }
    void ShowPinData_Fixed(Word value) { m_state.ShowPinData_Fixed(value); }
    void ShowBonusMode(Word value) { m_state.ShowBonusMode(value); }
    void SetDataCaptureSkipCountText(const QString& text);
    void SetShowPayoutLog(int StartGameIndex) { m_state.SetShowPayoutLog(StartGameIndex); }
    void SetSignalBitMask(Word mask) { m_state.SetSignalBitMask(mask); }
    void SetBonusOPT_UseSetting(bool use);
    void SetBonusOPT_ON_CheckGamesLengthThreshold(int CheckLength, int CountThreshold) {
        m_state.SetBonusOPT_ON_CheckGamesLengthThreshold(CheckLength, CountThreshold);
    }
    void SetBonusOPT_OFF_CheckGamesLengthThreshold(int CheckLength, int CountThreshold) {
        m_state.SetBonusOPT_OFF_CheckGamesLengthThreshold(CheckLength, CountThreshold);
    }
    void SetExceptBonusFlag(Word flags) { m_state.SetExceptBonusFlag(flags); }
    // At every game start: a forcing with auto-clear ends after its games.
    void AutoClearCountDown();

    // ---- From the main window's menu ----
    void ForcedChangeBonusSignalChangePanel_Enabled();
    void ForcedChangeBonusSignalChangePanel_Disabled();

    // The 200 ms tick.
    void Timer_PinStatusRefreshTimer();
    // Clears the lamps and takes the OPT rule of the engine's model.
    void MonitorReset();
    // A click on a forcing button (0 BIG, 1 REG, 2 ART).
    void BonusSignalChangeButtonClick(TPinMonitorForcedSignal s);

    // The window's settings document ("FormPinMonitor.Setting"), applied and built under the
    // settings lock. Reading answers false for a document that is not well-formed.
    bool FormSettingStreamToDetail(const QByteArray& stream, bool restorePosition);
    QByteArray FormSettingDetailToStream() const;

    const TPinMonitorState& State() const { return m_state; }

    // The main window's coin-signal indicator (called at every tick with its colour).
    std::function<void(TAlphaColor)> OnSignalCheckColor;
    // The "PIN状態変化ログ" button.
    std::function<void()> OnShowPinStateChangeLog;

    // Lamps by line (pin-word bit 0..7); the PIN6 (common) lamps are not in these arrays.
    TPinMonitorLamp* FixedLamp[8] = {};
    TPinMonitorLamp* OriginalLamp[8] = {};
    TPinMonitorLamp* Rectangle_BonusStatus_BIG = nullptr;
    TPinMonitorLamp* Rectangle_BonusStatus_REG = nullptr;
    TPinMonitorLamp* Rectangle_BonusStatus_ART = nullptr;
    TPinMonitorLamp* Rectangle_BonusStatus_CoinJudge = nullptr;
    TPinMonitorLamp* Rectangle_BonusStatus_PayoutCountJudge = nullptr;
    TPinMonitorLamp* Rectangle_PayoutLog[kPinMonitorPayoutCells] = {};
    QLabel* Label_PayoutLog_NowMode = nullptr;
    QLabel* Label_PayoutLog_JudgementValue = nullptr;
    QLabel* Label_PayoutLog_CountValue = nullptr;
    QLabel* Label_DataCaptureSkipCount = nullptr;
    QPushButton* Button_ShowPinStateChangeLog = nullptr;
    QWidget* Layout_LampArea = nullptr;
    QWidget* Rectangle_BonusSignalChange = nullptr;
    QLabel* Label_BonusSignalChange_Status[3] = {};
    QPushButton* Rectangle_BonusSignalChange_ButtonBase[3] = {};
    QCheckBox* Switch_BonusSignalChange_AutoClear[3] = {};
    QSpinBox* NumberBox_BonusSignalChange_AutoClear_ClearGame[3] = {};
    QTimer Timer_PinStatusRefresh;

private:
    void BuildLampArea();
    void BuildForcingPanel();
    void PinMonitorPayoutLogRefresh();
    void BonusSignalForcedChangeRefresh();
    void BonusSignalForcedChangeStatusRefresh();
    void FitClientHeight();
    void FormSettingRead();
    void FormSettingWrite();

    TForm_DataCapture* m_engine;
    TPinMonitorState m_state;
};
