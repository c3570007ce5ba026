#pragma once

// Reader and writer of model-definition files (*.rwktmc).
#include "capture/TXMLMachineConfigSetting.h"

#include <QByteArray>
#include <QString>
