#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;

// The controls of the signal-detection page: which line carries each real signal type (BIG,
// REG, ART) and which other types suppress its detection, in a normal view and an expert view
// that mirror each other; the expert view adds the end detection, the virtual OPT signal and the
// detection delays. Arrays are indexed by signal type (0 BIG, 1 REG, 2 ART; for the exclusion
// switches [type][other type], the diagonal empty); their object names carry the type
// ("PopupBox_BonusSignalBIG_UseSignalPIN", "Switch_Expert_SignalREG_ExceptPin_BIG", ...).
class TFPMCE_Sub_BasePinSignalSetting : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    static constexpr int kTypes = 3;
    template <typename T> using PerType = std::array<T*, kTypes>;
    template <typename T> using PerTypePair = std::array<std::array<T*, kTypes>, kTypes>;

    explicit TFPMCE_Sub_BasePinSignalSetting(QWidget* parent = nullptr);

    // The expert view and the title "詳細設定" when on, the normal view and "基本設定" when off.
    void UseExpertMode(bool ModeEnabled);

    QLabel* Label_Title = nullptr;
    QTabWidget* TabControl_SignalSetting_Base = nullptr;
    QWidget* TabItem_SignalSetting_Normal = nullptr;
    QWidget* TabItem_SignalSetting_Expart = nullptr;

    // Normal view.
    PerType<QComboBox> PopupBox_BonusSignal_UseSignalPIN{};
    PerTypePair<QCheckBox> Switch_BonusSignal_ExceptPin{};

    // Expert view, one tab per signal type.
    QTabWidget* TabControl_Expert_Base = nullptr;
    PerType<QComboBox> PopupBox_Expert_Signal_UseSignalPIN{};
    PerTypePair<QCheckBox> Switch_Expert_Signal_ExceptPin{};
    PerType<QComboBox> PopupBox_Expert_Signal_SignalOFFDetectTiming{};
    PerType<QTabWidget> TabControl_Expert_Signal_SignalOFFDetect_Type{};
    PerType<QWidget> TabItem_Expert_Signal_SignalOFFDetect_PINSignal{};
    PerType<QWidget> TabItem_Expert_Signal_SignalOFFDetect_DelaySignal{};
    PerType<QSpinBox> NumberBox_Expert_Signal_SignalOFFDetect_DelaySignal{};

    // Expert view, the virtual OPT signal.
    QCheckBox* Switch_Expert_CountPayoutGames_UseSetting = nullptr;
    PerType<QCheckBox> Switch_Expert_CountPayoutGames_ExceptPin{};
    QComboBox* PopupBox_Expert_CountPayoutGames_Start_CheckType = nullptr;
    QTabWidget* TabContro_Expert_CountPayoutGames_Start_CountType = nullptr;
    QWidget* TabItem_Expert_CountPayoutGames_Start_TypeCountCheck = nullptr;
    QWidget* TabItem_Expert_CountPayoutGames_Start_TypeSignalON = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_Start_CheckLength = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_Start_ThresholdGames = nullptr;
    QComboBox* PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex = nullptr;
    QTabWidget* TabControl_Expert_CountPayoutGames_BonusOPT_EndSetting = nullptr;
    QWidget* TabItem_Expert_CountPayoutGames_End_TypeCountCheck = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_End_CheckLength = nullptr;
    QSpinBox* NumberBox_Expert_CountPayoutGames_End_ThresholdGames = nullptr;

    // Expert view, the detection delays.
    QCheckBox* Switch_UseDetectTimingDelay = nullptr;
    QGroupBox* GroupBox_Expert_SignalTiming = nullptr;
    QGroupBox* GroupBox_Expert_PayoutEndCheck = nullptr;
    QGroupBox* GroupBox_Expert_SignalReCheckAfterBonus = nullptr;
    QSlider* TrackBar_PinSignal_CoinIn_ON = nullptr;
    QSlider* TrackBar_NextGameStart = nullptr;
    PerType<QSlider> TrackBar_PinSignal_ON{};
    PerType<QSlider> TrackBar_PinSignal_OFF{};
    QSlider* TrackBar_PinSignal_PayoutEnd_Detect = nullptr;
    QLabel* Label_PinSignal_CoinIn_ON_Value = nullptr;
    QLabel* Label_NextGameStart_Value = nullptr;
    PerType<QLabel> Label_PinSignal_ON_Value{};
    PerType<QLabel> Label_PinSignal_OFF_Value{};
    QLabel* Label_PinSignal_PayoutEnd_Detect_Value = nullptr;
    QCheckBox* Switch_Expert_SignalReCheckAfterBonus = nullptr;

private:
    QWidget* BuildNormalView();
    QWidget* BuildExpertSignalTab(int type);
    QWidget* BuildExpertOptTab();
    QWidget* BuildExpertTimingTab();
    // A track bar with the label beside it that shows its position.
    QWidget* NewTrackBarRow(QWidget* parent, const QString& caption, const QString& name, int maximum, QSlider** bar,
                            QLabel** valueLabel);
    void Switch_UseDetectTimingDelaySwitch();
};
