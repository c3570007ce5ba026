#pragma once

// The model-definition picker: a folder tree of MachineConfig/ and a grid of the usable model
// files of the chosen folder (file name, model name, memo, the layout file it loads), sortable by
// file or model name; only each file's header is read. The tree's menu opens the model folder in
// the file manager.

#include "playdata/TMachineConfigFileList.h"
#include "playdata/ui/TFPFolderFileSelect.h"

class TFPMachineConfigSelect : public TFPListFileSelect<TMachineConfigFileList> {
    Q_OBJECT
public:
    explicit TFPMachineConfigSelect(QWidget* parent = nullptr);

    // The file name (with extension) of the selected row; empty when none.
    QString SelectedMachineConfigFileName;

    QTableView* Grid_MachineConfigFile = nullptr;

protected:
    void SetSelectedFileName(const QString& fileName) override { SelectedMachineConfigFileName = fileName; }
    QString SelectedFileName() const override { return SelectedMachineConfigFileName; }
};
