#pragma once

#include "modeleditor/ui/TFPMCE_SubFrameBase.h"

class QComboBox;
class QWidget;

// What both counter-add timing frames share: the bonus counter incremented when the signal turns
// ON and how that counter then lights or blinks.
class TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase : public TFPMCE_SubFrameBase {
    Q_OBJECT
public:
    explicit TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase(QWidget* parent = nullptr);

    QComboBox* PopupBox_CountAddTiming_SignalOn_AddCounter = nullptr;
    QComboBox* PopupBox_CountAddTiming_SignalOn_CounterBlinkType = nullptr;
    QComboBox* PopupBox_CountAddTiming_SignalOn_CounterBlinkCount = nullptr;

protected:
    // The groups "加算するボーナスカウンタ" and "カウンタ点灯/点滅設定" in a widget of their own.
    QWidget* BuildSignalOnSetting(QWidget* parent);
};
