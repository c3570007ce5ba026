#pragma once

#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TFPMCE_Sub_MachineInfoSetting_BonusCounter;

// When a real signal's bonus counter is incremented: at signal ON into a chosen counter, or at
// signal OFF into the counter whose threshold of coins or of games the bonus reached. A popup
// chooses one of three pages; the pages not shown keep their values, which are saved too.
// Element n of the per-counter arrays is bonus counter n + 1 ("..._Counter1_..." as object name).
class TFPMCE_Sub_PinSignalProcess_CounterAddTiming : public TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase {
    Q_OBJECT
public:
    static constexpr int kCounterCount = 6;
    template <typename T> using PerCounter = std::array<T*, kCounterCount>;

    explicit TFPMCE_Sub_PinSignalProcess_CounterAddTiming(QWidget* parent = nullptr);

    // Where the counters' captions and content types are copied from.
    void SetBonusCounterSource(const TFPMCE_Sub_MachineInfoSetting_BonusCounter* source) { m_bonusCounter = source; }
    // Copies every counter's caption and content type into both judging pages.
    void GetCounterNameBonusType_FromMachineInfoSetting();

    QComboBox* PopupBox_CounterAddTiming_Select = nullptr;
    QTabWidget* TabControl_CounterAddTiming = nullptr;
    QWidget* TabItem_CounterAddTiming_SignalOn = nullptr;
    QWidget* TabItem_CounterAddTiming_CheckCoinCount = nullptr;
    QWidget* TabItem_CounterAddTiming_CheckGamesCount = nullptr;

    QComboBox* PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType = nullptr;
    PerCounter<QSpinBox> NumberBox_CounterAddTiming_CheckCoinCount_Counter_Threshold{};
    PerCounter<QCheckBox> Switch_CounterAddTiming_CheckCoinCount_Counter_Enable{};
    PerCounter<QLabel> Label_CounterAddTiming_CheckCoinCount_Counter_CounterName{};
    PerCounter<QLabel> Label_CounterAddTiming_CheckCoinCount_Counter_BonusType{};
    QComboBox* PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount = nullptr;

    PerCounter<QSpinBox> NumberBox_CounterAddTiming_CheckGamesCount_Counter_Threshold{};
    PerCounter<QCheckBox> Switch_CounterAddTiming_CheckGamesCount_Counter_Enable{};
    PerCounter<QLabel> Label_CounterAddTiming_CheckGamesCount_Counter_CounterName{};
    PerCounter<QLabel> Label_CounterAddTiming_CheckGamesCount_Counter_BonusType{};
    QComboBox* PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount = nullptr;

private:
    // The rows of one judging page: threshold, unit, switch and the counter's caption and type.
    struct TThresholdRows {
        PerCounter<QSpinBox>* thresholds;
        PerCounter<QCheckBox>* switches;
        PerCounter<QLabel>* names;
        PerCounter<QLabel>* types;
    };
    void BuildJudgingPage(QWidget* page, const QString& key, int minimum, const QString& groupTitle,
                          const QString& unit, const QString& decidedTitle, const TThresholdRows& rows,
                          QComboBox** blinkCount);

    const TFPMCE_Sub_MachineInfoSetting_BonusCounter* m_bonusCounter = nullptr;
};
