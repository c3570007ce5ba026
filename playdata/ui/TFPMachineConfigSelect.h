#pragma once

// The model-definition picker: a folder tree of MachineConfig/ and a grid of the usable model
// files of the chosen folder (file name, model name, memo, the layout file it loads), sortable by
// file or model name; only each file's header is read. The tree's menu opens the model folder in
// the file manager.

#include "playdata/TMachineConfigFileList.h"
#include "playdata/ui/TFPFolderFileSelect.h"

class TFPMachineConfigSelect : public TFPFolderFileSelect {
    Q_OBJECT
public:
    explicit TFPMachineConfigSelect(QWidget* parent = nullptr);

    // The file name (with extension) of the selected row; empty when none.
    QString SelectedMachineConfigFileName;
    const TMachineConfigFileList& FileList() const { return m_list; }

    QTableView* Grid_MachineConfigFile = nullptr;

protected:
    void ListFolder(const QString& path) override { m_list.MakeList(path); }
    int FileCount() const override { return m_list.Count(); }
    QString FileName(int row) const override { return m_list.Rows()[size_t(row)].FileName; }
    QString CellText(int row, int column) const override { return m_list.CellText(row, column); }
    QString HeaderText(int column) const override { return m_list.SortState().Header(column); }
    void SortByColumn(int column) override { m_list.HeaderClick(column); }
    void SetSelectedFileName(const QString& fileName) override { SelectedMachineConfigFileName = fileName; }
    QString SelectedFileName() const override { return SelectedMachineConfigFileName; }

private:
    TMachineConfigFileList m_list;
};
