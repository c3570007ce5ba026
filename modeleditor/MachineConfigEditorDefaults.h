#pragma once

#include "capture/TXMLMachineConfigSetting.h"

// What the editor's reset puts into its pages, as a model record: a reset editor saved at once
// gives this model. Fields of pages that keep no reset value of their own stay cleared.
const TXMLMachineConfigSetting& MachineConfigEditorResetSetting();
