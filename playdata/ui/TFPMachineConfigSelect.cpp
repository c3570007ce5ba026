/*
 * Sets up the shared folder picker for MachineConfig/ with four 170-pixel columns, and gives the
 * tree's menu its one action, which opens the model folder in the file manager.
 */
#include "playdata/ui/TFPMachineConfigSelect.h"

#include <QMenu>

TFPMachineConfigSelect::TFPMachineConfigSelect(QWidget* parent)
    : TFPListFileSelect({QStringLiteral("TFPMachineConfigSelect"),
                         QStringLiteral("機種定義ファイルの選択"),
                         QStringLiteral("機種定義フォルダ"),
                         QStringLiteral("MachineConfig"),
                         QStringLiteral("機種定義ファイル"),
                         QStringLiteral("Grid_MachineConfigFile"),
                         {170, 170, 170, 170}},
                        parent) {
    Grid_MachineConfigFile = m_grid;
    PopupMenu_FolderMenu->addAction(MenuItem_ExecuteExplorer);
}
