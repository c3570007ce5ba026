#pragma once

// The list of the model-definition picker: the usable model-definition files (*.rwktmc, the
// extension in any case) directly in one folder, read through the model file's header reader
// only. Files that are not usable model definitions, or cannot be read at all, are left out
// without a word. Sorts by file name or model name.

#include "playdata/TPickerList.h"

#include <QString>

// One row of the model list.
struct TMachineConfigFileInfo {
    QString FileName; // with extension, without folder
    QString MachineName;
    QString ConfigMemo;
    QString AdditionalLayoutFile;
};

class TMachineConfigFileList : public TPickerList<TMachineConfigFileInfo> {
public:
    enum TColumn { colFileName, colMachineName, colConfigMemo, colAddLoadLayout };

    TMachineConfigFileList();

    // Lists the model files of folder (ordered by name) and resets the sort.
    void MakeList(const QString& folder);
    // The grid's text: the file name without its extension, then the header's values.
    QString CellText(int row, int column) const;

protected:
    QString SortKey(const TMachineConfigFileInfo& row, int column) const override;
};
