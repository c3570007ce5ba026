#pragma once

#include "extras/SubCounterTypes.h"
#include "extras/TSubCounterGroup.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class IGamePadPollSource;
class ISoundEffectPlayer;
class ISubCounterMainItems;
class QAction;
class QLabel;
class TFPSubCounter;

// The window "サブカウンタ": the eight sub-counter tiles in two rows of four, the one entry
// through which the rest of the program reaches them. The counting engine feeds it each
// finished payout and each game; the settings window hands it keys, gamepad, sounds and the
// counters' settings; keys and the gamepad (polled every 175 ms while it is in use) step the
// focused or assigned tiles. Its position is kept in AppSetting\FormSubCounter.Setting.
class TForm_SubCounter : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 440;
    static constexpr int kClientHeight = 315;
    static constexpr int kGamePadIntervalMs = 175;

    // sound: the sound unit (nullptr: none, nothing plays). items: the main window's items that
    // mirror each tile (entries may be null). Both outlive the window.
    explicit TForm_SubCounter(ISoundEffectPlayer* sound,
                              const std::array<ISubCounterMainItems*, kSubCounterCount>& items = {},
                              QWidget* parent = nullptr);
    ~TForm_SubCounter() override;

    TFPSubCounter* SubCounter(int index) const;
    TSubCounterGroup& Group() { return m_group; }

    // ---- The counting engine's hooks ----
    TSubCounterPlaySEType CountUpTrigger_PayoutCount(int NowGmaesIndex, int PayoutStartIndex,
                                                     bool EnabledFixGamesCount);
    void GamesCountUp_AutoCount(TSubCounterPlaySEType OtherFuncSEPlayFlag);

    // ---- What the tiles and the settings window use ----
    void CalcCounterSum();
    void CalcPointMagSum();
    void FocusCounter(int ChangePos);
    int NowFocusedCounterIndex() const { return m_group.NowFocusedCounterIndex(); }
    void SetKeyAssignKeyBoard(int CounterIndex, int CountUpKeyIndex, int CountDownKeyIndex);
    // Stops the poll, lets pending events run, then takes the assignment and polls while it says
    // so. The last reading is kept, so a button held across the change does not count again.
    void SetKeyAssignGamePad(const TGamePadAssign& NewSetting);
    void SetSECommonSetting(const TSESetting_Common& setting);
    void SetSubCounterSettingForFPSubCounter(int SubCounterIndex, const TSubCounterSetting_NEW_v2& setting);
    void GetNowCounterStatus(int CounterIndex, TSubCounterStatus& NowCounterStatus) const;
    // The value, then the running flag (taken only by the automatic counters).
    void SetNewCounterStatus(int CounterIndex, const TSubCounterStatus& NewCounterStatus);
    // Counter 0 stands in for an index outside 0..7.
    int GetNowCounterValue(int CounterIndex) const;
    void SetNewCounterValue(int CounterIndex, int NewValue);
    std::array<TSubCounterStatus, kSubCounterCount> tempSubCounterStatus{};
    void SubCounterStatus_TempToCounter();

    // The status bar's action-log line (the settings window writes its log lines here too).
    void SetActionLogText(const QString& line);
    QString ActionLogText() const;

    // ---- Gamepad ----
    // Where the poll reads from (tests); SDL's pads when none is set. Not owned.
    void SetGamePadPollSource(IGamePadPollSource* source) { m_pollSource = source; }
    // One poll, as the timer runs it.
    void CheckGamePadInput();
    const QTimer& GamePadTimer() const { return Timer_GamePad; }

    // The menu entry "サブカウンタの動作設定"; the program connects it to the settings window.
    QAction* Action_ShowSubCounterSetting = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowFocus(int index);
    void FormSettingRead();
    void FormSettingWrite();
    // Says once what keeps the gamepad from being read; a good read makes it say so again later.
    void ReportGamePadProblem(const QString& whyNot);

    TSubCounterGroup m_group;
    std::array<TFPSubCounter*, kSubCounterCount> workFPSubCounter{};
    QLabel* Label_Status_ActionLog = nullptr;
    QTimer Timer_GamePad;
    IGamePadPollSource* m_pollSource = nullptr;
    std::unique_ptr<IGamePadPollSource> m_ownPollSource;
    bool m_gamePadProblemReported = false;
};
