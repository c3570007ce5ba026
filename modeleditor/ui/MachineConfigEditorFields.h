#pragma once

// The one table between a model record and the editor's controls. Loading walks it from the
// record to the controls, saving from the controls to the record, so a field cannot be loaded
// and then forgotten on save.

#include "capture/TXMLMachineConfigSetting.h"

class TForm_MachineConfigEditor;

// Puts every field into its control through the control-value setters, in the table's order,
// so every page reacts as to the user's input: captions and content types reach the pages that
// show them before those pages are set, the expert pin choices reach the normal view, the
// matrix follows the job switches, a separator switch locks its four switches before the
// in-bonus and bonus-end switches take the stored values. Values beyond a control's range are
// clamped. The zones are copied, the first put at game 1 and the last at 10000, and sorted.
void PutMachineConfigToEditor(TForm_MachineConfigEditor& editor, const TXMLMachineConfigSetting& model);

// A cleared record with every control's value and the fields no control feeds at their fixed
// values. Reads the controls only.
TXMLMachineConfigSetting CollectMachineConfigFromEditor(TForm_MachineConfigEditor& editor);
