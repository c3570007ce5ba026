/*
 * Builds the model picker's rows by scanning one folder for *.rwktmc files and reading only each
 * file's header, then serves the file name, model name, memo and additional layout file to the
 * grid and the inherited sorting. MakeList clears the rows and sort state before every scan.
 */
#include "playdata/TMachineConfigFileList.h"

#include "capture/MachineConfigFile.h"

#include <QDir>
#include <QFileInfo>

TMachineConfigFileList::TMachineConfigFileList()
    : TPickerList(TPickerSortState({QStringLiteral("ファイル名"), QStringLiteral("機種名"), QStringLiteral("メモ"),
                                    QStringLiteral("追加読込レイアウトファイル")},
                                   {colFileName, colMachineName})) {}

void TMachineConfigFileList::MakeList(const QString& folder) {
    m_sort.Reset();
    m_rows.clear();
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.rwktmc")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : dir.entryInfoList()) {
        // A record of its own for every file: the header reader sets only what it finds.
        TXMLMachineConfigSetting header;
        // A file is skipped when its header cannot be read or marks the definition unusable, so no
        // row ever shows an unusable model.
        if (!LoadMachineConfigFileInfo(file.absoluteFilePath(), header) || !header.UsableMachineConfigFile)
            continue;
        m_rows.push_back(TMachineConfigFileInfo{file.fileName(), header.MachineName, header.MachineConfigMemo,
                                                header.AdditionalLoadFiles.LayoutFileName});
    }
}

QString TMachineConfigFileList::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return {};
    const TMachineConfigFileInfo& r = m_rows[size_t(row)];
    switch (column) {
    case colFileName: return QFileInfo(r.FileName).completeBaseName();
    case colMachineName: return r.MachineName;
    case colConfigMemo: return r.ConfigMemo;
    case colAddLoadLayout: return r.AdditionalLayoutFile;
    default: return {};
    }
}

QString TMachineConfigFileList::SortKey(const TMachineConfigFileInfo& row, int column) const {
    // Only the model-name column sorts by its own text; every other column, memo and layout
    // included, sorts by the file name.
    return column == colMachineName ? row.MachineName : row.FileName;
}
