/*
 * The OPT frame's page is only the base class's signal-ON setting, added once to the setting area;
 * it has no judging pages.
 */
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT.h"

#include <QVBoxLayout>

TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT::TFPMCE_Sub_PinSignalProcess_CounterAddTiming_BonusOPT(
    QWidget* parent)
    : TFPMCE_Sub_PinSignalProcess_CounterAddTimingBase(parent) {
    setObjectName(QStringLiteral("SettingSub_PinSignalProcess_CounterAddTiming_BonusOPT"));
    settingLayout()->addWidget(BuildSignalOnSetting(Rectangle_SettingBase));
}
