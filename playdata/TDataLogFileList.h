#pragma once

// The archive list of the play-data picker: the play-data archives (*.qxjpz, the extension in any
// case) directly in one folder, with their modification times and memos. Every play-data archive
// whose time can be read is listed, of any generation; one without a memo (the oldest have none)
// or whose memo cannot be read shows an empty memo. A file that is no play-data archive at all is
// left out without a word. Sorts by file name or time.

#include "playdata/TPickerList.h"

#include <QString>

// One row of the archive list.
struct TDataLogFileInfo {
    QString FileName;  // with extension, without folder
    QString TimeStamp; // modification time, "yyyy/MM/dd HH:mm:ss"
    QString Memo;      // the archive's memo (its lines each ended by CR LF)
};

class TDataLogFileList : public TPickerList<TDataLogFileInfo> {
public:
    enum TColumn { colFileName, colDate, colMemo };

    TDataLogFileList();

    // Lists the archives of folder (ordered by name) and resets the sort.
    void MakeList(const QString& folder);
    // The grid's text: the name without its extension, the time, the memo on one line.
    QString CellText(int row, int column) const;

protected:
    QString SortKey(const TDataLogFileInfo& row, int column) const override;
};
