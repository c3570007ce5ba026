#pragma once

// Names of model-definition files. The extension is ".rwktmc" in any case: files written on
// other systems carry ".RWKTMC" as often as ".rwktmc", and both are the same kind of file.

#include <QString>

// The file dialogs' filter for model files, matching the extension in either case.
QString MachineConfigFileFilter();
// True when the name ends in ".rwktmc", in any case.
bool HasMachineConfigExtension(const QString& fileName);
// The name a model is saved under: as chosen when it has the extension (in any case), else
// with ".rwktmc" added ("機種 v1.2" becomes "機種 v1.2.rwktmc", not "機種 v1.rwktmc").
QString MachineConfigSaveFileName(const QString& chosen);
