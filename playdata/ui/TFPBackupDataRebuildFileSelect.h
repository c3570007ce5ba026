#pragma once

// The backup picker of the recovery page: the automatic backups under DataAutoBackup/ (time,
// device, model, the play's figures), sortable by time or device, and "ファイル作成", which
// rebuilds a play-data archive from the chosen backup into GamesLog/自動バックアップから作成/.
// A backup found incomplete is reported with what is missing, and the device's other backup is
// offered instead; the live play is never touched.

#include "playdata/TDataBackupList.h"

#include <QWidget>

#include <functional>

class IAutoBackupSplash;
class QPushButton;
class QTableView;
class TPickerGridModel;

class TFPBackupDataRebuildFileSelect : public QWidget {
    Q_OBJECT
public:
    explicit TFPBackupDataRebuildFileSelect(QWidget* parent = nullptr);

    // The notice shown while the archive is written, and the threads that deflate it (0: every
    // core).
    IAutoBackupSplash* Splash = nullptr;
    int Threads = 0;
    // Told the archive written by a rebuild (the data-file manager may load it).
    std::function<void(const QString& fileName)> Rebuilt;

    void MakeBackupDataList();
    const TDataBackupList& BackupList() const { return m_list; }
    // The selected row, -1 when none.
    int SelectedRow() const;
    void SelectRow(int row);

    void Grid_BackupDataListHeaderClick(int column);
    void Button_DataBackupRebuild_MakeBackupRebuildDataClick();

    QTableView* Grid_BackupDataList = nullptr;
    QPushButton* Button_DataBackupRebuild_MakeBackupRebuildData = nullptr;

private:
    // Rebuilds from a row; offerOther: an incomplete backup offers the device's other one.
    void RebuildFromRow(int row, bool offerOther);

    TDataBackupList m_list;
    TPickerGridModel* m_model = nullptr;
};
