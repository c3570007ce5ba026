#pragma once

// The list of automatic backups the rebuild picker offers: every slot folder directly inside
// DataAutoBackup/ whose "#AutoBackupData" names a time, with that file's values. A slot whose last
// backup did not finish has no such file and is not listed; neither is a link. Sorts by backup
// time or device.

#include "playdata/AutoBackupInfo.h"
#include "playdata/TPickerList.h"

class TDataBackupList : public TPickerList<TDataBackupInfo> {
public:
    enum TColumn { colBackupDate, colDeviceID, colMachineName, colDataInfo };

    TDataBackupList();

    // Lists the backups again; a sorted column keeps its order.
    void MakeBackupDataList();
    QString CellText(int row, int column) const;
    // The row of a slot folder, -1 when it is not listed.
    int RowOfFolder(const QString& folder) const;

protected:
    QString SortKey(const TDataBackupInfo& row, int column) const override;
};
