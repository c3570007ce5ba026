/*
 * Holds the signal-ON setting shared by both counter-add timing frames. The constructor only sets
 * the frame title. BuildSignalOnSetting, called from each derived constructor, creates the three
 * popups into the public members and returns them in one widget for the caller to place.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase.h"

#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/ui/MachineConfigEditorWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase::TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase(QWidget* parent)
    : TFPMCE_SubFrameBase(QStringLiteral("ボーナス回数カウンタを加算するタイミング"), parent) {}

// Each call creates new popups and overwrites the three member pointers, so a frame calls it once.
QWidget* TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase::BuildSignalOnSetting(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);

    QGridLayout* counterGrid = nullptr;
    QGroupBox* counter = NewMceGroup(holder, QStringLiteral("加算するボーナスカウンタ"), &counterGrid);
    PopupBox_CountAddTiming_SignalOn_AddCounter =
        NewMcePopupBox(counter, QStringLiteral("PopupBox_CountAddTiming_SignalOn_AddCounter"), BonusCounterItems());
    // AlignTop keeps the popup at the top of its group when the blink group beside it is taller.
    counterGrid->addWidget(PopupBox_CountAddTiming_SignalOn_AddCounter, 0, 0, Qt::AlignTop);
    row->addWidget(counter);

    QGridLayout* blinkGrid = nullptr;
    QGroupBox* blink = NewMceGroup(holder, QStringLiteral("カウンタ点灯/点滅設定"), &blinkGrid);
    PopupBox_CountAddTiming_SignalOn_CounterBlinkType = NewMcePopupBox(
        blink, QStringLiteral("PopupBox_CountAddTiming_SignalOn_CounterBlinkType"), CounterBlinkTypeItems());
    blinkGrid->addWidget(PopupBox_CountAddTiming_SignalOn_CounterBlinkType, 0, 0, 1, 2, Qt::AlignLeft);
    blinkGrid->addWidget(NewMceLabel(blink, QStringLiteral("点滅回数")), 1, 0);
    PopupBox_CountAddTiming_SignalOn_CounterBlinkCount = NewMcePopupBox(
        blink, QStringLiteral("PopupBox_CountAddTiming_SignalOn_CounterBlinkCount"), CounterBlinkCountItems());
    blinkGrid->addWidget(PopupBox_CountAddTiming_SignalOn_CounterBlinkCount, 1, 1, Qt::AlignLeft);
    blinkGrid->setColumnStretch(2, 1);
    // Stretch 1 gives spare width to the blink group, so the counter group keeps its natural
    // width.
    row->addWidget(blink, 1);
    return holder;
}
